/*
 * Runs the collection options command: build the sheet, let the user edit, then write the result
 * into the document as one change step and tell the views.
 */
#include "ui/dialogs/OptionsCommands.h"

#include "core/ChangeScope.h"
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
    // The handler captures this, so the object must live as long as the command can be run.
    frame.Commands().SetHandler(CommandId::CollectionOptions, [this] { ShowOptions(); });
}

void COptionsCommands::ShowOptions() {
    CPropertySheetOptionDlg sheet(m_doc, m_dialogs.askPassword, &m_frame);
    if (!m_dialogs.runSheet(sheet))
        return;
    bool namesChanged = false;
    bool titleChanged = false;
    {
        // Nothing changed, no step.
        CChangeScope step(m_doc, QStringLiteral("Change Collection Options"));
        // The names are written first, as the list's column titles follow them.
        namesChanged = !sheet.Custom().WriteBack().empty();
        // WriteBackPages stands left of the && so that it runs even when names changed; otherwise
        // the options copied below would lack the page's edits.
        if (sheet.WriteBackPages().empty() && !namesChanged)
            return;
        const DocOptions chosen = sheet.General().Options();
        // Compared before the assignment, which would make both titles equal.
        titleChanged = chosen.title != m_doc.Options().title;
        m_doc.Options() = chosen;
    }
    if (titleChanged)
        m_doc.UpdateAllViews(UpdateHint::TitleChanged);
    // The list's column titles carry the names: it fills itself again.
    if (namesChanged)
        m_doc.UpdateAllViews(UpdateHint::ViewChanged);
}
