#include "ui/dialogs/ExchangeCommands.h"

#include "browse/ListModel.h"
#include "core/AppSettings.h"
#include "core/ColDoc.h"
#include "exchange/CollectionExport.h"
#include "exchange/FileFilters.h"
#include "exchange/ImportItems.h"
#include "exchange/SaveView.h"
#include "exchange/XmlImport.h"
#include "ui/commands/CommandRegistry.h"
#include "ui/dialogs/ImportDialog.h"
#include "ui/dialogs/ImportMappingDialog.h"
#include "ui/frame/ColMainFrame.h"
#include "ui/view/ColView.h"
#include "ui/view/WaitCursor.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#include <new>

namespace {

std::int64_t Now() {
    return QDateTime::currentSecsSinceEpoch();
}

} // namespace

// The handlers capture this object and it keeps references to the document and the frame, so it
// must exist while the commands can run, and both of the others must outlive it.
CExchangeCommands::CExchangeCommands(CColDoc& doc, CColMainFrame& frame, SExchangeDialogs dialogs)
    : m_doc(doc), m_frame(frame), m_dialogs(std::move(dialogs)) {
    CCommandRegistry& commands = frame.Commands();
    commands.SetHandler(CommandId::SaveView, [this] { SaveView(); });
    commands.SetHandler(CommandId::Export, [this] { Export(); });
    commands.SetHandler(CommandId::Import, [this] { Import(); });
    commands.SetHandler(CommandId::NewFromFile, [this] { NewFromFile(); });
}

void CExchangeCommands::SaveView() {
    const CFileFilters& filters = CFileFilters::SaveView();
    const std::optional<SSaveFileAnswer> target =
        AskTarget({tr("Save View As"), filters.Filters(), filters.LastChoice(),
                   ProposedPath(SaveView::DefaultFileName(Now(), m_doc.Options().title)),
                   CAppSettings::Read(Settings::OpenSaveViewFile) != 0});
    if (!target)
        return;
    filters.RememberChoice(target->filter);
    CAppSettings::Write(Settings::OpenSaveViewFile, target->openCreated ? 1 : 0);
    const CListModel& list = m_frame.View().ShownList();
    if (!SaveView::Run(m_doc, list, target->path,
                       SaveViewFormatOf(target->path, filters.IsSheetCsv(target->filter))))
        return;
    m_frame.ShowStatus(tr("Saved %1").arg(RowsText(list)));
    if (target->openCreated)
        m_dialogs.openFile(target->path);
}

void CExchangeCommands::Export() {
    const CFileFilters& filters = CFileFilters::Export();
    const std::optional<SSaveFileAnswer> target =
        AskTarget({tr("Export"), filters.Filters(), filters.LastChoice(),
                   ProposedPath(CollectionExport::DefaultFileName(Now(), m_doc.Options().title)),
                   std::nullopt});
    if (!target)
        return;
    filters.RememberChoice(target->filter);
    CollectionExport::Run(m_doc, target->path,
                          ExportFormatOf(target->path, filters.IsSheetCsv(target->filter)));
}

void CExchangeCommands::Import() {
    const QString path = m_dialogs.importFile(&m_frame, tr("Import into Collection, Step 1 of 2"));
    if (!path.isEmpty())
        Guarded(path, [&] { ImportFile(path); });
}

void CExchangeCommands::ImportFile(const QString& path) {
    const ImportType type = FileImport::TypeOf(path);
    if (type == ImportType::VellumarkXml) {
        ImportXml(path);
        return;
    }
    SImportSource source;
    if (ReadSource(path, type, source))
        ImportTable(path, source);
}

void CExchangeCommands::NewFromFile() {
    const QString path = m_dialogs.importFile(&m_frame, tr("New from File"));
    if (!path.isEmpty())
        Guarded(path, [&] { NewFromFile(path); });
}

void CExchangeCommands::Guarded(const QString& path, const std::function<void()>& work) {
    try {
        work();
    } catch (const std::bad_alloc&) {
        // What the import held is freed by now; the user reads what was too large.
        if (IUserPrompts* prompts = m_doc.Prompts())
            prompts->ShowError(FileImport::TooLargeMessage(path));
    }
}

void CExchangeCommands::NewFromFile(const QString& path) {
    const ImportType type = FileImport::TypeOf(path);
    SImportSource source;
    std::optional<CollectibleKind> kind;
    if (type == ImportType::VellumarkXml) {
        kind = XmlImport::KindOf(path);
        if (!kind) {
            if (IUserPrompts* prompts = m_doc.Prompts())
                prompts->ShowInfo(
                    tr("There's no collection data to import in specified file!\n\n") + path);
            return;
        }
    } else {
        if (!ReadSource(path, type, source))
            return;
        kind = source.kind ? source.kind : m_dialogs.chooseKind(&m_frame);
        if (!kind)
            return;
    }
    if (!m_makeDocument || !m_makeDocument(*kind))
        return;
    if (type == ImportType::VellumarkXml)
        ImportXml(path);
    else
        ImportTable(path, source);
}

// Reads into a temporary collection of the document's kind, so the document gets nothing until the
// preview is accepted.
void CExchangeCommands::ImportXml(const QString& path) {
    CCollection imported;
    imported.SetKind(m_doc.Kind());
    // The preview titles its custom columns as the main list does.
    imported.Items().Names() = m_doc.Items().Names();
    if (!XmlImport::ReadFile(m_doc, path, imported))
        return;
    bool zeroYearAsUnknown = true;
    if (Preview(imported, zeroYearAsUnknown))
        XmlImport::AddItems(m_doc, imported, zeroYearAsUnknown);
}

void CExchangeCommands::ImportTable(const QString& path, SImportSource& source) {
    if (const COutcome fits = FileImport::CheckKind(m_doc.Kind(), source); !fits) {
        if (IUserPrompts* prompts = m_doc.Prompts())
            prompts->ShowError(fits.Message());
        return;
    }
    CCollection imported;
    imported.SetKind(m_doc.Kind());
    imported.Items().Names() = m_doc.Items().Names();
    SImportSummary summary;
    {
        CImportMappingDialog mapping(imported.Items(), source, path,
                                     FileImport::KnownCountries(m_doc), &m_frame);
        if (m_dialogs.mapping(mapping) != QDialog::Accepted)
            return;
        if (const COutcome room = FileImport::CheckRoom(m_doc, source.table); !room) {
            if (IUserPrompts* prompts = m_doc.Prompts())
                prompts->ShowError(room.Message());
            return;
        }
        const CWaitCursor wait;
        summary = ImportItems::Build(mapping.Mapping(), imported.Items(),
                                     FileImport::FirstIndex(m_doc), m_doc.Progress());
    }
    if (!source.table.CollectionTitle().isEmpty())
        imported.Options().title = source.table.CollectionTitle();
    bool zeroYearAsUnknown = true;
    if (!Preview(imported, zeroYearAsUnknown))
        return;
    FileImport::AddItems(m_doc, imported, zeroYearAsUnknown);
    if (IUserPrompts* prompts = m_doc.Prompts())
        prompts->ShowInfo(summary.Lines(m_doc.Kind()).join(u'\n'));
}

// On failure the message is shown here if the document has prompts, so callers just stop when this
// returns false.
bool CExchangeCommands::ReadSource(const QString& path, ImportType type, SImportSource& source) {
    COutcome read;
    {
        // The block restores the normal cursor before an error message can appear.
        const CWaitCursor wait;
        read = FileImport::ReadSource(path, type, {}, source);
    }
    if (!read)
        if (IUserPrompts* prompts = m_doc.Prompts())
            prompts->ShowError(read.Message());
    return read.Succeeded();
}

// The zero-year choice is written on acceptance alone; otherwise the caller's value stays as it
// was.
bool CExchangeCommands::Preview(const CCollection& imported, bool& zeroYearAsUnknown) {
    CImportDialog preview(imported, &m_frame);
    if (m_dialogs.preview(preview) != QDialog::Accepted)
        return false;
    zeroYearAsUnknown = preview.ZeroYearAsUnknown();
    return true;
}

std::optional<SSaveFileAnswer> CExchangeCommands::AskTarget(SSaveFileRequest request) {
    for (;;) {
        const std::optional<SSaveFileAnswer> answer = m_dialogs.saveFile(&m_frame, request);
        // A cancel and a path that does not exist yet both need no question.
        if (!answer || !QFileInfo::exists(answer->path))
            return answer;
        IUserPrompts* prompts = m_doc.Prompts();
        // With no prompts to ask through, an existing file counts as confirmed.
        if (!prompts || prompts->AskYesNo(tr("%1 already exists.\nDo you want to replace it?")
                                              .arg(QDir::toNativeSeparators(answer->path))))
            return answer;
        // Declined: the dialog comes back with what the user chose.
        request.proposed = answer->path;
        request.filter = answer->filter;
        // An empty value means the box was not offered, and it must stay empty on the next round
        // too.
        if (request.openCreated)
            request.openCreated = answer->openCreated;
    }
}

// A document that has not been saved has an empty path name, hence the home folder.
QString CExchangeCommands::ProposedPath(const QString& name) const {
    const QString folder =
        m_doc.PathName().isEmpty() ? QDir::homePath() : QFileInfo(m_doc.PathName()).absolutePath();
    return QDir(folder).filePath(name);
}
