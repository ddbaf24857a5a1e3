#include "ui/dialogs/ExchangeCommands.h"

#include "browse/ListModel.h"
#include "core/AppSettings.h"
#include "core/ColDoc.h"
#include "exchange/CollectionExport.h"
#include "exchange/FileFilters.h"
#include "exchange/SaveView.h"
#include "exchange/XmlImport.h"
#include "ui/commands/CommandRegistry.h"
#include "ui/dialogs/ImportDialog.h"
#include "ui/frame/ColMainFrame.h"
#include "ui/view/ColView.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

namespace {

std::int64_t Now() {
    return QDateTime::currentSecsSinceEpoch();
}

} // namespace

CExchangeCommands::CExchangeCommands(CColDoc& doc, CColMainFrame& frame, SExchangeDialogs dialogs)
    : m_doc(doc), m_frame(frame), m_dialogs(std::move(dialogs)) {
    CCommandRegistry& commands = frame.Commands();
    commands.SetHandler(CommandId::SaveView, [this] { SaveView(); });
    commands.SetHandler(CommandId::Export, [this] { Export(); });
    commands.SetHandler(CommandId::Import, [this] { Import(); });
}

void CExchangeCommands::SaveView() {
    const CFileFilters& filters = CFileFilters::SaveView();
    const std::optional<SSaveFileAnswer> target =
        AskTarget({tr("Save View As"), filters.Filters(), filters.LastChoice(),
                   ProposedPath(SaveView::DefaultFileName(Now())),
                   CAppSettings::Read(Settings::OpenSaveViewFile) != 0});
    if (!target)
        return;
    filters.RememberChoice(target->filter);
    CAppSettings::Write(Settings::OpenSaveViewFile, target->openCreated ? 1 : 0);
    const CListModel& list = m_frame.View().ShownList();
    if (!SaveView::Run(m_doc, list, target->path))
        return;
    m_frame.ShowStatus(tr("Saved %1").arg(RowsText(list)));
    if (target->openCreated)
        m_dialogs.openFile(target->path);
}

void CExchangeCommands::Export() {
    const CFileFilters& filters = CFileFilters::Export();
    const std::optional<SSaveFileAnswer> target =
        AskTarget({tr("Export"), filters.Filters(), filters.LastChoice(),
                   ProposedPath(CollectionExport::DefaultFileName(Now())), std::nullopt});
    if (!target)
        return;
    filters.RememberChoice(target->filter);
    CollectionExport::Run(m_doc, target->path);
}

void CExchangeCommands::Import() {
    const QString path = m_dialogs.importFile(&m_frame);
    if (path.isEmpty())
        return;
    CCollection imported;
    imported.SetKind(m_doc.Kind());
    // The preview titles its custom columns as the main list does.
    imported.Items().Names() = m_doc.Items().Names();
    if (!XmlImport::ReadFile(m_doc, path, imported))
        return;
    CImportDialog preview(imported, &m_frame);
    if (m_dialogs.preview(preview) != QDialog::Accepted)
        return;
    XmlImport::AddItems(m_doc, imported, preview.ZeroYearAsUnknown());
}

std::optional<SSaveFileAnswer> CExchangeCommands::AskTarget(SSaveFileRequest request) {
    for (;;) {
        const std::optional<SSaveFileAnswer> answer = m_dialogs.saveFile(&m_frame, request);
        if (!answer || !QFileInfo::exists(answer->path))
            return answer;
        IUserPrompts* prompts = m_doc.Prompts();
        if (!prompts || prompts->AskYesNo(tr("%1 already exists.\nDo you want to replace it?")
                                              .arg(QDir::toNativeSeparators(answer->path))))
            return answer;
        // Declined: the dialog comes back with what the user chose.
        request.proposed = answer->path;
        request.filter = answer->filter;
        if (request.openCreated)
            request.openCreated = answer->openCreated;
    }
}

QString CExchangeCommands::ProposedPath(const QString& name) const {
    const QString folder =
        m_doc.PathName().isEmpty() ? QDir::homePath() : QFileInfo(m_doc.PathName()).absolutePath();
    return QDir(folder).filePath(name);
}
