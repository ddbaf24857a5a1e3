/*
 * Routes the Find command to a search dialog built afresh for each call and run by a replaceable
 * function, with exec() standing in for an empty one.
 */
#include "ui/dialogs/SearchCommands.h"

#include "ui/commands/CommandRegistry.h"
#include "ui/dialogs/SearchDialog.h"
#include "ui/frame/ColMainFrame.h"

CSearchCommands::CSearchCommands(CColDoc& doc, CColMainFrame& frame, RunDialog run)
    : m_doc(doc), m_frame(frame), m_run(std::move(run)) {
    if (!m_run)
        m_run = [](CSearchDialog& dialog) { return dialog.exec(); };
    frame.Commands().SetHandler(CommandId::Find, [this] { Find(); });
}

void CSearchCommands::Find() {
    CSearchDialog dialog(m_doc, &m_frame);
    m_run(dialog);
}
