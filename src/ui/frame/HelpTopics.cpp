/*
 * Connects help topics with what opens them: commands listed in HelpCommands, and F1 shortcuts set
 * by BindHelpKey or AddHelpKey. BindHelpKey and the command handlers lead to OpenHelpTopic, which
 * looks the page up among the data files before showing it.
 */
#include "ui/frame/HelpTopics.h"

#include "browse/DataFolders.h"
#include "ui/app/UserMessages.h"
#include "ui/dialogs/settings/SettingsPageTable.h"
#include "ui/help/HelpWindow.h"

#include <QCoreApplication>
#include <QShortcut>

#include <array>

std::span<const SHelpCommand> HelpCommands() {
    // Static, because the returned span only points at the array and callers keep references to
    // its topics.
    static const std::array<SHelpCommand, 2> commands{{
        {CommandId::Help, HelpTopic::kMain},
        {CommandId::HotKeys, HelpTopic::kHotKeys},
    }};
    return commands;
}

QStringList AllHelpTopics() {
    QStringList topics;
    for (const SHelpCommand& command : HelpCommands())
        topics << command.topic;
    topics << HelpTopic::kContents << HelpTopic::kFind << HelpTopic::kItems << kSettingsHelpTopic;
    for (const SSettingsPageInfo& page : SettingsPageTable())
        topics << QString::fromLatin1(page.helpTopic);
    return topics;
}

void OpenHelpTopic(QWidget* parent, const QString& topic) {
    const QString page = FindDataFile(QStringLiteral("help/") + topic);
    if (page.isEmpty()) {
        UserMessages::Warn(parent, QCoreApplication::translate(
                                       "HelpTopics", "The help page \"%1\" is not installed.")
                                       .arg(topic));
        return;
    }
    CHelpWindow::For(parent)->ShowPage(page);
}

void AddHelpKey(QWidget& window, std::function<void()> openHelp) {
    // The window owns the shortcut, so the key ends with it.
    auto* key = new QShortcut(QKeySequence::HelpContents, &window);
    QObject::connect(key, &QShortcut::activated, &window, std::move(openHelp));
}

void BindHelpKey(QWidget& window, const QString& topic) {
    // The topic is copied because the caller's string may be gone when F1 is pressed; the window
    // is captured by reference, since the connection ends with it.
    AddHelpKey(window, [&window, topic] { OpenHelpTopic(&window, topic); });
}
