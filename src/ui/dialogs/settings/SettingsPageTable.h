#pragma once

#include <QString>

#include <span>

class CSettingsWriter;
class CSheetPage;
struct SSettingsPorts;

// What a settings page is made with: its title and picture, the dialog's ports, and
// the writer its rows write their values through at OK.
struct SSettingsPageArgs {
    QString title;
    QString icon;
    const SSettingsPorts& ports;
    CSettingsWriter& writer;
};

// One page of the settings dialog; a page is added by adding its row.
struct SSettingsPageInfo {
    const char* title;     // in the tree
    const char* subtitle;  // in the banner
    const char* helpTopic; // a page of data/help
    const char* icon;      // a picture of data/icons
    // Makes the page, which reads its values from the store.
    CSheetPage* (*make)(const SSettingsPageArgs& args);
};

// In the order of the tree and of writing.
std::span<const SSettingsPageInfo> SettingsPageTable();

// The help topic while no page is selected.
inline const QString kSettingsHelpTopic = QStringLiteral("settings.htm");
