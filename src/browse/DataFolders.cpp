#include "browse/DataFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

QStringList CandidateFolders() {
    QStringList folders;
    const QString fromEnvironment = qEnvironmentVariable("VELLUMARK_DATA_DIR");
    if (!fromEnvironment.isEmpty())
        folders << fromEnvironment;
    folders << QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                   QStringLiteral("/Vellumark");
    // Without an application object there is no program folder to ask for.
    if (QCoreApplication::instance()) {
        const QString programFolder = QCoreApplication::applicationDirPath();
        folders << programFolder << programFolder + QStringLiteral("/../share/vellumark");
    }
    folders << QStringLiteral(VELLUMARK_SOURCE_DATA_DIR);
    return folders;
}

} // namespace

QStringList DataFolders() {
    QStringList existing;
    for (const QString& folder : CandidateFolders()) {
        const QFileInfo info(folder);
        if (!info.isDir())
            continue;
        const QString path = QDir::cleanPath(info.absoluteFilePath());
        if (!existing.contains(path))
            existing << path;
    }
    return existing;
}

QString FindDataFile(const QString& relativePath) {
    for (const QString& folder : DataFolders()) {
        const QString path = folder + u'/' + relativePath;
        if (QFileInfo::exists(path))
            return path;
    }
    return {};
}
