/*
 * Finds data files by trying a fixed sequence of folders, so a file in an earlier folder hides one
 * of the same relative path in a later folder. The folder list is built anew at each call, and
 * both the file search and the name listing go through it, so they see folders created while the
 * program runs.
 */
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
        // Cleaning lets the duplicate check compare plain text: "/opt/bin/../share/vellumark"
        // becomes "/opt/share/vellumark". Symbolic links are not resolved.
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

QStringList DataFileNames(const QString& folder, const QString& nameFilter) {
    QStringList names;
    for (const QString& dataFolder : DataFolders()) {
        const QDir dir(dataFolder + u'/' + folder);
        for (const QString& file : dir.entryList({nameFilter}, QDir::Files)) {
            // "Bell.old.wav" gives "Bell"; a name starting with a dot gives an empty text, which
            // has no first letter to upper-case.
            QString name = file.section(u'.', 0, 0);
            if (name.isEmpty())
                continue;
            name[0] = name[0].toUpper();
            // The spelling found first stays, so "bell.wav" in a later folder adds nothing.
            if (!names.contains(name, Qt::CaseInsensitive))
                names << name;
        }
    }
    return names;
}
