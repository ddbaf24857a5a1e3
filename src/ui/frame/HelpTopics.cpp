#include "ui/frame/HelpTopics.h"

#include "browse/DataFolders.h"

#include <QDesktopServices>
#include <QMessageBox>
#include <QUrl>

void OpenHelpTopic(QWidget* parent, const QString& topic) {
    const QString page = FindDataFile(QStringLiteral("help/") + topic);
    if (page.isEmpty()) {
        QMessageBox::warning(parent, QStringLiteral("Vellumark"),
                             QStringLiteral("The help page \"%1\" is not installed.").arg(topic));
        return;
    }
    QDesktopServices::openUrl(QUrl::fromLocalFile(page));
}
