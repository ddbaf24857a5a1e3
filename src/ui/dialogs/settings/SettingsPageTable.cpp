/*
 * Holds the ordered list of settings pages as data: texts, help topic, icon and a function that
 * creates the page. The dialog walks the list once to build its pages, and later uses a page's
 * index to find its banner text and help topic again. Row order therefore decides the order in the
 * tree, the order of writing and the meaning of a page index.
 */
#include "ui/dialogs/settings/SettingsPageTable.h"

#include "ui/dialogs/settings/AssociationSettingsPage.h"
#include "ui/dialogs/settings/DatabaseSettingsPage.h"
#include "ui/dialogs/settings/DocumentSettingsPage.h"
#include "ui/dialogs/settings/HistogramSettingsPage.h"
#include "ui/dialogs/settings/ListViewSettingsPage.h"
#include "ui/dialogs/settings/PlainSettingsPages.h"
#include "ui/dialogs/settings/SoundsSettingsPage.h"
#include "ui/dialogs/settings/TitleSettingsPage.h"

#include <QCoreApplication>

#include <array>

namespace {

// Gives the differing page constructors one plain function type, so the table can store a pointer
// for each class. The page is returned without a parent; the dialog takes it over with AddPage.
template <class Page> CSheetPage* Make(const SSettingsPageArgs& args) {
    return new Page(args);
}

} // namespace

// The span points into a static array, so it stays valid after the call and repeated calls see the
// same rows.
std::span<const SSettingsPageInfo> SettingsPageTable() {
    // The array size must be changed together with the rows. One row too many does not compile,
    // but one too few does: the last element would then be zero-filled, and the dialog would call
    // its null make pointer. The texts use the CSettingsDialog context because that class passes
    // them to tr().
    static const std::array<SSettingsPageInfo, 11> table{{
        {QT_TRANSLATE_NOOP("CSettingsDialog", "Miscellaneous"),
         QT_TRANSLATE_NOOP("CSettingsDialog", "Miscellaneous Settings"), "settings_misc.htm",
         "settings-misc", Make<CMiscSettingsPage>},
        {QT_TRANSLATE_NOOP("CSettingsDialog", "Document"),
         QT_TRANSLATE_NOOP("CSettingsDialog", "Document Settings"), "settings_document.htm",
         "settings-document", Make<CDocumentSettingsPage>},
        {QT_TRANSLATE_NOOP("CSettingsDialog", "Collectible"),
         QT_TRANSLATE_NOOP("CSettingsDialog", "Collectibles Settings"), "settings_collectible.htm",
         "settings-collectible", Make<CCollectibleSettingsPage>},
        {QT_TRANSLATE_NOOP("CSettingsDialog", "Collectible Title"),
         QT_TRANSLATE_NOOP("CSettingsDialog", "Full Title of Collectible"), "settings_titles.htm",
         "settings-titles", Make<CTitleSettingsPage>},
        {QT_TRANSLATE_NOOP("CSettingsDialog", "Item Images"),
         QT_TRANSLATE_NOOP("CSettingsDialog", "Setup Item Images, access for functionality"),
         "settings_images.htm", "settings-images", Make<CItemImagesSettingsPage>},
        {QT_TRANSLATE_NOOP("CSettingsDialog", "List View"),
         QT_TRANSLATE_NOOP("CSettingsDialog", "List View Settings"), "settings_list.htm",
         "settings-list", Make<CListViewSettingsPage>},
        {QT_TRANSLATE_NOOP("CSettingsDialog", "Filename Formats"),
         QT_TRANSLATE_NOOP("CSettingsDialog", "Filename Formats Settings"), "settings_filename.htm",
         "settings-filename", Make<CFilenameSettingsPage>},
        {QT_TRANSLATE_NOOP("CSettingsDialog", "Histogram"),
         QT_TRANSLATE_NOOP("CSettingsDialog", "Visual Histogram Settings"),
         "settings_histogram.htm", "settings-histogram", Make<CHistogramSettingsPage>},
        {QT_TRANSLATE_NOOP("CSettingsDialog", "Database"),
         QT_TRANSLATE_NOOP("CSettingsDialog", "Database files on the local machine"),
         "settings_database.htm", "settings-database", Make<CDatabaseSettingsPage>},
        {QT_TRANSLATE_NOOP("CSettingsDialog", "Sounds"),
         QT_TRANSLATE_NOOP("CSettingsDialog", "Setup Sound for General Vellumark Actions"),
         "settings_sounds.htm", "settings-sounds", Make<CSoundsSettingsPage>},
        {QT_TRANSLATE_NOOP("CSettingsDialog", "File Association"),
         QT_TRANSLATE_NOOP("CSettingsDialog", "Manage File Association for local machine"),
         "settings_assoc.htm", "settings-association", Make<CAssociationSettingsPage>},
    }};
    return table;
}
