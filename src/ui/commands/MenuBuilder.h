#pragma once

#include "ui/commands/MenuLayout.h"

#include <functional>

class CCommandRegistry;
class QMenu;
class QMenuBar;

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

private:
    CCommandRegistry& m_registry;
    PlaceFiller m_recentFiles;
    PlaceFiller m_viewUsing;
};
