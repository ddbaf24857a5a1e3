/*
 * Turns the rows of the command table into actions and connects each to a handler looked up by
 * command number. Update applies the table's rules to a state, and SetKind moves the shared keys
 * to one kind's commands. Both rely on the constructor having made an action for each row.
 */
#include "ui/commands/CommandRegistry.h"

#include "ui/commands/CommandTable.h"
#include "ui/view/Pictures.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeySequence>
#include <QWidget>

#include <array>

namespace {

// Indexed by the numeric value of CollectibleKind, as is the array below, so the order here must
// follow that enumeration.
constexpr std::array kNewItemCommands{CommandId::NewCoin, CommandId::NewBanknote,
                                      CommandId::NewPoster, CommandId::NewStamp,
                                      CommandId::NewBook};
constexpr std::array kViewItemsCommands{CommandId::ViewCoins, CommandId::ViewBanknotes,
                                        CommandId::ViewPosters, CommandId::ViewStamps,
                                        CommandId::ViewBooks};

QList<QKeySequence> Keys(const char* keys) {
    return QKeySequence::listFromString(QString::fromLatin1(keys), QKeySequence::PortableText);
}

} // namespace

CommandId NewItemCommand(CollectibleKind kind) {
    return kNewItemCommands[static_cast<size_t>(kind)];
}

CommandId ViewItemsCommand(CollectibleKind kind) {
    return kViewItemsCommands[static_cast<size_t>(kind)];
}

CCommandRegistry::CCommandRegistry(QWidget* window) : QObject(window) {
    for (const SCommand& command : CommandTable()) {
        auto* action =
            new QAction(QCoreApplication::translate("CommandTable", command.text), window);
        action->setObjectName(QStringLiteral("command%1").arg(static_cast<int>(command.id)));
        action->setIcon(DataIcon(QString::fromLatin1(command.icon)));
        action->setIconVisibleInMenu(true);
        action->setShortcuts(Keys(command.keys));
        action->setShortcutContext(Qt::WindowShortcut);
        action->setStatusTip(QCoreApplication::translate("CommandTable", command.prompt));
        action->setCheckable(command.checked != nullptr);
        const CommandId id = command.id;
        // The handler is looked up when the action fires, so it may be attached or replaced later;
        // without one, nothing happens. The local copy keeps it alive even if it replaces itself
        // while running.
        connect(action, &QAction::triggered, this, [this, id] {
            if (const auto handler = m_handlers.value(static_cast<int>(id)))
                handler();
        });
        window->addAction(action);
        m_actions.insert(static_cast<int>(id), action);
    }
}

QAction* CCommandRegistry::Action(CommandId id) const {
    return m_actions.value(static_cast<int>(id));
}

void CCommandRegistry::SetHandler(CommandId id, std::function<void()> handler) {
    m_handlers.insert(static_cast<int>(id), std::move(handler));
}

bool CCommandRegistry::Trigger(CommandId id) {
    QAction* action = Action(id);
    if (!action || !action->isEnabled() || !m_handlers.contains(static_cast<int>(id)))
        return false;
    action->trigger();
    return true;
}

void CCommandRegistry::Update(const SCommandState& state) {
    m_state = state;
    for (const SCommand& command : CommandTable()) {
        QAction* action = Action(command.id);
        // A row without an enabling rule is enabled in every state.
        action->setEnabled(!command.enabled || command.enabled(state, command.id));
        // Choosing a checkable action flips its mark at once; this sets the mark back to what the
        // state says.
        if (command.checked)
            action->setChecked(command.checked(state, command.id));
    }
}

void CCommandRegistry::SetKind(CollectibleKind kind) {
    for (const auto& commands : {kNewItemCommands, kViewItemsCommands})
        for (const CommandId id : commands) {
            // With kind value 1, NewBanknote and ViewBanknotes get their table keys back and the
            // other eight commands lose theirs.
            const bool own = id == commands[static_cast<size_t>(kind)];
            Action(id)->setShortcuts(own ? Keys(FindCommand(id)->keys) : QList<QKeySequence>());
        }
}
