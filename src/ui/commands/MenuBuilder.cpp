#include "ui/commands/MenuBuilder.h"

#include "ui/commands/CommandRegistry.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace {

// A menu's own wording of a shared command; it mirrors the command's state when
// the menu is built, just before it shows.
QAction* WordedAction(QAction* shared, const QString& text, QMenu& menu) {
    const qsizetype tab = text.indexOf(u'\t');
    auto* action = new QAction(shared->icon(), tab < 0 ? text : text.left(tab), &menu);
    action->setObjectName(shared->objectName());
    action->setShortcuts(shared->shortcuts());
    action->setShortcutContext(Qt::WidgetShortcut);
    action->setStatusTip(shared->statusTip());
    action->setEnabled(shared->isEnabled());
    action->setCheckable(shared->isCheckable());
    action->setChecked(shared->isChecked());
    QObject::connect(action, &QAction::triggered, shared, [shared] { shared->trigger(); });
    return action;
}

} // namespace

void CMenuBuilder::Fill(QMenu& menu, const MenuLayout& layout) const {
    for (const SMenuEntry& entry : layout) {
        switch (entry.type) {
        case SMenuEntry::Type::Command: {
            QAction* shared = m_registry.Action(entry.id);
            if (!shared)
                break;
            menu.addAction(entry.text.isEmpty() ? shared : WordedAction(shared, entry.text, menu));
            break;
        }
        case SMenuEntry::Type::Separator:
            menu.addSeparator();
            break;
        case SMenuEntry::Type::SubMenu:
            Fill(*menu.addMenu(entry.text), entry.children);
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
        QMenu* popup = bar.addMenu(entry.text);
        popup->setObjectName(entry.text);
        Fill(*popup, entry.children);
    }
}
