#pragma once

#include "ui/commands/MenuLayout.h"

#include <functional>
#include <span>

class CCommandRegistry;
class QMenu;
class QMenuBar;
class QToolBar;

// A command a part of a window runs itself: a page's own picture menu.
struct SLocalCommand {
    CommandId id;
    std::function<void()> run;
    bool enabled = true;
};

// Fills a menu whose commands act on a part of a window rather than on the main
// window: each command's text, picture and prompt come from its table row, what it
// does from the commands given; a command of the layout without one is left out.
void FillLocalMenu(QMenu& menu, const MenuLayout& layout, std::span<const SLocalCommand> commands);

// Turns menu layouts into Qt menus over the registry's shared actions.
class CMenuBuilder {
public:
    // Fills the places of a layout that change while the program runs.
    using PlaceFiller = std::function<void(QMenu&)>;

    explicit CMenuBuilder(CCommandRegistry& registry) : m_registry(registry) {}

    void SetRecentFilesFiller(PlaceFiller filler) { m_recentFiles = std::move(filler); }
    void SetViewUsingFiller(PlaceFiller filler) { m_viewUsing = std::move(filler); }

    // Appends the layout's entries to a menu. A command worded differently in this
    // layout gets an action of its own that runs the shared one.
    void Fill(QMenu& menu, const MenuLayout& layout) const;
    // Replaces the menu bar's pop-ups by the layout's sub-menus.
    void Fill(QMenuBar& bar, const MenuLayout& layout) const;
    // Replaces a toolbar's buttons by the layout's commands and separators.
    void Fill(QToolBar& bar, const MenuLayout& layout) const;

private:
    CCommandRegistry& m_registry;
    PlaceFiller m_recentFiles;
    PlaceFiller m_viewUsing;
};
