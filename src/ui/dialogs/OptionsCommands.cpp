#include "ui/dialogs/OptionsCommands.h"

#include "core/ColDoc.h"
#include "ui/commands/CommandRegistry.h"
#include "ui/dialogs/OptionPageCustom.h"
#include "ui/dialogs/PropertySheetOptionDlg.h"
#include "ui/frame/ColMainFrame.h"

SOptionsDialogs StandardOptionsDialogs() {
    return {[](CPropertySheetOptionDlg& sheet) { return sheet.exec() == QDialog::Accepted; },
            StandardPasswordAsker()};
}

COptionsCommands::COptionsCommands(CColDoc& doc, CColMainFrame& frame, SOptionsDialogs dialogs)
    : m_doc(doc), m_frame(frame), m_dialogs(std::move(dialogs)) {
    frame.Commands().SetHandler(CommandId::CollectionOptions, [this] { ShowOptions(); });
}

void COptionsCommands::ShowOptions() {
    CPropertySheetOptionDlg sheet(m_doc, m_dialogs.askPassword, &m_frame);
    if (!m_dialogs.runSheet(sheet))
        return;
    // The names are written first, as the list's column titles follow them.
    const bool namesChanged = !sheet.Custom().WriteBack().empty();
    if (sheet.WriteBackPages().empty() && !namesChanged)
        return;
    const DocOptions chosen = sheet.General().Options();
    const bool titleChanged = chosen.title != m_doc.Options().title;
    m_doc.Options() = chosen;
    m_doc.SetModified(true);
    if (titleChanged)
        m_doc.UpdateAllViews(UpdateHint::TitleChanged);
    // The list's column titles carry the names: it fills itself again.
    if (namesChanged)
        m_doc.UpdateAllViews(UpdateHint::ViewChanged);
}
