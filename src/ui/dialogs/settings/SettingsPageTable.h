#pragma once

#include <QString>

#include <array>

// The pages of the settings dialog, in the order of the tree and of writing.
enum class SettingsPageId {
    Misc,
    Document,
    Collectible,
    CollectibleTitle,
    ItemImages,
    ListView,
    FilenameFormats,
    Histogram,
    Database,
    Sounds,
    FileAssociation,
};
inline constexpr int kSettingsPageCount = 11;

struct SSettingsPageInfo {
    const char* title;     // in the tree
    const char* subtitle;  // in the banner
    const char* helpTopic; // a page of data/help
    const char* icon;      // a picture of data/icons
};

// In the order of SettingsPageId.
const std::array<SSettingsPageInfo, kSettingsPageCount>& SettingsPageTable();

// The help topic while no page is selected.
inline const QString kSettingsHelpTopic = QStringLiteral("settings.htm");
