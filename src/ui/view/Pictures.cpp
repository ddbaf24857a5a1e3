/*
 * Finds icons by name and keeps them for the whole run. A missing file is kept too, as a null
 * icon, so it is searched for only once.
 */
#include "ui/view/Pictures.h"

#include "browse/DataFolders.h"

#include <QHash>

QIcon DataIcon(const QString& name) {
    if (name.isEmpty())
        return {};
    // Each file is parsed once per run.
    static QHash<QString, QIcon> icons;
    const QString& key = name;
    auto it = icons.constFind(key);
    if (it == icons.constEnd()) {
        const QString path = FindDataFile(QStringLiteral("icons/") + key + QStringLiteral(".svg"));
        it = icons.insert(key, path.isEmpty() ? QIcon() : QIcon(path));
    }
    return *it;
}
