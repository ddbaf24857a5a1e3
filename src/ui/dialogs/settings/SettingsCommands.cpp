/*
 * Connects the Settings command to a modal dialog and refreshes the main window only after OK; a
 * cancelled dialog leaves the list as it was.
 */
#include "ui/dialogs/settings/SettingsCommands.h"

#include "core/ColDoc.h"
#include "ui/commands/CommandRegistry.h"
#include "ui/dialogs/settings/SettingsDialog.h"
#include "ui/frame/ColMainFrame.h"

CSettingsCommands::CSettingsCommands(CColDoc& doc, CColMainFrame& frame, SSettingsPorts ports)
    : m_doc(doc), m_frame(frame), m_ports(std::move(ports)) {
    // The handler captures this, so the object must outlive any use of the command.
    frame.Commands().SetHandler(CommandId::Settings, [this] { ShowSettings(); });
}

bool CSettingsCommands::ShowSettings() {
    CSettingsDialog dialog(m_ports, &m_frame);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    m_frame.ApplyListColours();
    // The list's texts follow the formats: the current view is filled again.
    m_doc.UpdateAllViews(UpdateHint::ViewChanged);
    return true;
}
