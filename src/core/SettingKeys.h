#pragma once

// Every stored preference with its section, name and default. Readers pass these
// keys to CAppSettings::Read so that every reader of a value uses the same default.
struct SIntSetting {
    // Points to a string literal, which lives as long as the program, so a key can be copied and
    // held without owning anything.
    const char* section;
    const char* name;
    // On/off preferences use this type too, as 0 or 1; there is no separate boolean key.
    int defaultValue;
};

// Kept apart from SIntSetting so that a text default cannot be paired with a numeric read by
// mistake.
struct SStringSetting {
    const char* section;
    const char* name;
    const char* defaultValue;
};

namespace Settings {

// Section "Settings".
inline constexpr SIntSetting MaximizeAtStartUp{"Settings", "MaximizeAtStartUp", 0};
inline constexpr SIntSetting Maximized{"Settings", "Maximized", 0};
inline constexpr SIntSetting SavePos{"Settings", "SavePos", 1};
inline constexpr SIntSetting SaveSize{"Settings", "SaveSize", 1};
inline constexpr SIntSetting PosX{"Settings", "PosX", 60};
inline constexpr SIntSetting PosY{"Settings", "PosY", 30};
inline constexpr SIntSetting Width{"Settings", "Width", 600};
inline constexpr SIntSetting Height{"Settings", "Height", 500};
inline constexpr SIntSetting CollectionTree{"Settings", "CollectionTree", 1};
inline constexpr SIntSetting InfoBar{"Settings", "InfoBar", 1};
inline constexpr SIntSetting MainBar{"Settings", "MainBar", 1};
inline constexpr SIntSetting SplitterPosition{"Settings", "SplitterPosition", 200};
inline constexpr SIntSetting UseListBkColor{"Settings", "UseListBkColor", 1};
inline constexpr SIntSetting ListBkColor{"Settings", "ListBkColor", 15790320};
inline constexpr SIntSetting UseListRowColors{"Settings", "UseListRowColors", 1};
inline constexpr SIntSetting ListItemBkColor1{"Settings", "ListItemBkColor1", 16644858};
inline constexpr SIntSetting ListItemBkColor2{"Settings", "ListItemBkColor2", 16708846};
inline constexpr SIntSetting OpenSaveViewFile{"Settings", "OpenSaveViewFile", 1};
inline constexpr SStringSetting SaveViewFileFormat{"Settings", "SaveViewFileFormat",
                                                   "My Collection, %B %d, %Y"};
inline constexpr SIntSetting SaveViewLastSelection{"Settings", "SaveViewLastSelection", 0};
inline constexpr SStringSetting ExportFileFormat{"Settings", "ExportFileFormat",
                                                 "My Collection, %B %d, %Y"};
inline constexpr SIntSetting ExportLastSelection{"Settings", "ExportLastSelection", 1};
inline constexpr SStringSetting SaveIncomeImageFileFormat{"Settings", "SaveIncomeImageFileFormat",
                                                          "Income into Collection, %B %d, %Y"};
inline constexpr SStringSetting SaveStatisticsByCenturyFileFormat{
    "Settings", "SaveStatisticsByCenturyFileFormat", "Collection by Century, %B %d, %Y"};
inline constexpr SStringSetting DateFormat{"Settings", "DateFormat", "%B %d, %Y, %A"};
inline constexpr SStringSetting EmptyYear{"Settings", "EmptyYear", "N/A"};
inline constexpr SStringSetting PriceSign{"Settings", "PriceSign", "$"};
inline constexpr SStringSetting EmptyPrice{"Settings", "EmptyPrice", "Free"};
// The stored keys abbreviate "skip the New/Open Document dialog at start-up" and the
// kind such a start-up creates.
inline constexpr SIntSetting SkipStartupDialog{"Settings", "SNDASU", 1};
inline constexpr SIntSetting StartupKindIndex{"Settings", "SNDASUID", 0};
// Stored once the very first start has shown the New Collection dialog.
inline constexpr SIntSetting FirstStartDone{"Settings", "FirstStartDone", 0};
// Steps of a document's history kept for undo.
inline constexpr SIntSetting UndoLimit{"Settings", "UndoLimit", 100};
// Copies of a collection's file kept before each save; 0 keeps none.
inline constexpr SIntSetting BackupCount{"Settings", "BackupCount", 10};
// The longest side of pictures added or imported, as the index of SIntakeRules::kSides
// (0 keeps the size), and what TIFF and BMP scans become (0 kept, 1 PNG, 2 JPEG).
inline constexpr SIntSetting AddedPictureSide{"Settings", "AddedPictureSide", 0};
inline constexpr SIntSetting AddedScanFormat{"Settings", "AddedScanFormat", 0};
// The most the backups of one collection take together, in GB; the oldest go first.
inline constexpr SIntSetting BackupSizeGb{"Settings", "BackupSizeGB", 5};
inline constexpr SIntSetting NewLoadCountries{"Settings", "NewLoadCountries", 1};
inline constexpr SIntSetting NewLoadCurrencies{"Settings", "NewLoadCurrencies", 1};
inline constexpr SIntSetting NewLoadQuality{"Settings", "NewLoadQuality", 1};
inline constexpr SIntSetting OpenAddCountries{"Settings", "OpenAddCountries", 0};
inline constexpr SIntSetting OpenAddCurrencies{"Settings", "OpenAddCurrencies", 0};
inline constexpr SIntSetting OpenUpdateCountries{"Settings", "OpenUpdateCountries", 1};
inline constexpr SIntSetting OpenUpdateCurrencies{"Settings", "OpenUpdateCurrencies", 1};
inline constexpr SIntSetting OpenAppendContactList{"Settings", "OpenAppendContactList", 1};
inline constexpr SIntSetting AutoCalcIndexID{"Settings", "AutoCalcIndexID", 1};
inline constexpr SIntSetting AutoFillCountry{"Settings", "AutoFillCountry", 0};
inline constexpr SIntSetting AutoFillCurrency{"Settings", "AutoFillCurrency", 0};
inline constexpr SStringSetting LastCountry{"Settings", "LastCountry", ""};
inline constexpr SStringSetting LastCurrency{"Settings", "LastCurrency", ""};
inline constexpr SIntSetting MakeBoldUsedCountry{"Settings", "MakeBoldUsedCountry", 1};
inline constexpr SIntSetting MakeBoldUsedCurrency{"Settings", "MakeBoldUsedCurrency", 1};
// The product's web pages (Help menu, About). Empty until the project has an address:
// the local help stands in for them.
inline constexpr SStringSetting WebSiteUrl{"Settings", "WebSiteUrl", ""};
inline constexpr SStringSetting ForumUrl{"Settings", "ForumUrl", ""};
inline constexpr SStringSetting NewVersionUrl{"Settings", "NewVersionUrl", ""};
// The desktop calculator to start; empty: the first one found on the search path.
inline constexpr SStringSetting CalculatorProgram{"Settings", "Calculator", ""};
// The legacy code page of the narrow texts in document files.
inline constexpr SStringSetting CodePage{"Settings", "CodePage", "windows-1252"};

// Image bar wanted per view.
inline constexpr SIntSetting ViewImageCollection{"ViewImage", "Collection", 1};
// The stored names in this section do not follow the constants: ViewImageByYear is stored as
// "ViewByYear", but ViewImageWantList as plain "WantList". Copy the string, not the constant's
// name, when looking for a value in the settings.
inline constexpr SIntSetting ViewImageByYear{"ViewImage", "ViewByYear", 1};
inline constexpr SIntSetting ViewImageByCentury{"ViewImage", "ViewByCentury", 1};
inline constexpr SIntSetting ViewImageByEmptyYear{"ViewImage", "ViewByEmptyYear", 1};
inline constexpr SIntSetting ViewImageByYearIncome{"ViewImage", "ViewByYearIncome", 1};
inline constexpr SIntSetting ViewImageWantList{"ViewImage", "WantList", 1};
inline constexpr SIntSetting ViewImageDeleted{"ViewImage", "Deleted", 1};
inline constexpr SIntSetting ViewImageDuplicates{"ViewImage", "Duplicates", 1};
inline constexpr SIntSetting ViewImageByCommemorative{"ViewImage", "ViewByCommemorative", 1};

inline constexpr SIntSetting HistogramShowGradient{"Histogram", "ShowGradient", 1};
inline constexpr SIntSetting HistogramDepthCX{"Histogram", "DepthCX", 10};
inline constexpr SIntSetting HistogramDepthCY{"Histogram", "DepthCY", 10};
inline constexpr SIntSetting HistogramLineSpacing{"Histogram", "LineSpacing", 20};

// Whether an entry's edit sheet has an images page.
inline constexpr SIntSetting ItemImagesCountry{"ItemImages", "Country", 0};
inline constexpr SIntSetting ItemImagesCurrency{"ItemImages", "Currency", 0};
inline constexpr SIntSetting ItemImagesQuality{"ItemImages", "Quality", 0};
// The one entry kind whose images page is on by default; the other three start at 0.
inline constexpr SIntSetting ItemImagesContact{"ItemImages", "Contact", 1};

// Full title patterns; read them through CAppSettings::CollectibleTitle.
inline constexpr SStringSetting TitleCoin{"CollectibleTitle", "Coin",
                                          "#[index] [nominal] [currency], [country] ([year])"};
// The name in this section is the kind name passed when a title is built; CStamp, for instance,
// asks for "Stamp". A renamed key would no longer be found by that text.
inline constexpr SStringSetting TitleBanknote{"CollectibleTitle", "Banknote",
                                              "#[index] [nominal] [currency], [country] ([year])"};
// With all five names known, CTitlePattern splits this into six segments: "#" before the index, "
// " before the nominal, " " before the currency, ", " before the country, " (" before the year,
// and a last ")" without a placeholder. No "[" opens inside another, so the quick filling applies.
inline constexpr SStringSetting TitleStamp{"CollectibleTitle", "Stamp",
                                           "#[index] [nominal] [currency], [country] ([year])"};
// Square brackets mark placeholders, while the round ones around the year are literal text and
// stay in the title.
inline constexpr SStringSetting TitleBook{"CollectibleTitle", "Book",
                                          "#[index]. [title], [author], [country] ([year])"};
inline constexpr SStringSetting TitlePoster{"CollectibleTitle", "Poster",
                                            "#[index]. [title], [author], [country] ([year])"};
inline constexpr SStringSetting TitleDisc{"CollectibleTitle", "Disc", "#[index] [title]"};

inline constexpr SIntSetting SoundsUse{"Sounds", "Use", 1};
inline constexpr SStringSetting SoundDocLoad{"Sounds", "DocLoad", "doc loaded"};
inline constexpr SStringSetting SoundDocSave{"Sounds", "DocSave", "doc saved"};
inline constexpr SStringSetting SoundChangeView{"Sounds", "ChangeView", "change view"};
inline constexpr SStringSetting SoundSaveView{"Sounds", "SaveView", "exported imported"};
// Has the same default as SoundSaveView, yet each can be changed on its own.
inline constexpr SStringSetting SoundExport{"Sounds", "Export", "exported imported"};
inline constexpr SStringSetting SoundItemOpen{"Sounds", "ItemOpen", "item open"};
inline constexpr SStringSetting SoundItemClose{"Sounds", "ItemClose", ""};
inline constexpr SStringSetting SoundExit{"Sounds", "Exit", "exit"};

inline constexpr SStringSetting DatabaseFlags{"Database", "Flags", "Icons_CountryFlags"};
inline constexpr SStringSetting DatabaseContinents{"Database", "Continents",
                                                   "Nowadays_Short_Names"};

inline constexpr SIntSetting BrowserPositionX{"Browser", "PositionX", 100};
inline constexpr SIntSetting BrowserPositionY{"Browser", "PositionY", 100};
inline constexpr SIntSetting BrowserWidth{"Browser", "Width", 400};
inline constexpr SIntSetting BrowserHeight{"Browser", "Height", 300};

inline constexpr SIntSetting ImportZeroYear{"DlgImport", "ZeroYear", 1};
// This dialog stores a size as well as a position, under the short names "x", "y", "cx" and "cy".
inline constexpr SIntSetting ImportX{"DlgImport", "x", 200};
inline constexpr SIntSetting ImportY{"DlgImport", "y", 200};
inline constexpr SIntSetting ImportCx{"DlgImport", "cx", 600};
inline constexpr SIntSetting ImportCy{"DlgImport", "cy", 300};

// The five search scopes start on, so a first search covers them all; only the "Case" switch below
// starts off.
inline constexpr SIntSetting SearchCollection{"ToolSearch", "Collection", 1};
inline constexpr SIntSetting SearchCountry{"ToolSearch", "Country", 1};
inline constexpr SIntSetting SearchCurrency{"ToolSearch", "Currency", 1};
inline constexpr SIntSetting SearchQuality{"ToolSearch", "Quality", 1};
inline constexpr SIntSetting SearchContact{"ToolSearch", "Contact", 1};
inline constexpr SIntSetting SearchCase{"ToolSearch", "Case", 0};
// The keyword history: "Count", then "Keyword1" to "Keyword<Count>".
inline constexpr SIntSetting SearchKeywordCount{"ToolSearch", "Count", 0};

// Dialog positions are "x" and "y" in a section named after the dialog; 200 each.
inline constexpr int kDialogPositionDefault = 200;
// The names "x" and "y" repeat in each dialog's pair, so the section alone keeps the positions
// apart. A new dialog needs a section of its own, with both keys in it.
inline constexpr SIntSetting SettingsDialogX{"DlgSettings", "x", kDialogPositionDefault};
inline constexpr SIntSetting SettingsDialogY{"DlgSettings", "y", kDialogPositionDefault};
inline constexpr SIntSetting ItemSheetX{"DlgItem", "x", kDialogPositionDefault};
inline constexpr SIntSetting ItemSheetY{"DlgItem", "y", kDialogPositionDefault};
inline constexpr SIntSetting OptionsSheetX{"DlgOptions", "x", kDialogPositionDefault};
inline constexpr SIntSetting OptionsSheetY{"DlgOptions", "y", kDialogPositionDefault};
inline constexpr SIntSetting SearchDialogX{"DlgSearch", "x", kDialogPositionDefault};
inline constexpr SIntSetting SearchDialogY{"DlgSearch", "y", kDialogPositionDefault};

} // namespace Settings
