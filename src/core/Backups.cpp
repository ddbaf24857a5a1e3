/*
 * Keeps dated copies of a collection's file and finds them again by file name alone, with no index
 * beside them. KeepPrevious derives the folder from the document's name, copies the file there,
 * then lists the folder and deletes what exceeds the limit. The name built by BackupPath must
 * therefore match BackupPattern, or a copy would be neither listed nor deleted.
 */
#include "core/Backups.h"

#include "core/ColDoc.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>

#include <algorithm>

namespace {

// Used both to write the time into a name and to parse it back; the digits in BackupPattern follow
// the same shape, so the two change together. Hyphens replace colons, which Windows file names
// cannot hold.
const QString kTimeFormat = QStringLiteral("yyyy-MM-dd HH-mm-ss");
constexpr qint64 kCopyChunk = 1 << 20;

QString FolderOf(const QString& collectionName) {
    return Backups::Root() + u'/' + collectionName;
}

// "<name> <date time>.col", or "<name> <date time> (n).col" for a second backup
// within the same second.
QRegularExpression BackupPattern(const QString& collectionName) {
    // The name is escaped so that "Coins (old)" matches literally. Capture 1 is the time, capture
    // 2 the number in brackets, empty for the first backup of a second.
    return QRegularExpression(
        QStringLiteral("^%1 (\\d{4}-\\d\\d-\\d\\d \\d\\d-\\d\\d-\\d\\d)(?: \\((\\d+)\\))?\\.col$")
            .arg(QRegularExpression::escape(collectionName)));
}

QString BackupPath(const QString& folder, const QString& collectionName, const QDateTime& now) {
    const QString stem = collectionName + u' ' + now.toString(kTimeFormat);
    QString path = folder + u'/' + stem + QStringLiteral(".col");
    // Numbering starts at 2: a second backup at 10-00-00 ends in "10-00-00 (2).col", a third in
    // "(3)".
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = folder + u'/' + stem + QStringLiteral(" (%1).col").arg(n);
    return path;
}

// Returns an empty text on success, else the reason. The target appears under its name only at
// commit; an earlier return discards the temporary file.
QString Copy(const QString& from, const QString& to) {
    QFile source(from);
    if (!source.open(QIODevice::ReadOnly))
        return source.errorString();
    QSaveFile target(to);
    if (!target.open(QIODevice::WriteOnly))
        return target.errorString();
    while (!source.atEnd()) {
        const QByteArray chunk = source.read(kCopyChunk);
        // An empty chunk alone is no failure, so the error state decides.
        if (chunk.isEmpty() && source.error() != QFileDevice::NoError)
            return source.errorString();
        if (target.write(chunk) != chunk.size())
            return target.errorString();
    }
    if (!target.commit())
        return target.errorString();
    return {};
}

} // namespace

namespace Backups {

QString Root() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/Vellumark/backups");
}

QString CollectionName(const QString& documentPath) {
    // Only the last suffix is cut: "My.Coins.col" gives "My.Coins", and "...col" gives "..", which
    // the next check turns into "Untitled".
    const QString name = QFileInfo(documentPath).completeBaseName();
    // A name made of dots would lead out of the backup folder.
    if (name.isEmpty() || name.count(u'.') == name.size())
        return QStringLiteral("Untitled");
    return name;
}

COutcome KeepPrevious(const QString& documentPath, int keep, const QDateTime& now) {
    if (keep <= 0 || !QFileInfo(documentPath).isFile())
        return {};
    const QString name = CollectionName(documentPath);
    const QString folder = FolderOf(name);
    const auto failed = [&documentPath](const QString& why) {
        return COutcome::Failure(QStringLiteral("No backup of %1 was kept: %2")
                                     .arg(QDir::toNativeSeparators(documentPath), why));
    };
    if (!QDir().mkpath(folder))
        return failed(
            QStringLiteral("the folder %1 cannot be made.").arg(QDir::toNativeSeparators(folder)));
    // The copy comes before any deletion, so a failed copy leaves the older backups in place.
    if (const QString problem = Copy(documentPath, BackupPath(folder, name, now));
        !problem.isEmpty())
        return failed(problem);
    const std::vector<SBackup> kept = List(name);
    // The list includes the new copy: with keep 3 and three older backups it has four entries, and
    // index 3, the oldest, goes. A failed removal doesn't change the outcome.
    for (size_t i = static_cast<size_t>(keep); i < kept.size(); ++i)
        QFile::remove(kept[i].path);
    return {};
}

std::vector<SBackup> List(const QString& collectionName) {
    const QRegularExpression pattern = BackupPattern(collectionName);
    struct SFound {
        SBackup backup;
        int sequence;
    };
    std::vector<SFound> found;
    const QFileInfoList files = QDir(FolderOf(collectionName)).entryInfoList(QDir::Files);
    for (const QFileInfo& file : files) {
        const QRegularExpressionMatch match = pattern.match(file.fileName());
        if (!match.hasMatch())
            continue;
        SBackup backup;
        backup.path = file.absoluteFilePath();
        backup.time = QDateTime::fromString(match.captured(1), kTimeFormat);
        backup.size = file.size();
        // A file that can't be peeked into is still listed, with items left unset.
        if (const std::optional<SDocPeek> peek = CColDoc::Peek(backup.path))
            backup.items = peek->items;
        found.push_back({std::move(backup), match.captured(2).toInt()});
    }
    // Within the same second the higher number is newer; an unnumbered file has sequence 0 and
    // sorts after "(2)".
    std::sort(found.begin(), found.end(), [](const SFound& a, const SFound& b) {
        return a.backup.time != b.backup.time ? a.backup.time > b.backup.time
                                              : a.sequence > b.sequence;
    });
    std::vector<SBackup> backups;
    for (SFound& entry : found)
        backups.push_back(std::move(entry.backup));
    return backups;
}

QStringList Collections() {
    QStringList names = QDir(Root()).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    // A folder without a single matching file is left out. This runs List, and so Peek on every
    // backup, for each folder.
    names.removeIf([](const QString& name) { return List(name).empty(); });
    return names;
}

} // namespace Backups
