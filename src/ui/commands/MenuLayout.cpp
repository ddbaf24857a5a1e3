#include "ui/commands/MenuLayout.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>

namespace {

using enum CommandId;
using Type = SMenuEntry::Type;

// Without a text the entry's text stays empty, which tells the menu builder to use the shared
// action as it is. Any text given, even one equal to the usual wording, leads to a separate action
// in that menu.
SMenuEntry Cmd(CommandId id, const char* text = nullptr) {
    return {Type::Command, id, text ? QString::fromLatin1(text) : QString(), {}};
}

SMenuEntry Sep() {
    return {Type::Separator, None, {}, {}};
}

// The title must be Latin-1 and marked with QT_TRANSLATE_NOOP in the "CommandTable" context, since
// that is the context the builder looks it up in. The macro itself returns the text unchanged.
SMenuEntry Sub(const char* title, MenuLayout children) {
    return {Type::SubMenu, None, QString::fromLatin1(title), std::move(children)};
}

MenuLayout NewItems() {
    return {Cmd(NewCoin), Cmd(NewBanknote), Cmd(NewBook), Cmd(NewPoster), Cmd(NewStamp)};
}

// The sub-menu holds a single placeholder. When the builder reaches it, a filler receives this
// sub-menu and adds its entries; without a filler the action of ViewUsingNone takes its place.
SMenuEntry ViewUsing() {
    return Sub(QT_TRANSLATE_NOOP("CommandTable", "View Using"),
               {{Type::ViewUsing, ViewUsingNone, {}, {}}});
}

// The "&View" sub-menu of the two collection context menus.
SMenuEntry ContextViewMenu() {
    // "Posters" differs from the command's usual wording, so this one entry becomes an action of
    // its own while its neighbours stay shared.
    return Sub(QT_TRANSLATE_NOOP("CommandTable", "&View"),
               {Cmd(ViewCoins), Cmd(ViewBanknotes), Cmd(ViewBooks),
                Cmd(ViewPosters, QT_TRANSLATE_NOOP("CommandTable", "Posters")), Cmd(ViewStamps),
                Cmd(ViewCurrencies), Cmd(ViewCountries), Cmd(ViewQualityLevels), Cmd(ViewContacts),
                Sep(), Cmd(SaveView), Cmd(ViewInExcel), Sep(), Cmd(FullScreen)});
}

// The first list is taken by value, so a temporary such as NewItems() is moved in, extended and
// moved out again; the entries of the second are copied.
MenuLayout Concat(MenuLayout first, const MenuLayout& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

MenuLayout MainMenu() {
    return {
        Sub(QT_TRANSLATE_NOOP("CommandTable", "&File"), {Cmd(FileNew),
                                                         Cmd(FileOpen),
                                                         Cmd(NewFromFile),
                                                         Sep(),
                                                         Cmd(FileSave),
                                                         Cmd(FileSaveAs),
                                                         Cmd(RestoreBackup),
                                                         Cmd(SaveView),
                                                         Sep(),
                                                         Cmd(Print),
                                                         Cmd(PrintPreview),
                                                         Cmd(PrintSetup),
                                                         Sep(),
                                                         {Type::RecentFiles, None, {}, {}},
                                                         Sep(),
                                                         Cmd(Exit)}),
        Sub(QT_TRANSLATE_NOOP("CommandTable", "&Edit"), {Cmd(Undo), Cmd(Redo)}),
        Sub(QT_TRANSLATE_NOOP("CommandTable", "&Collection"),
            Concat(NewItems(),
                   {Sep(), Cmd(Edit), ViewUsing(), Cmd(AddImages), Cmd(Comments), Cmd(Duplicate),
                    Cmd(Delete), Cmd(MergeInto), Sep(), Cmd(NewCurrency), Cmd(NewCountry),
                    Cmd(NewQuality), Cmd(NewContact), Sep(), Cmd(CollectionOptions)})),
        Sub(QT_TRANSLATE_NOOP("CommandTable", "&Tools"),
            {Cmd(Find), Sep(), Cmd(Export), Cmd(Import), Sep(), Cmd(DatesCalculator),
             Cmd(Calculator), Sep(), Cmd(SaveView), Cmd(ViewInExcel), Sep(), Cmd(UpdateCurrencies),
             Cmd(RemoveUnusedCurrencies), Sep(), Cmd(UpdateCountries), Cmd(RemoveUnusedCountries)}),
        Sub(QT_TRANSLATE_NOOP("CommandTable", "&View"), {Cmd(ToggleToolbar),
                                                         Cmd(ToggleInfoBar),
                                                         Cmd(ToggleCollectionTree),
                                                         Cmd(ToggleImageBar),
                                                         Cmd(ToggleMainBar),
                                                         Cmd(ToggleStatusBar),
                                                         Cmd(ToggleHistory),
                                                         Sep(),
                                                         Cmd(FullScreen),
                                                         Sep(),
                                                         Cmd(FilterList),
                                                         Sep(),
                                                         Cmd(ViewCoins),
                                                         Cmd(ViewBanknotes),
                                                         Cmd(ViewBooks),
                                                         Cmd(ViewPosters),
                                                         Cmd(ViewStamps),
                                                         Cmd(ViewCurrencies),
                                                         Cmd(ViewCountries),
                                                         Cmd(ViewQualityLevels),
                                                         Cmd(ViewContacts),
                                                         Sep(),
                                                         Cmd(PieChart),
                                                         Sep(),
                                                         Cmd(Settings)}),
        Sub(QT_TRANSLATE_NOOP("CommandTable", "&Help"),
            {Cmd(Help), Cmd(HotKeys), Sep(), Cmd(CheckVersion), Cmd(WebSite), Cmd(Forum), Sep(),
             Cmd(About)}),
    };
}

// Entries with a text here, such as "Edit..." and "Delete...", override the wording for this menu
// only; they still run the same commands as the main menu.
MenuLayout CollectionMenu() {
    return Concat(NewItems(),
                  {Sep(), Cmd(Edit, QT_TRANSLATE_NOOP("CommandTable", "Edit...")), ViewUsing(),
                   Cmd(AddImages), Cmd(Comments),
                   Cmd(Duplicate, QT_TRANSLATE_NOOP("CommandTable", "&Duplicate...")),
                   Cmd(Delete, QT_TRANSLATE_NOOP("CommandTable", "Delete...")), Sep(),
                   Cmd(NewCurrency),
                   Cmd(NewCountry, QT_TRANSLATE_NOOP("CommandTable", "New Co&untry...")),
                   Cmd(NewQuality), Cmd(NewContact), Sep(), ContextViewMenu()});
}

MenuLayout EntriesMenu() {
    return Concat(NewItems(),
                  {Sep(), Cmd(Edit, QT_TRANSLATE_NOOP("CommandTable", "Edit...")), Cmd(OpenLink),
                   Cmd(Comments), Cmd(Delete, QT_TRANSLATE_NOOP("CommandTable", "Delete...")),
                   Cmd(MergeInto), Sep(), Cmd(NewCurrency), Cmd(NewCountry), Cmd(NewQuality),
                   Cmd(NewContact), Sep(), ContextViewMenu()});
}

// Holds no command tied to a kind or to currencies, so AdaptToKind leaves it unchanged. The same
// goes for the histogram, bars and sheet image menus below.
MenuLayout ImageMenu() {
    return {Cmd(SaveImage),
            Cmd(CopyImage),
            Sep(),
            Cmd(RotateLeft),
            Cmd(RotateRight),
            Sep(),
            Cmd(Edit, QT_TRANSLATE_NOOP("CommandTable", "Edit...")),
            Sep(),
            Cmd(ToggleToolbar),
            Cmd(ToggleMainBar),
            Cmd(ToggleInfoBar),
            Sep(),
            Cmd(FullScreen),
            Sep(),
            Cmd(Help)};
}

MenuLayout HistogramMenu() {
    return {Cmd(SaveImage),     Cmd(CopyImage),     Sep(), Cmd(ToggleToolbar), Cmd(ToggleImageBar),
            Cmd(ToggleMainBar), Cmd(ToggleInfoBar), Sep(), Cmd(FullScreen),    Cmd(Help)};
}

MenuLayout BarsMenu() {
    return {Cmd(ToggleToolbar),
            Cmd(ToggleImageBar),
            Cmd(ToggleMainBar),
            Cmd(ToggleInfoBar),
            Sep(),
            Cmd(ToggleStatusBar),
            Sep(),
            Cmd(FullScreen),
            Cmd(Help)};
}

// Kept free of sub-menus, so it can also be filled by FillLocalMenu, which does not descend into
// children.
MenuLayout SheetImageMenu() {
    return {Cmd(SheetAddImage),
            Cmd(SheetDeleteImage),
            Cmd(SaveImage),
            Cmd(CopyImage, QT_TRANSLATE_NOOP("CommandTable", "&Copy to clipboard")),
            Sep(),
            Cmd(RotateLeft),
            Cmd(RotateRight),
            Sep(),
            Cmd(Help)};
}

// A toolbar uses only separators and the shared actions of commands, so texts given here would
// have no effect. The New and view buttons of the five kinds are all listed, and AdaptToKind
// leaves one of each.
MenuLayout ToolbarButtons() {
    return Concat({Cmd(FileNew), Cmd(FileOpen), Cmd(FileSave), Sep(), Cmd(Undo), Cmd(Redo), Sep()},
                  Concat(NewItems(), {Cmd(Edit),          Cmd(Duplicate),
                                      Cmd(Delete),        Sep(),
                                      Cmd(Find),          Cmd(SaveView),
                                      Cmd(Print),         Sep(),
                                      Cmd(ViewCoins),     Cmd(ViewBanknotes),
                                      Cmd(ViewBooks),     Cmd(ViewPosters),
                                      Cmd(ViewStamps),    Cmd(ViewCurrencies),
                                      Cmd(ViewCountries), Cmd(ViewQualityLevels),
                                      Cmd(ViewContacts),  Sep(),
                                      Cmd(Settings),      Cmd(Help)}));
}

// The row number is compared with the numeric value of CollectibleKind, so the rows must follow
// the order of that enum, not the order of the menus. For example, the kind with value 2 keeps
// NewPoster and ViewPosters and loses the eight commands of the other four rows.
constexpr std::array kItemCommandsPerKind{
    std::array{NewCoin, ViewCoins},     std::array{NewBanknote, ViewBanknotes},
    std::array{NewPoster, ViewPosters}, std::array{NewStamp, ViewStamps},
    std::array{NewBook, ViewBooks},
};

// Taken out together when KindHasCurrencies denies a kind currencies. A new command that deals
// with currencies belongs in this list too.
constexpr std::array kCurrencyCommands{NewCurrency, ViewCurrencies, UpdateCurrencies,
                                       RemoveUnusedCurrencies};

// Scans backwards; true once a separator was removed.
bool RemoveDoubledSeparatorFrom(MenuLayout& layout) {
    for (auto it = layout.rbegin(); it != layout.rend(); ++it) {
        // A sub-menu is searched when the backward scan meets it, before the entries in front of
        // it. A removal inside ends the whole search, so at most one separator goes per call.
        if (it->type == Type::SubMenu && RemoveDoubledSeparatorFrom(it->children))
            return true;
        const auto before = std::next(it);
        if (it->type == Type::Separator && before != layout.rend() &&
            before->type == Type::Separator) {
            // A reverse iterator's base() points one entry further on, so stepping back from it
            // gives the entry that before refers to. In A, Sep, Sep, B the scan stops at index 2,
            // before is index 1, and index 1 is erased. The erase invalidates the iterators, hence
            // the immediate return.
            layout.erase(std::prev(before.base()));
            return true;
        }
    }
    return false;
}

} // namespace

// The switch has no default, so a compiler can warn about a MenuId added without a case. A value
// that matches no case gives an empty layout.
MenuLayout MenuLayoutOf(MenuId menu) {
    switch (menu) {
    case MenuId::Main:
        return MainMenu();
    case MenuId::Collection:
        return CollectionMenu();
    case MenuId::Entries:
        return EntriesMenu();
    case MenuId::Image:
        return ImageMenu();
    case MenuId::Histogram:
        return HistogramMenu();
    case MenuId::Bars:
        return BarsMenu();
    case MenuId::Toolbar:
        return ToolbarButtons();
    case MenuId::SheetImage:
        return SheetImageMenu();
    }
    return {};
}

void RemoveCommand(MenuLayout& layout, CommandId id) {
    // Only entries of type Command match, so a placeholder with the same id stays. A sub-menu
    // stays as well, even if it loses its last command.
    std::erase_if(layout, [id](const SMenuEntry& entry) {
        return entry.type == Type::Command && entry.id == id;
    });
    // Recurses after the erase, over the entries that remain; entries without children end the
    // recursion at once.
    for (SMenuEntry& entry : layout)
        RemoveCommand(entry.children, id);
}

void AdaptToKind(MenuLayout& layout, CollectibleKind kind) {
    for (size_t other = 0; other < kItemCommandsPerKind.size(); ++other)
        if (other != static_cast<size_t>(kind))
            for (const CommandId id : kItemCommandsPerKind[other])
                RemoveCommand(layout, id);
    // With currencies the separators are left alone, since removing the other kinds' commands
    // still leaves one New and one view command in each group.
    if (KindHasCurrencies(kind))
        return;
    for (const CommandId id : kCurrencyCommands)
        RemoveCommand(layout, id);
    // Removing UpdateCurrencies and RemoveUnusedCurrencies empties their group in the main menu's
    // Tools, so the separators on either side of it become neighbours. The single removal closes
    // that gap; in the other layouts built here no two separators meet.
    RemoveDoubledSeparator(layout);
}

void RemoveDoubledSeparator(MenuLayout& layout) {
    RemoveDoubledSeparatorFrom(layout);
}
