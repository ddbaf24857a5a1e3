#pragma once

#include "core/Types.h"
#include "ui/commands/CommandId.h"

#include <QString>

#include <vector>

// One entry of a menu as data: a command (with its own text where this menu words
// it differently), a separator, a sub-menu, or a place the window fills when the
// menu opens.
struct SMenuEntry {
    enum class Type {
        Command,
        Separator,
        SubMenu,
        RecentFiles, // the recent-file commands
        ViewUsing,   // the view templates of the kind
    };
    Type type = Type::Command;
    CommandId id = CommandId::None;
    QString text; // the sub-menu's title, or the command's text in this menu
    std::vector<SMenuEntry> children;
};

using MenuLayout = std::vector<SMenuEntry>;

// The menus of the window, before the kind's removals.
enum class MenuId {
    Main,       // the menu bar: one sub-menu per pop-up
    Collection, // right click on the rows and the tree of item views
    Entries,    // right click on the rows and the tree of the entry and grouping views
    Image,      // right click on the image bar's picture
    Histogram,  // right click on a histogram
    Bars,       // right click on the status bar and the bars
    Toolbar,    // the buttons of the toolbar
    SheetImage, // right click on a picture in an edit sheet
};

MenuLayout MenuLayoutOf(MenuId menu);

// Removes the commands that do not belong to a kind: the New-item and view
// commands of the other kinds and, without currencies, the currency commands;
// then one doubled separator, as the menus have always done.
void AdaptToKind(MenuLayout& layout, CollectibleKind kind);
// Removes the first separator found directly before another one, scanning from the
// last entry backwards and descending into each sub-menu when it is met.
void RemoveDoubledSeparator(MenuLayout& layout);
// Removes a command wherever it appears.
void RemoveCommand(MenuLayout& layout, CommandId id);
