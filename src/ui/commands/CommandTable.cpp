#include "ui/commands/CommandTable.h"

#include "browse/CollectionTree.h"
#include "browse/ColumnSet.h"
#include "exchange/ViewTemplates.h"
#include "ui/commands/CommandState.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {

using S = SCommandState;

ViewGroup Group(const S& s) {
    return GroupOfView(s.view);
}

bool IsCollectibles(const S& s) {
    return Group(s) == ViewGroup::Collectibles;
}

bool IsEntryListGroup(ViewGroup group) {
    return group == ViewGroup::Currencies || group == ViewGroup::Countries ||
           group == ViewGroup::QualityLevels || group == ViewGroup::Contacts;
}

bool CanEdit(const S& s) {
    const ViewGroup group = Group(s);
    if (group == ViewGroup::Gallery)
        return s.imageEntries > 0;
    return s.rows > 0 && (group == ViewGroup::Collectibles || IsEntryListGroup(group) ||
                          group == ViewGroup::SearchResults);
}

bool CanEditComments(const S& s) {
    const ViewGroup group = Group(s);
    if (group == ViewGroup::Gallery)
        return s.imageEntries > 0;
    return s.rows > 0 && (group == ViewGroup::Collectibles || IsEntryListGroup(group));
}

bool CanAddImages(const S& s) {
    return (IsCollectibles(s) || Group(s) == ViewGroup::Gallery) && s.items > 0;
}

bool CanDuplicate(const S& s) {
    return IsCollectibles(s) && s.items > 0;
}

// Only the lists themselves delete: the By-views of the same entries do not.
bool CanDelete(const S& s) {
    switch (s.view) {
    case ViewKind::Currencies:
        return s.currencies > 0;
    case ViewKind::Countries:
        return s.countries > 0;
    case ViewKind::QualityLevels:
        return s.qualityLevels > 0;
    case ViewKind::Contacts:
        return s.contacts > 0;
    default:
        return CanDuplicate(s);
    }
}

bool CanOpenLink(const S& s) {
    if (s.rows == 0 || !s.selectedHasLink)
        return false;
    if (Group(s) == ViewGroup::Countries)
        return s.countries > 0;
    return s.view == ViewKind::Contacts && s.contacts > 0;
}

bool HasImage(const S& s) {
    return s.imageEntries > 0;
}

// The histogram views act on their chart, which is there only while the image bar
// shows it; the other views act on the image shown.
bool CanSaveOrCopyImage(const S& s) {
    const ViewGroup group = Group(s);
    if (group == ViewGroup::Histogram)
        return s.imageBarWanted;
    return (group == ViewGroup::Gallery || group == ViewGroup::Collectibles) && HasImage(s);
}

bool HasRows(const S& s) {
    return s.rows > 0;
}

// Every view with a list pane: not Gallery, whose pane is the image bar.
bool HasListPane(const S& s) {
    return s.view != ViewKind::Gallery;
}

bool CanShowPie(const S& s) {
    const int view = static_cast<int>(s.view);
    return view >= static_cast<int>(ViewKind::ByCountry) &&
           view <= static_cast<int>(ViewKind::ByStorage) && s.rows > 0;
}

// The views whose image bar the user may switch: not Gallery, whose pane is the bar.
bool ImageBarSwitchable(const S& s) {
    switch (s.view) {
    case ViewKind::Collection:
    case ViewKind::ByYear:
    case ViewKind::ByCentury:
    case ViewKind::WithoutYear:
    case ViewKind::ByIncomeYear:
    case ViewKind::WantList:
    case ViewKind::Deleted:
    case ViewKind::Duplicates:
    case ViewKind::Commemorative:
        return true;
    default:
        return false;
    }
}

bool CanViewUsing(const S& s) {
    return ViewTemplates::CommandsEnabled(s.view, s.rows);
}

bool Never(const S&) {
    return false;
}

template <ViewKind View> bool NotIn(const S& s) {
    return s.view != View;
}

template <ViewKind View> bool In(const S& s) {
    return s.view == View;
}

bool CanViewCurrencies(const S& s) {
    return s.view != ViewKind::Currencies && KindHasCurrencies(s.kind);
}

bool IsModified(const S& s) {
    return s.modified;
}

bool CanUndo(const S& s) {
    return s.canUndo;
}

bool CanRedo(const S& s) {
    return s.canRedo;
}

bool HistoryShown(const S& s) {
    return s.historyShown;
}

bool HasItems(const S& s) {
    return s.items > 0;
}

bool HasCountries(const S& s) {
    return s.countries > 0;
}

bool CanRemoveCurrencies(const S& s) {
    return s.currencies > 0 && KindHasCurrencies(s.kind);
}

bool ToolbarShown(const S& s) {
    return s.toolbarShown;
}

bool InfoBarShown(const S& s) {
    return s.infoBarShown;
}

bool TreeShown(const S& s) {
    return s.treeShown;
}

bool ImageBarShown(const S& s) {
    return ImageBarSwitchable(s) && s.imageBarWanted;
}

bool MainBarShown(const S& s) {
    return s.mainBarShown;
}

bool StatusBarShown(const S& s) {
    return s.statusBarShown;
}

bool IsFullScreen(const S& s) {
    return s.fullScreen;
}

// A column command is offered when the shown set has the column, checked while it shows.
bool ColumnInSet(const S& s, CommandId id) {
    return s.columns && s.columns->Find(static_cast<ColumnId>(id));
}

bool ColumnShown(const S& s, CommandId id) {
    const std::optional<int> column =
        s.columns ? s.columns->Find(static_cast<ColumnId>(id)) : std::nullopt;
    return column && s.columns->Column(*column).visible;
}

// Most rules look at the state only.
template <bool (*Rule)(const S&)> bool Of(const S& s, CommandId) {
    return Rule(s);
}

const std::vector<SCommand>& Table() {
    using enum CommandId;
    static const std::vector<SCommand> table = [] {
        std::vector<SCommand> rows{
            // File.
            {FileNew, "&New\tCtrl+N", "Ctrl+N", "file-new", "Create a new collection"},
            {FileOpen, "&Open...\tCtrl+O", "Ctrl+O", "file-open", "Open an existing collection"},
            {NewFromFile, "New from &File...", "", "import",
             "Make a new collection from a table or another program's file"},
            {FileSave, "&Save\tCtrl+S", "Ctrl+S", "file-save", "Save the collection",
             Of<IsModified>},
            {FileSaveAs, "Save &As...", "", "file-save-as", "Save the collection with a new name"},
            {RestoreBackup, "Restore from &Backup...", "", "restore-backup",
             "Open a kept copy of a collection as a new document"},
            {SaveView, "Save View...", "", "save-view", "Save the current view to a file",
             Of<HasRows>},
            {Print, "&Print...\tCtrl+P", "Ctrl+P", "print", "Print the current view"},
            {PrintDirect, "&Print", "", "print", "Print the current view"},
            {PrintPreview, "Print Pre&view", "", "print-preview", "Show the pages as printed"},
            {PrintSetup, "P&rint Setup...", "", "print-setup",
             "Change the printer and its options"},
            {Exit, "E&xit", "", "exit", "Quit the application; prompts to save the collection"},
            // Edit: the texts get the step's name while there is one.
            {Undo, "&Undo\tCtrl+Z", "Ctrl+Z; Alt+Backspace", "undo", "Undo the last change",
             Of<CanUndo>},
            {Redo, "&Redo\tCtrl+Y", "Ctrl+Y; Ctrl+Shift+Z", "redo", "Make the undone change again",
             Of<CanRedo>},
            // Collection.
            {NewCoin, "New &Coin...\tCtrl+1", "Ctrl+1", "item-new", "Add a new coin"},
            {NewBanknote, "New &Banknote...\tCtrl+1", "Ctrl+1", "item-new", "Add a new banknote"},
            {NewBook, "New Boo&k...\tCtrl+1", "Ctrl+1", "item-new", "Add a new book"},
            {NewPoster, "New Poster...\tCtrl+1", "Ctrl+1", "item-new", "Add a new poster"},
            {NewStamp, "New Stamp..\tCtrl+1", "Ctrl+1", "item-new", "Add a new stamp"},
            {Edit, "&Edit...\tEnter", "Return; Alt+Return", "item-edit", "Edit the selected entry",
             Of<CanEdit>},
            {ViewUsingNone, "None", "", "", "", Of<Never>},
            {AddImages, "Add Ima&ges...\tCtrl+I", "Ctrl+I", "add-images",
             "Add pictures to the selected entry", Of<CanAddImages>},
            {Comments, "Comments...", "", "comments", "Edit the comments of the selected entry",
             Of<CanEditComments>},
            {Duplicate, "&Duplicate...\tCtrl+D", "Ctrl+D", "duplicate",
             "Make a copy of the selected entry", Of<CanDuplicate>},
            {Delete, "&Delete...\tCtrl+Del", "Ctrl+Del", "delete", "Delete the selected entry",
             Of<CanDelete>},
            {NewCurrency, "New &Currency...\tCtrl+2", "Ctrl+2", "currency-new",
             "Add a new currency"},
            {NewCountry, "New C&ountry...\tCtrl+3", "Ctrl+3", "country-new", "Add a new country"},
            {NewQuality, "New &Quality...\tCtrl+4", "Ctrl+4", "quality-new",
             "Add a new quality level"},
            {NewContact, "New Contact...\tCtrl+5", "Ctrl+5", "contact-new", "Add a new contact"},
            {OpenLink, "Open &Link...\tCtrl+L", "Ctrl+L", "open-link",
             "Open the web address of the selected entry", Of<CanOpenLink>},
            {CollectionOptions, "Optio&ns...", "", "collection-options",
             "View or change your collection document options"},
            // Tools.
            {Find, "&Find...\tCtrl+F", "Ctrl+F", "find", "Search the whole collection"},
            {Export, "&Export...", "", "export", "Export the whole collection to a file",
             Of<HasItems>},
            {Import, "&Import...", "", "import",
             "Import items from an export, a table, Tellico or OpenNumismat"},
            {DatesCalculator, "&Dates Calculator...", "", "dates-calculator",
             "Count the days between two dates"},
            {Calculator, "Calc&ulator...", "", "calculator", "Start the desktop calculator"},
            {ViewInExcel, "View in Excel...", "", "", "", Of<Never>},
            {UpdateCurrencies, "Update C&urrencies List...", "", "update-currencies",
             "Add the built-in currencies to the collection"},
            {RemoveUnusedCurrencies, "&Remove Unused Currencies...", "", "remove-unused-currencies",
             "Remove the currencies no item uses", Of<CanRemoveCurrencies>},
            {UpdateCountries, "Update &Country List...", "", "update-countries",
             "Add the built-in countries to the collection"},
            {RemoveUnusedCountries, "Re&move Unused Countries...", "", "remove-unused-countries",
             "Remove the countries no item uses", Of<HasCountries>},
            {SubmitCountries, "Submit Country List...", "", "", "", Of<Never>},
            {SubmitCurrencies, "Submit Currencies List...", "", "", "", Of<Never>},
            {ExportDuplicates, "Export Duplicates...", "", "", "", Of<Never>},
            // View.
            {ToggleToolbar, "&Toolbar", "", "toolbar", "Show or hide the toolbar", nullptr,
             Of<ToolbarShown>},
            {ToggleInfoBar, "&Info Bar", "", "info-bar", "Show or hide the info bar", nullptr,
             Of<InfoBarShown>},
            {ToggleCollectionTree, "Collection Tr&ee", "", "collection-tree",
             "Show or hide the collection tree", nullptr, Of<TreeShown>},
            {ToggleImageBar, "Ima&ge Bar", "", "image-bar",
             "Show or hide the image bar in this view", Of<ImageBarSwitchable>, Of<ImageBarShown>},
            {ToggleMainBar, "&Main bar", "", "main-bar", "Show or hide the main bar", nullptr,
             Of<MainBarShown>},
            {ToggleStatusBar, "&Status Bar", "", "status-bar", "Show or hide the status bar",
             nullptr, Of<StatusBarShown>},
            {ToggleHistory, "&History", "", "history",
             "Show or hide the changes made, to go back to one", nullptr, Of<HistoryShown>},
            {FullScreen, "&Full Screen\tF11", "F11", "full-screen",
             "Show the collection on the whole screen", nullptr, Of<IsFullScreen>},
            {FilterList, "Fi&lter\tCtrl+E", "Ctrl+E", "filter",
             "Show only the rows that hold the words you type", Of<HasListPane>},
            {ViewCoins, "Coi&ns\tAlt+1", "Alt+1", "view-collection", "Show the coins",
             Of<NotIn<ViewKind::Collection>>, Of<In<ViewKind::Collection>>},
            {ViewBanknotes, "&Banknotes\tAlt+1", "Alt+1", "view-collection", "Show the banknotes",
             Of<NotIn<ViewKind::Collection>>, Of<In<ViewKind::Collection>>},
            {ViewBooks, "Boo&ks\tAlt+1", "Alt+1", "view-collection", "Show the books",
             Of<NotIn<ViewKind::Collection>>, Of<In<ViewKind::Collection>>},
            {ViewPosters, "Pos&ters\tAlt+1", "Alt+1", "view-collection", "Show the posters",
             Of<NotIn<ViewKind::Collection>>, Of<In<ViewKind::Collection>>},
            {ViewStamps, "Stamps\tAlt+1", "Alt+1", "view-collection", "Show the stamps",
             Of<NotIn<ViewKind::Collection>>, Of<In<ViewKind::Collection>>},
            {ViewCurrencies, "Currenc&y\tAlt+2", "Alt+2", "view-currencies",
             "Show the list of currencies", Of<CanViewCurrencies>, Of<In<ViewKind::Currencies>>},
            {ViewCountries, "&Countries\tAlt+3", "Alt+3", "view-countries",
             "Show the list of countries", Of<NotIn<ViewKind::Countries>>,
             Of<In<ViewKind::Countries>>},
            {ViewQualityLevels, "&Quality\tAlt+4", "Alt+4", "view-quality",
             "Show the quality levels", Of<NotIn<ViewKind::QualityLevels>>,
             Of<In<ViewKind::QualityLevels>>},
            {ViewContacts, "Contacts\tAlt+5", "Alt+5", "view-contacts", "Show the contacts",
             Of<NotIn<ViewKind::Contacts>>, Of<In<ViewKind::Contacts>>},
            {Settings, "&Settings...\tF12", "F12", "settings", "Change the program's settings"},
            // Help.
            {Help, "&Help\tF1", "F1", "help", "Show the help"},
            {HotKeys, "Hot &Keys...", "", "hot-keys", "List the keyboard shortcuts"},
            {CheckVersion, "&Check for New Version...", "", "check-version",
             "Look for a newer version on the web site"},
            {WebSite, "Our &Web-site...", "", "web-site", "Visit the Vellumark web site"},
            {Forum, "&Forum...", "", "forum", "Visit the collectors' forum"},
            {About, "&About Vellumark...", "", "about",
             "Display program information, version number and copyright"},
            // Image bar and charts.
            {PieChart, "&Pie Chart...", "", "pie-chart", "Show the groups as a pie",
             Of<CanShowPie>},
            {SaveImage, "&Save image as ...", "", "save-image", "Save the picture to a file",
             Of<CanSaveOrCopyImage>},
            {CopyImage, "&Copy image", "", "copy-image", "Copy the picture to the clipboard",
             Of<CanSaveOrCopyImage>},
            {RotateLeft, "Rotate Left", "", "rotate-left", "Turn the picture to the left",
             Of<HasImage>},
            {RotateRight, "Rotate Right", "", "rotate-right", "Turn the picture to the right",
             Of<HasImage>},
        };
        for (const SColumnKind& column : ColumnCatalogue())
            rows.push_back({static_cast<CommandId>(column.id), column.menuText, "", "",
                            "Show or hide this column", ColumnInSet, ColumnShown});
        // The "View Using" entries take the names of the kind's templates.
        for (int i = 0; i < ViewTemplates::kMaxCount; ++i)
            rows.push_back({static_cast<CommandId>(ViewTemplates::kFirstCommand + i), "Template",
                            "", "", "Show the selected item through this template",
                            Of<CanViewUsing>});
        return rows;
    }();
    return table;
}

} // namespace

std::span<const SCommand> CommandTable() {
    return Table();
}

const SCommand* FindCommand(CommandId id) {
    const auto& table = Table();
    const auto it =
        std::ranges::find_if(table, [id](const SCommand& command) { return command.id == id; });
    return it == table.end() ? nullptr : &*it;
}
