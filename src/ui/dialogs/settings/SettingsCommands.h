#pragma once

#include "ui/dialogs/settings/SettingsPorts.h"

class CColDoc;
class CColMainFrame;

// The Settings command: the settings dialog, and after OK the list shown again
// with the new colours and formats.
class CSettingsCommands {
public:
    CSettingsCommands(CColDoc& doc, CColMainFrame& frame, SSettingsPorts ports);

    // True when the dialog ended with OK.
    bool ShowSettings();

private:
    CColDoc& m_doc;
    CColMainFrame& m_frame;
    SSettingsPorts m_ports;
};
