#pragma once

#include <QString>

class QWidget;

// The help's topics that the window opens.
namespace HelpTopic {
inline const QString kMain = QStringLiteral("Vellumark.htm");
inline const QString kHotKeys = QStringLiteral("hot_keys.htm");
inline const QString kFind = QStringLiteral("tool_find.htm");
} // namespace HelpTopic

// Shows a page of data/help; a missing page is reported in a message box.
void OpenHelpTopic(QWidget* parent, const QString& topic);
