#include "ui/commands/CommandTable.h"

#include "browse/CollectionTree.h"
#include "browse/ColumnSet.h"
#include "exchange/ViewTemplates.h"
#include "ui/commands/CommandState.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <vector>

namespace {

using S = SCommandState;

// Asks for the view's group rather than the view itself, so the rules below follow whatever
// GroupOfView places in the gallery group.
bool InGallery(const S& s) {
    return GroupOfView(s.view) == ViewGroup::Gallery;
}

// Gallery edits the collectible of the picture chosen, the other views the row.
bool CanEdit(const S& s) {
    // In Gallery the row count plays no part: with 40 rows but no image entries the answer is
    // false, and with no rows but one image entry it is true.
    if (InGallery(s))
        return s.imageEntries > 0;
    // Both halves are needed: an empty list has no row to edit, and a view whose edit target is
    // Nothing stays disabled however many rows it shows.
    return s.rows > 0 && EditTargetOfView(s.view) != EditTarget::Nothing;
}

// Built like CanEdit, but outside Gallery it asks whether the view edits comments, so a view can
// allow one of the two commands and not the other.
bool CanEditComments(const S& s) {
    if (InGallery(s))
        return s.imageEntries > 0;
    return s.rows > 0 && ViewEditsComments(s.view);
}

// The view decides whether pictures can be added, the item count whether there is something to add
// them to. The count is that of the items, not of the rows in the list.
bool CanAddImages(const S& s) {
    return ViewAddsPictures(s.view) && s.items > 0;
}

// The same pairing as for adding images: a view that duplicates items, and at least one item. With
// items at 0 the command is disabled in each view.
bool CanDuplicate(const S& s) {
    return ViewDuplicatesItems(s.view) && s.items > 0;
}

// What the view deletes decides which count matters, so a collection with items but no contacts
// disables Delete in a view that deletes contacts.
bool CanDelete(const S& s) {
    switch (DeleteTargetOfView(s.view)) {
    case DeleteTarget::Items:
        return s.items > 0;
    case DeleteTarget::Entries:
        // The result of EntriesOfView is dereferenced without a test, so a view whose delete
        // target is Entries must also have an entry type there. For EntryType::Currency with
        // currencies at 3, the comparison is 3 > 0 and Delete is enabled.
        return s.EntryCount(*EntriesOfView(s.view)) > 0;
    case DeleteTarget::Nothing:
        break;
    }
    // Reached for views that delete nothing, which leaves the command disabled whatever the counts
    // are.
    return false;
}

bool CanMergeInto(const S& s) {
    return DeleteTargetOfView(s.view) == DeleteTarget::Entries && s.rows > 0 &&
           s.EntryCount(*EntriesOfView(s.view)) > 1;
}

// A link needs a row to select, an address in the selected entry, a view that lists entries with
// links, and at least one such entry.
bool CanOpenLink(const S& s) {
    const std::optional<EntryType> linked = LinkedEntriesOfView(s.view);
    // The order matters: linked is tested before it is dereferenced, because a view without linked
    // entries gives an empty optional.
    return s.rows > 0 && s.selectedHasLink && linked && s.EntryCount(*linked) > 0;
}

// Looks at the image list alone and not at the view. The rotate commands use it directly, while
// saving and copying add a test of the view's group.
bool HasImage(const S& s) {
    return s.imageEntries > 0;
}

// The histogram views act on their chart, which is there only while the image bar
// shows it; the other views act on the image shown.
bool CanSaveOrCopyImage(const S& s) {
    const ViewGroup group = GroupOfView(s.view);
    // A chart is not an entry of the image list, so imageEntries is not asked here: a histogram
    // view with no images still allows saving while the bar is wanted.
    if (group == ViewGroup::Histogram)
        return s.imageBarWanted;
    // Outside the histograms two groups qualify, and both need an image. A view in another group
    // gets false even when the image list has entries.
    return (group == ViewGroup::Gallery || group == ViewGroup::Collectibles) && HasImage(s);
}

// Counts the rows of the main list, which is what saving a view depends on; HasItems looks at the
// items instead.
bool HasRows(const S& s) {
    return s.rows > 0;
}

// Every view with a list pane: not Gallery, whose pane is the image bar.
bool HasListPane(const S& s) {
    return s.view != ViewKind::Gallery;
}

// Compares numeric values, both ends included, so the rule depends on the order of ViewKind: a
// view inserted between ByCountry and ByStorage gets the pie chart, one added outside the range
// does not. An empty list has no groups to draw and gives false.
bool CanShowPie(const S& s) {
    const int view = static_cast<int>(s.view);
    return view >= static_cast<int>(ViewKind::ByCountry) &&
           view <= static_cast<int>(ViewKind::ByStorage) && s.rows > 0;
}

// The views whose image bar the user may switch: not Gallery, whose pane is the bar.
bool ImageBarSwitchable(const S& s) {
    // The list is explicit and does not depend on the order of ViewKind. A new view falls to the
    // default and cannot switch its image bar until it is named here.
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

// The decision is left to ViewTemplates, which receives the view and the row count; the number of
// templates in the state is not passed on.
bool CanViewUsing(const S& s) {
    return ViewTemplates::CommandsEnabled(s.view, s.rows);
}

// For rows that keep their place in the table but are disabled in any state. Leaving the rule out
// would do the opposite, since a null rule means enabled.
bool Never(const S&) {
    return false;
}

// The view is a template argument, so each use is a plain function that Of can take as its own
// template argument. The view commands use it to be disabled while their view is already open.
template <ViewKind View> bool NotIn(const S& s) {
    return s.view != View;
}

// The counterpart of NotIn, used for check marks: in the Contacts view, ViewContacts is checked by
// this rule and disabled by the other.
template <ViewKind View> bool In(const S& s) {
    return s.view == View;
}

// Adds to the NotIn test that the kind has currencies at all; for a kind without them the command
// stays disabled in each view.
bool CanViewCurrencies(const S& s) {
    return s.view != ViewKind::Currencies && KindHasCurrencies(s.kind);
}

// Disables Save while there is nothing to write; Save As carries no rule and stays available.
bool IsModified(const S& s) {
    return s.modified;
}

// Undo and redo follow flags gathered with the state, so they change when the registry is next
// updated, not at the moment of the edit.
bool CanUndo(const S& s) {
    return s.canUndo;
}

bool CanRedo(const S& s) {
    return s.canRedo;
}

bool HistoryShown(const S& s) {
    return s.historyShown;
}

// Used by Export, which writes the whole collection, so an empty list in the current view does not
// disable it while there are items.
bool HasItems(const S& s) {
    return s.items > 0;
}

// Tells that there are countries, not that one of them is unused; the command may be enabled and
// find nothing to remove.
bool HasCountries(const S& s) {
    return s.countries > 0;
}

// As with countries, unused entries are not counted here, but the kind must also have currencies:
// 12 currencies in a kind without them still give false.
bool CanRemoveCurrencies(const S& s) {
    return s.currencies > 0 && KindHasCurrencies(s.kind);
}

// The rules for the bars, the tree and full screen serve as check marks, so the menu shows the
// state passed to Update and not a mark kept by the action.
bool ToolbarShown(const S& s) {
    return s.toolbarShown;
}

bool InfoBarShown(const S& s) {
    return s.infoBarShown;
}

bool TreeShown(const S& s) {
    return s.treeShown;
}

// The wish alone is not enough: in Gallery imageBarWanted may be true, yet the command is then
// both disabled and unchecked because the bar cannot be switched there.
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
    // The cast works because the column rows take their command numbers from the column ids. Find
    // returns an optional index, so a column at index 0 counts as found; before the first fill
    // columns is null and the answer is false.
    return s.columns && s.columns->Find(static_cast<ColumnId>(id));
}

bool ColumnShown(const S& s, CommandId id) {
    // The optional is empty in two cases, no column set yet or no such column in it, and both
    // leave the command unchecked.
    const std::optional<int> column =
        s.columns ? s.columns->Find(static_cast<ColumnId>(id)) : std::nullopt;
    // The index is used after the test for presence, and only with the set it came from. A column
    // in the set with visible false is therefore offered but not checked.
    return column && s.columns->Column(*column).visible;
}

// Most rules look at the state only.
template <bool (*Rule)(const S&)> bool Of(const S& s, CommandId) {
    // Adapts a rule on the state to the form that also receives the command number, which it
    // drops. Rule is fixed at compile time, so Of<CanEdit> and Of<HasRows> are separate functions
    // and no extra data has to be stored in a row.
    return Rule(s);
}

const std::vector<SCommand>& Table() {
    using enum CommandId;
    static const std::vector<SCommand> table = [] {
        std::vector<SCommand> rows{
            // File.
            {FileNew, QT_TRANSLATE_NOOP("CommandTable", "&New"), "Ctrl+N", "file-new",
             QT_TRANSLATE_NOOP("CommandTable", "Create a new collection")},
            {FileOpen, QT_TRANSLATE_NOOP("CommandTable", "&Open..."), "Ctrl+O", "file-open",
             QT_TRANSLATE_NOOP("CommandTable", "Open an existing collection")},
            {NewFromFile, QT_TRANSLATE_NOOP("CommandTable", "New from &File..."), "", "import",
             QT_TRANSLATE_NOOP("CommandTable",
                               "Make a new collection from a table or another program's file")},
            {FileSave, QT_TRANSLATE_NOOP("CommandTable", "&Save"), "Ctrl+S", "file-save",
             QT_TRANSLATE_NOOP("CommandTable", "Save the collection"), Of<IsModified>},
            {FileSaveAs, QT_TRANSLATE_NOOP("CommandTable", "Save &As..."), "", "file-save-as",
             QT_TRANSLATE_NOOP("CommandTable", "Save the collection with a new name")},
            {RestoreBackup, QT_TRANSLATE_NOOP("CommandTable", "Restore from &Backup..."), "",
             "restore-backup",
             QT_TRANSLATE_NOOP("CommandTable",
                               "Open a kept copy of a collection as a new document")},
            {SaveView, QT_TRANSLATE_NOOP("CommandTable", "Save View..."), "", "save-view",
             QT_TRANSLATE_NOOP("CommandTable", "Save the current view to a file"), Of<HasRows>},
            {Print, QT_TRANSLATE_NOOP("CommandTable", "&Print..."), "Ctrl+P", "print",
             QT_TRANSLATE_NOOP("CommandTable", "Print the current view")},
            {PrintDirect, QT_TRANSLATE_NOOP("CommandTable", "&Print"), "", "print",
             QT_TRANSLATE_NOOP("CommandTable", "Print the current view")},
            {PrintPreview, QT_TRANSLATE_NOOP("CommandTable", "Print Pre&view"), "", "print-preview",
             QT_TRANSLATE_NOOP("CommandTable", "Show the pages as printed")},
            {PrintSetup, QT_TRANSLATE_NOOP("CommandTable", "P&rint Setup..."), "", "print-setup",
             QT_TRANSLATE_NOOP("CommandTable", "Change the printer and its options")},
            {Exit, QT_TRANSLATE_NOOP("CommandTable", "E&xit"), "", "exit",
             QT_TRANSLATE_NOOP("CommandTable",
                               "Quit the application; prompts to save the collection")},
            // Edit: the texts get the step's name while there is one.
            {Undo, QT_TRANSLATE_NOOP("CommandTable", "&Undo"), "Ctrl+Z; Alt+Backspace", "undo",
             QT_TRANSLATE_NOOP("CommandTable", "Undo the last change"), Of<CanUndo>},
            {Redo, QT_TRANSLATE_NOOP("CommandTable", "&Redo"), "Ctrl+Y; Ctrl+Shift+Z", "redo",
             QT_TRANSLATE_NOOP("CommandTable", "Make the undone change again"), Of<CanRedo>},
            // Collection.
            {NewCoin, QT_TRANSLATE_NOOP("CommandTable", "New &Coin..."), "Ctrl+1", "item-new",
             QT_TRANSLATE_NOOP("CommandTable", "Add a new coin")},
            {NewBanknote, QT_TRANSLATE_NOOP("CommandTable", "New &Banknote..."), "Ctrl+1",
             "item-new", QT_TRANSLATE_NOOP("CommandTable", "Add a new banknote")},
            {NewBook, QT_TRANSLATE_NOOP("CommandTable", "New Boo&k..."), "Ctrl+1", "item-new",
             QT_TRANSLATE_NOOP("CommandTable", "Add a new book")},
            {NewPoster, QT_TRANSLATE_NOOP("CommandTable", "New Poster..."), "Ctrl+1", "item-new",
             QT_TRANSLATE_NOOP("CommandTable", "Add a new poster")},
            {NewStamp, QT_TRANSLATE_NOOP("CommandTable", "New Stamp.."), "Ctrl+1", "item-new",
             QT_TRANSLATE_NOOP("CommandTable", "Add a new stamp")},
            {Edit, QT_TRANSLATE_NOOP("CommandTable", "&Edit..."), "Return; Alt+Return", "item-edit",
             QT_TRANSLATE_NOOP("CommandTable", "Edit the selected entry"), Of<CanEdit>},
            {ViewUsingNone, QT_TRANSLATE_NOOP("CommandTable", "None"), "", "", "", Of<Never>},
            {AddImages, QT_TRANSLATE_NOOP("CommandTable", "Add Ima&ges..."), "Ctrl+I", "add-images",
             QT_TRANSLATE_NOOP("CommandTable", "Add pictures to the selected entry"),
             Of<CanAddImages>},
            {Comments, QT_TRANSLATE_NOOP("CommandTable", "Comments..."), "", "comments",
             QT_TRANSLATE_NOOP("CommandTable", "Edit the comments of the selected entry"),
             Of<CanEditComments>},
            {Duplicate, QT_TRANSLATE_NOOP("CommandTable", "&Duplicate..."), "Ctrl+D", "duplicate",
             QT_TRANSLATE_NOOP("CommandTable", "Make a copy of the selected entry"),
             Of<CanDuplicate>},
            {Delete, QT_TRANSLATE_NOOP("CommandTable", "&Delete..."), "Ctrl+Del", "delete",
             QT_TRANSLATE_NOOP("CommandTable", "Delete the selected entry"), Of<CanDelete>},
            {MergeInto, QT_TRANSLATE_NOOP("CommandTable", "&Merge Into..."), "", "",
             QT_TRANSLATE_NOOP("CommandTable",
                               "Fold the selected entry into another; its items follow"),
             Of<CanMergeInto>},
            {NewCurrency, QT_TRANSLATE_NOOP("CommandTable", "New &Currency..."), "Ctrl+2",
             "currency-new", QT_TRANSLATE_NOOP("CommandTable", "Add a new currency")},
            {NewCountry, QT_TRANSLATE_NOOP("CommandTable", "New C&ountry..."), "Ctrl+3",
             "country-new", QT_TRANSLATE_NOOP("CommandTable", "Add a new country")},
            {NewQuality, QT_TRANSLATE_NOOP("CommandTable", "New &Quality..."), "Ctrl+4",
             "quality-new", QT_TRANSLATE_NOOP("CommandTable", "Add a new quality level")},
            {NewContact, QT_TRANSLATE_NOOP("CommandTable", "New Contact..."), "Ctrl+5",
             "contact-new", QT_TRANSLATE_NOOP("CommandTable", "Add a new contact")},
            {OpenLink, QT_TRANSLATE_NOOP("CommandTable", "Open &Link..."), "Ctrl+L", "open-link",
             QT_TRANSLATE_NOOP("CommandTable", "Open the web address of the selected entry"),
             Of<CanOpenLink>},
            {CollectionOptions, QT_TRANSLATE_NOOP("CommandTable", "Optio&ns..."), "",
             "collection-options",
             QT_TRANSLATE_NOOP("CommandTable", "View or change your collection document options")},
            // Tools.
            {Find, QT_TRANSLATE_NOOP("CommandTable", "&Find..."), "Ctrl+F", "find",
             QT_TRANSLATE_NOOP("CommandTable", "Search the whole collection")},
            {Export, QT_TRANSLATE_NOOP("CommandTable", "&Export..."), "", "export",
             QT_TRANSLATE_NOOP("CommandTable", "Export the whole collection to a file"),
             Of<HasItems>},
            {Import, QT_TRANSLATE_NOOP("CommandTable", "&Import..."), "", "import",
             QT_TRANSLATE_NOOP("CommandTable",
                               "Import items from an export, a table, Tellico or OpenNumismat")},
            {DatesCalculator, QT_TRANSLATE_NOOP("CommandTable", "&Dates Calculator..."), "",
             "dates-calculator",
             QT_TRANSLATE_NOOP("CommandTable", "Count the days between two dates")},
            {Calculator, QT_TRANSLATE_NOOP("CommandTable", "Calc&ulator..."), "", "calculator",
             QT_TRANSLATE_NOOP("CommandTable", "Start the desktop calculator")},
            {ViewInExcel, QT_TRANSLATE_NOOP("CommandTable", "View in Excel..."), "", "", "",
             Of<Never>},
            {UpdateCurrencies, QT_TRANSLATE_NOOP("CommandTable", "Update C&urrencies List..."), "",
             "update-currencies",
             QT_TRANSLATE_NOOP("CommandTable", "Add the built-in currencies to the collection")},
            {RemoveUnusedCurrencies,
             QT_TRANSLATE_NOOP("CommandTable", "&Remove Unused Currencies..."), "",
             "remove-unused-currencies",
             QT_TRANSLATE_NOOP("CommandTable", "Remove the currencies no item uses"),
             Of<CanRemoveCurrencies>},
            {UpdateCountries, QT_TRANSLATE_NOOP("CommandTable", "Update &Country List..."), "",
             "update-countries",
             QT_TRANSLATE_NOOP("CommandTable", "Add the built-in countries to the collection")},
            {RemoveUnusedCountries,
             QT_TRANSLATE_NOOP("CommandTable", "Re&move Unused Countries..."), "",
             "remove-unused-countries",
             QT_TRANSLATE_NOOP("CommandTable", "Remove the countries no item uses"),
             Of<HasCountries>},
            {SubmitCountries, QT_TRANSLATE_NOOP("CommandTable", "Submit Country List..."), "", "",
             "", Of<Never>},
            {SubmitCurrencies, QT_TRANSLATE_NOOP("CommandTable", "Submit Currencies List..."), "",
             "", "", Of<Never>},
            {ExportDuplicates, QT_TRANSLATE_NOOP("CommandTable", "Export Duplicates..."), "", "",
             "", Of<Never>},
            // View.
            {ToggleToolbar, QT_TRANSLATE_NOOP("CommandTable", "&Toolbar"), "", "toolbar",
             QT_TRANSLATE_NOOP("CommandTable", "Show or hide the toolbar"), nullptr,
             Of<ToolbarShown>},
            {ToggleInfoBar, QT_TRANSLATE_NOOP("CommandTable", "&Info Bar"), "", "info-bar",
             QT_TRANSLATE_NOOP("CommandTable", "Show or hide the info bar"), nullptr,
             Of<InfoBarShown>},
            {ToggleCollectionTree, QT_TRANSLATE_NOOP("CommandTable", "Collection Tr&ee"), "",
             "collection-tree",
             QT_TRANSLATE_NOOP("CommandTable", "Show or hide the collection tree"), nullptr,
             Of<TreeShown>},
            {ToggleImageBar, QT_TRANSLATE_NOOP("CommandTable", "Ima&ge Bar"), "", "image-bar",
             QT_TRANSLATE_NOOP("CommandTable", "Show or hide the image bar in this view"),
             Of<ImageBarSwitchable>, Of<ImageBarShown>},
            {ToggleMainBar, QT_TRANSLATE_NOOP("CommandTable", "&Main bar"), "", "main-bar",
             QT_TRANSLATE_NOOP("CommandTable", "Show or hide the main bar"), nullptr,
             Of<MainBarShown>},
            {ToggleStatusBar, QT_TRANSLATE_NOOP("CommandTable", "&Status Bar"), "", "status-bar",
             QT_TRANSLATE_NOOP("CommandTable", "Show or hide the status bar"), nullptr,
             Of<StatusBarShown>},
            {ToggleHistory, QT_TRANSLATE_NOOP("CommandTable", "&History"), "", "history",
             QT_TRANSLATE_NOOP("CommandTable", "Show or hide the changes made, to go back to one"),
             nullptr, Of<HistoryShown>},
            {FullScreen, QT_TRANSLATE_NOOP("CommandTable", "&Full Screen"), "F11", "full-screen",
             QT_TRANSLATE_NOOP("CommandTable", "Show the collection on the whole screen"), nullptr,
             Of<IsFullScreen>},
            {FilterList, QT_TRANSLATE_NOOP("CommandTable", "Fi&lter"), "Ctrl+E", "filter",
             QT_TRANSLATE_NOOP("CommandTable", "Show only the rows that hold the words you type"),
             Of<HasListPane>},
            {ViewCoins, QT_TRANSLATE_NOOP("CommandTable", "Coi&ns"), "Alt+1", "view-collection",
             QT_TRANSLATE_NOOP("CommandTable", "Show the coins"), Of<NotIn<ViewKind::Collection>>,
             Of<In<ViewKind::Collection>>},
            {ViewBanknotes, QT_TRANSLATE_NOOP("CommandTable", "&Banknotes"), "Alt+1",
             "view-collection", QT_TRANSLATE_NOOP("CommandTable", "Show the banknotes"),
             Of<NotIn<ViewKind::Collection>>, Of<In<ViewKind::Collection>>},
            {ViewBooks, QT_TRANSLATE_NOOP("CommandTable", "Boo&ks"), "Alt+1", "view-collection",
             QT_TRANSLATE_NOOP("CommandTable", "Show the books"), Of<NotIn<ViewKind::Collection>>,
             Of<In<ViewKind::Collection>>},
            {ViewPosters, QT_TRANSLATE_NOOP("CommandTable", "Pos&ters"), "Alt+1", "view-collection",
             QT_TRANSLATE_NOOP("CommandTable", "Show the posters"), Of<NotIn<ViewKind::Collection>>,
             Of<In<ViewKind::Collection>>},
            {ViewStamps, QT_TRANSLATE_NOOP("CommandTable", "Stamps"), "Alt+1", "view-collection",
             QT_TRANSLATE_NOOP("CommandTable", "Show the stamps"), Of<NotIn<ViewKind::Collection>>,
             Of<In<ViewKind::Collection>>},
            {ViewCurrencies, QT_TRANSLATE_NOOP("CommandTable", "Currenc&y"), "Alt+2",
             "view-currencies", QT_TRANSLATE_NOOP("CommandTable", "Show the list of currencies"),
             Of<CanViewCurrencies>, Of<In<ViewKind::Currencies>>},
            {ViewCountries, QT_TRANSLATE_NOOP("CommandTable", "&Countries"), "Alt+3",
             "view-countries", QT_TRANSLATE_NOOP("CommandTable", "Show the list of countries"),
             Of<NotIn<ViewKind::Countries>>, Of<In<ViewKind::Countries>>},
            {ViewQualityLevels, QT_TRANSLATE_NOOP("CommandTable", "&Quality"), "Alt+4",
             "view-quality", QT_TRANSLATE_NOOP("CommandTable", "Show the quality levels"),
             Of<NotIn<ViewKind::QualityLevels>>, Of<In<ViewKind::QualityLevels>>},
            {ViewContacts, QT_TRANSLATE_NOOP("CommandTable", "Contacts"), "Alt+5", "view-contacts",
             QT_TRANSLATE_NOOP("CommandTable", "Show the contacts"), Of<NotIn<ViewKind::Contacts>>,
             Of<In<ViewKind::Contacts>>},
            {Settings, QT_TRANSLATE_NOOP("CommandTable", "&Settings..."), "F12", "settings",
             QT_TRANSLATE_NOOP("CommandTable", "Change the program's settings")},
            // Help.
            {Help, QT_TRANSLATE_NOOP("CommandTable", "&Help"), "F1", "help",
             QT_TRANSLATE_NOOP("CommandTable", "Show the help")},
            {HotKeys, QT_TRANSLATE_NOOP("CommandTable", "Hot &Keys..."), "", "hot-keys",
             QT_TRANSLATE_NOOP("CommandTable", "List the keyboard shortcuts")},
            {CheckVersion, QT_TRANSLATE_NOOP("CommandTable", "&Check for New Version..."), "",
             "check-version",
             QT_TRANSLATE_NOOP("CommandTable", "Look for a newer version on the web site")},
            {WebSite, QT_TRANSLATE_NOOP("CommandTable", "Our &Web-site..."), "", "web-site",
             QT_TRANSLATE_NOOP("CommandTable", "Visit the Vellumark web site")},
            {Forum, QT_TRANSLATE_NOOP("CommandTable", "&Forum..."), "", "forum",
             QT_TRANSLATE_NOOP("CommandTable", "Visit the collectors' forum")},
            {About, QT_TRANSLATE_NOOP("CommandTable", "&About Vellumark..."), "", "about",
             QT_TRANSLATE_NOOP("CommandTable",
                               "Display program information, version number and copyright")},
            // Image bar and charts.
            {PieChart, QT_TRANSLATE_NOOP("CommandTable", "&Pie Chart..."), "", "pie-chart",
             QT_TRANSLATE_NOOP("CommandTable", "Show the groups as a pie"), Of<CanShowPie>},
            {SaveImage, QT_TRANSLATE_NOOP("CommandTable", "&Save image as ..."), "", "save-image",
             QT_TRANSLATE_NOOP("CommandTable", "Save the picture to a file"),
             Of<CanSaveOrCopyImage>},
            {CopyImage, QT_TRANSLATE_NOOP("CommandTable", "&Copy image"), "", "copy-image",
             QT_TRANSLATE_NOOP("CommandTable", "Copy the picture to the clipboard"),
             Of<CanSaveOrCopyImage>},
            {RotateLeft, QT_TRANSLATE_NOOP("CommandTable", "Rotate Left"), "", "rotate-left",
             QT_TRANSLATE_NOOP("CommandTable", "Turn the picture to the left"), Of<HasImage>},
            {RotateRight, QT_TRANSLATE_NOOP("CommandTable", "Rotate Right"), "", "rotate-right",
             QT_TRANSLATE_NOOP("CommandTable", "Turn the picture to the right"), Of<HasImage>},
            {SheetAddImage, QT_TRANSLATE_NOOP("CommandTable", "&Add image..."), "", "add-images",
             QT_TRANSLATE_NOOP("CommandTable", "Add a picture from a file")},
            {SheetDeleteImage, QT_TRANSLATE_NOOP("CommandTable", "&Delete image ..."), "", "delete",
             QT_TRANSLATE_NOOP("CommandTable", "Remove the picture shown")},
        };
        for (const SColumnKind& column : ColumnCatalogue())
            rows.push_back({static_cast<CommandId>(column.id), column.menuText, "", "",
                            QT_TRANSLATE_NOOP("CommandTable", "Show or hide this column"),
                            ColumnInSet, ColumnShown});
        // The "View Using" entries take the names of the kind's templates.
        for (int i = 0; i < ViewTemplates::kMaxCount; ++i)
            rows.push_back(
                {static_cast<CommandId>(ViewTemplates::kFirstCommand + i), "Template", "", "",
                 QT_TRANSLATE_NOOP("CommandTable", "Show the selected item through this template"),
                 Of<CanViewUsing>});
        return rows;
    }();
    return table;
}

} // namespace

// Hands out a view of the one table without copying; the rows keep the order in which they were
// added, which is also the order the registry makes its actions in.
std::span<const SCommand> CommandTable() {
    return Table();
}

// Searches from the front and returns the first row with the number, or null when there is none,
// so a caller with an arbitrary number has to test the result.
const SCommand* FindCommand(CommandId id) {
    const auto& table = Table();
    const auto it =
        std::ranges::find_if(table, [id](const SCommand& command) { return command.id == id; });
    // Points into the table itself, not at a copy, so the caller must not delete it and may keep
    // it as long as the table lives.
    return it == table.end() ? nullptr : &*it;
}
