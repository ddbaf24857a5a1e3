#pragma once

#include "core/Outcome.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

// One kept copy of a collection's file.
struct SBackup {
    QString path;
    // When it was kept; its file holds the collection as it was before that save.
    QDateTime time;
    qint64 size = 0;
    // Items stored in it, when it is readable that far.
    std::optional<std::uint32_t> items;
};

// The copies of a collection's file kept before each save: a folder per collection
// name under the user's data folder, "<name> <date time>.col" in it.
namespace Backups {

// The folder holding one folder per collection name.
QString Root();
// The name a collection file's backups go under: its name without ".col".
QString CollectionName(const QString& documentPath);
// Keeps the file at the path, when there is one and it is not the newest backup
// already: a hard link to it when the backup folder is on the same file system,
// else a copy through a temporary file. Then deletes all but the newest `keep`,
// and the oldest while the backups take more than maxBytes (0: no such cap); the
// newest stays. Keeping 0 does nothing.
COutcome KeepPrevious(const QString& documentPath, int keep,
                      const QDateTime& now = QDateTime::currentDateTime(), qint64 maxBytes = 0);
// The space the backups of a collection name take on disk; a backup that is also
// the collection's file (a link to it) is counted, once.
qint64 SpaceTaken(const QString& collectionName);
// The backups of a collection name, newest first.
std::vector<SBackup> List(const QString& collectionName);
// The collection names that have backups, in alphabetical order.
QStringList Collections();

} // namespace Backups
