/*
 * Turns menu layouts into live Qt menus, menu bars and toolbars. The builder adds the registry's
 * shared action itself wherever a layout keeps the usual wording, so one action can sit in several
 * places and change state in them together; a reworded command gets a copy owned by its menu.
 * Sub-menus are filled by recursion, and the changing places go to the fillers, which must be set
 * before the fill. FillLocalMenu bypasses the registry and builds new actions from table rows.
 */
#include "ui/commands/MenuBuilder.h"

#include "ui/commands/CommandRegistry.h"
#include "ui/commands/CommandTable.h"
#include "ui/view/Pictures.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

#include <algorithm>

namespace {

// The menus' texts are translated with the commands'.
QString Translated(const char* text) {
    return QCoreApplication::translate("CommandTable", text);
}

// The temporary Latin-1 bytes live until the inner call returns. The text is the lookup key, so it
// must equal the marked source text exactly.
QString Translated(const QString& text) {
    return Translated(text.toLatin1().constData());
}

// A menu's own wording of a shared command; it mirrors the command's state when
// the menu is built, just before it shows.
QAction* WordedAction(QAction* shared, const QString& text, QMenu& menu) {
    auto* action = new QAction(shared->icon(), text, &menu);
    action->setObjectName(shared->objectName());
    action->setShortcuts(shared->shortcuts());
    // The copy has the same keys as the shared action; a window-wide context on both would make
    // each key press ambiguous.
    action->setShortcutContext(Qt::WidgetShortcut);
    action->setStatusTip(shared->statusTip());
    action->setEnabled(shared->isEnabled());
    action->setCheckable(shared->isCheckable());
    action->setChecked(shared->isChecked());
    QObject::connect(action, &QAction::triggered, shared, [shared] { shared->trigger(); });
    return action;
}

} // namespace

void FillLocalMenu(QMenu& menu, const MenuLayout& layout, std::span<const SLocalCommand> commands) {
    for (const SMenuEntry& entry : layout) {
        if (entry.type == SMenuEntry::Type::Separator) {
            menu.addSeparator();
            continue;
        }
        const auto local = std::ranges::find(commands, entry.id, &SLocalCommand::id);
        const SCommand* row = FindCommand(entry.id);
        // An entry needs both a local command and a table row. Children are not visited, so
        // sub-menus in the layout would be lost.
        if (local == commands.end() || !row)
            continue;
        QAction* action =
            menu.addAction(DataIcon(QString::fromLatin1(row->icon)),
                           entry.text.isEmpty() ? Translated(row->text) : Translated(entry.text));
        action->setStatusTip(Translated(row->prompt));
        action->setShortcuts(QKeySequence::listFromString(QString::fromLatin1(row->keys),
                                                          QKeySequence::PortableText));
        action->setEnabled(local->enabled);
        // The connection holds its own copy of run, so the span may end after this call, but
        // whatever run captures must live as long as the menu can trigger it.
        QObject::connect(action, &QAction::triggered, &menu, local->run);
    }
}

void CMenuBuilder::Fill(QMenu& menu, const MenuLayout& layout) const {
    for (const SMenuEntry& entry : layout) {
        switch (entry.type) {
        case SMenuEntry::Type::Command: {
            QAction* shared = m_registry.Action(entry.id);
            if (!shared)
                break;
            menu.addAction(
                entry.text.isEmpty() ? shared : WordedAction(shared, Translated(entry.text), menu));
            break;
        }
        case SMenuEntry::Type::Separator:
            menu.addSeparator();
            break;
        case SMenuEntry::Type::SubMenu:
            Fill(*menu.addMenu(Translated(entry.text)), entry.children);
            break;
        case SMenuEntry::Type::RecentFiles:
            if (m_recentFiles)
                m_recentFiles(menu);
            break;
        case SMenuEntry::Type::ViewUsing:
            if (m_viewUsing)
                m_viewUsing(menu);
            else
                menu.addAction(m_registry.Action(entry.id));
            break;
        }
    }
}

void CMenuBuilder::Fill(QMenuBar& bar, const MenuLayout& layout) const {
    bar.clear();
    for (const SMenuEntry& entry : layout) {
        QMenu* popup = bar.addMenu(Translated(entry.text));
        // The untranslated title gives the pop-up a name that stays the same in each language.
        popup->setObjectName(entry.text);
        Fill(*popup, entry.children);
    }
}

void CMenuBuilder::Fill(QToolBar& bar, const MenuLayout& layout) const {
    bar.clear();
    for (const SMenuEntry& entry : layout) {
        if (entry.type == SMenuEntry::Type::Separator)
            bar.addSeparator();
        else if (QAction* shared = m_registry.Action(entry.id))
            bar.addAction(shared);
    }
}
