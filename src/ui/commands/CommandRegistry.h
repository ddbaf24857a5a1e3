#pragma once

#include "core/Types.h"
#include "ui/commands/CommandId.h"
#include "ui/commands/CommandState.h"

#include <QHash>
#include <QObject>

#include <functional>

class QAction;
class QWidget;

// Makes one QAction per command of the table, once, and keeps their enabling and
// check marks in step with the window's state. Features attach their handlers by
// command number; menus, toolbar, bars and context menus share the actions.
class CCommandRegistry : public QObject {
    Q_OBJECT
public:
    // The actions live in the window, so their keys work while bars are hidden.
    explicit CCommandRegistry(QWidget* window);

    QAction* Action(CommandId id) const;
    void SetHandler(CommandId id, std::function<void()> handler);
    // Runs an enabled command as if the user chose it; false when it is disabled or
    // has no handler.
    bool Trigger(CommandId id);

    // Re-evaluates every rule and remembers the state for the next question.
    void Update(const SCommandState& state);
    const SCommandState& State() const { return m_state; }

    // The five New-item and the five collectible-view commands share their keys;
    // only those of the document's kind keep them, so the keys are never ambiguous.
    void SetKind(CollectibleKind kind);

private:
    QHash<int, QAction*> m_actions;
    QHash<int, std::function<void()>> m_handlers;
    SCommandState m_state;
};

// The command of a kind among the five New-item or the five collectible-view commands.
CommandId NewItemCommand(CollectibleKind kind);
CommandId ViewItemsCommand(CollectibleKind kind);
