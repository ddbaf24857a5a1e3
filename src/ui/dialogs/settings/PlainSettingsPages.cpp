/*
 * Builds four settings pages from constant row tables, so the pages differ in data rather than in
 * logic. Each constructor takes the same path: the base class receives the page arguments, AddRows
 * turns the table into controls bound to stored values, and Load reads those values into them.
 * Load comes last because it has no controls to fill until the rows exist. Nothing here writes a
 * value; that happens at OK through the dialog's writer.
 */
#include "ui/dialogs/settings/PlainSettingsPages.h"

#include <QFormLayout>

namespace {

// QT_TRANSLATE_NOOP only marks a text for translation and leaves the literal unchanged, which is
// why it can stand in a constexpr table. The context names the page class that shows the row. The
// English text is itself the lookup key, so rewording it loses the translations made for it.
constexpr const char* kMainWindow = QT_TRANSLATE_NOOP("CMiscSettingsPage", "Main Window:");
constexpr const char* kFormats = QT_TRANSLATE_NOOP("CMiscSettingsPage", "Formats:");
// The seven labels use different access keys (M, P, S, C, Y, D, E). A new row needs a free letter,
// or the shortcut becomes ambiguous.
constexpr SPageRow kMiscRows[] = {
    SettingCheck(QT_TRANSLATE_NOOP("CMiscSettingsPage", "&Maximize at start-up"),
                 Settings::MaximizeAtStartUp, kMainWindow),
    SettingCheck(QT_TRANSLATE_NOOP("CMiscSettingsPage", "Save &position on exit"),
                 Settings::SavePos, kMainWindow),
    SettingCheck(QT_TRANSLATE_NOOP("CMiscSettingsPage", "Save &size on exit"), Settings::SaveSize,
                 kMainWindow),
    SettingText(QT_TRANSLATE_NOOP("CMiscSettingsPage", "Pri&ce sign:"), Settings::PriceSign,
                kFormats),
    SettingText(QT_TRANSLATE_NOOP("CMiscSettingsPage", "Empt&y price:"), Settings::EmptyPrice,
                kFormats),
    SettingText(QT_TRANSLATE_NOOP("CMiscSettingsPage", "&Date format:"), Settings::DateFormat,
                kFormats),
    SettingText(QT_TRANSLATE_NOOP("CMiscSettingsPage", "&Empty year:"), Settings::EmptyYear,
                kFormats),
};

constexpr const char* kCreation =
    QT_TRANSLATE_NOOP("CCollectibleSettingsPage", "New Item Creation:");
constexpr const char* kVisualization =
    QT_TRANSLATE_NOOP("CCollectibleSettingsPage", "Visualization:");
constexpr SPageRow kCollectibleRows[] = {
    SettingCheck(
        QT_TRANSLATE_NOOP("CCollectibleSettingsPage", "Automaticaly calculate \"Index ID\" field"),
        Settings::AutoCalcIndexID, kCreation),
    SettingCheck(QT_TRANSLATE_NOOP("CCollectibleSettingsPage",
                                   "Auto-fill \"Country\" field using previously added item"),
                 Settings::AutoFillCountry, kCreation),
    SettingCheck(QT_TRANSLATE_NOOP("CCollectibleSettingsPage",
                                   "Auto-fill \"Currency\" field using previously added item"),
                 Settings::AutoFillCurrency, kCreation),
    SettingCheck(
        QT_TRANSLATE_NOOP("CCollectibleSettingsPage", "Draw names of used countries in bold"),
        Settings::MakeBoldUsedCountry, kVisualization),
    SettingCheck(
        QT_TRANSLATE_NOOP("CCollectibleSettingsPage", "Draw titles of used currencies in bold"),
        Settings::MakeBoldUsedCurrency, kVisualization),
};

constexpr const char* kImages = QT_TRANSLATE_NOOP("CItemImagesSettingsPage", "Images");
constexpr SPageRow kItemImagesRows[] = {
    SettingCheck(QT_TRANSLATE_NOOP("CItemImagesSettingsPage", "Allow images in country item"),
                 Settings::ItemImagesCountry, kImages),
    SettingCheck(QT_TRANSLATE_NOOP("CItemImagesSettingsPage", "Allow images in currency item"),
                 Settings::ItemImagesCurrency, kImages),
    SettingCheck(QT_TRANSLATE_NOOP("CItemImagesSettingsPage", "Allow images in quality level item"),
                 Settings::ItemImagesQuality, kImages),
    SettingCheck(QT_TRANSLATE_NOOP("CItemImagesSettingsPage", "Allow images in contact item"),
                 Settings::ItemImagesContact, kImages),
};

constexpr const char* kFilenameFormats = QT_TRANSLATE_NOOP("CFilenameSettingsPage", "Formats:");
constexpr SPageRow kFilenameRows[] = {
    SettingText(QT_TRANSLATE_NOOP("CFilenameSettingsPage", "Save View Filename Format:"),
                Settings::SaveViewFileFormat, kFilenameFormats),
    SettingText(QT_TRANSLATE_NOOP("CFilenameSettingsPage", "\"Income\" Image Filename Format:"),
                Settings::SaveIncomeImageFileFormat, kFilenameFormats),
    SettingText(
        QT_TRANSLATE_NOOP("CFilenameSettingsPage", "\"Income by Century\" ImageFilename Format:"),
        Settings::SaveStatisticsByCenturyFileFormat, kFilenameFormats),
};

} // namespace

CMiscSettingsPage::CMiscSettingsPage(const SSettingsPageArgs& args) : CSettingsPage(args) {
    AddRows(kMiscRows);
    Load();
}

CCollectibleSettingsPage::CCollectibleSettingsPage(const SSettingsPageArgs& args)
    : CSettingsPage(args) {
    AddRows(kCollectibleRows);
    Load();
}

CItemImagesSettingsPage::CItemImagesSettingsPage(const SSettingsPageArgs& args)
    : CSettingsPage(args) {
    AddRows(kItemImagesRows);
    Load();
}

CFilenameSettingsPage::CFilenameSettingsPage(const SSettingsPageArgs& args) : CSettingsPage(args) {
    AddRows(kFilenameRows);
    // The row is found by its "Section/Name" object name, so this must follow AddRows and the text
    // must match the key's section and name. The wrap policy applies to the whole form, not just
    // this row: the three rows share one group, and their long labels go above the fields instead
    // of squeezing them.
    FormOf("Settings/SaveViewFileFormat")->setRowWrapPolicy(QFormLayout::WrapAllRows);
    Load();
}
