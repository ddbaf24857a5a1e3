#include "ui/dialogs/settings/SettingsPageTable.h"

#include <QCoreApplication>

const std::array<SSettingsPageInfo, kSettingsPageCount>& SettingsPageTable() {
    static const std::array<SSettingsPageInfo, kSettingsPageCount> table{{
        {QT_TRANSLATE_NOOP("CSettingsDialog", "Miscellaneous"),
         QT_TRANSLATE_NOOP("CSettingsDialog", "Miscellaneous Settings"), "settings_misc.htm",
         "settings-misc"},
        {QT_TRANSLATE_NOOP("CSettingsDialog", "Document"),
         QT_TRANSLATE_NOOP("CSettingsDialog", "Document Settings"), "settings_document.htm",
         "settings-document"},
        {QT_TRANSLATE_NOOP("CSettingsDialog", "Collectible"),
         QT_TRANSLATE_NOOP("CSettingsDialog", "Collectibles Settings"), "settings_collectible.htm",
         "settings-collectible"},
        {QT_TRANSLATE_NOOP("CSettingsDialog", "Collectible Title"),
         QT_TRANSLATE_NOOP("CSettingsDialog", "Full Title of Collectible"), "settings_titles.htm",
         "settings-titles"},
        {QT_TRANSLATE_NOOP("CSettingsDialog", "Item Images"),
         QT_TRANSLATE_NOOP("CSettingsDialog", "Setup Item Images, access for functionality"),
         "settings_images.htm", "settings-images"},
        {QT_TRANSLATE_NOOP("CSettingsDialog", "List View"),
         QT_TRANSLATE_NOOP("CSettingsDialog", "List View Settings"), "settings_list.htm",
         "settings-list"},
        {QT_TRANSLATE_NOOP("CSettingsDialog", "Filename Formats"),
         QT_TRANSLATE_NOOP("CSettingsDialog", "Filename Formats Settings"), "settings_filename.htm",
         "settings-filename"},
        {QT_TRANSLATE_NOOP("CSettingsDialog", "Histogram"),
         QT_TRANSLATE_NOOP("CSettingsDialog", "Visual Histogram Settings"),
         "settings_histogram.htm", "settings-histogram"},
        {QT_TRANSLATE_NOOP("CSettingsDialog", "Database"),
         QT_TRANSLATE_NOOP("CSettingsDialog", "Database files on the local machine"),
         "settings_database.htm", "settings-database"},
        {QT_TRANSLATE_NOOP("CSettingsDialog", "Sounds"),
         QT_TRANSLATE_NOOP("CSettingsDialog", "Setup Sound for General Vellumark Actions"),
         "settings_sounds.htm", "settings-sounds"},
        {QT_TRANSLATE_NOOP("CSettingsDialog", "File Association"),
         QT_TRANSLATE_NOOP("CSettingsDialog", "Manage File Association for local machine"),
         "settings_assoc.htm", "settings-association"},
    }};
    return table;
}
