#pragma once

#include "ui/commands/CommandId.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <span>

class QWidget;

// The help's topics that the window opens: pages of data/help. Every caller names
// its topic from here, so the help's tests check the same list.
namespace HelpTopic {
inline const QString kMain = QStringLiteral("Vellumark.htm");
inline const QString kHotKeys = QStringLiteral("hot_keys.htm");
inline const QString kContents = QStringLiteral("contents.htm");
inline const QString kFind = QStringLiteral("tool_find.htm");
// The edit sheets of items and reference entries.
inline const QString kItems = QStringLiteral("items.htm");
} // namespace HelpTopic

// A command of the command table that opens a help topic.
struct SHelpCommand {
    CommandId id;
    const QString& topic;
};
std::span<const SHelpCommand> HelpCommands();

// Every topic the program opens: the help commands', the dialogs' and the contents.
QStringList AllHelpTopics();

// Shows a page of data/help in the help window; a missing page is reported in a
// message box.
void OpenHelpTopic(QWidget* parent, const QString& topic);

// F1 in a window runs what opens its help.
void AddHelpKey(QWidget& window, std::function<void()> openHelp);
// F1 inside the window opens the topic.
void BindHelpKey(QWidget& window, const QString& topic);
