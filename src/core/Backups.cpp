#include "core/Backups.h"

#include "core/ColDoc.h"
#include "core/PictureFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <set>
#include <utility>

#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString kTimeFormat = QStringLiteral("yyyy-MM-dd HH-mm-ss");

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

std::optional<struct stat> StatOf(const QString& path) {
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return std::nullopt;
    return info;
}

// The same file, or a copy of it that kept its size and modification time.
bool SameFile(const struct stat& a, const struct stat& b) {
    if (a.st_dev == b.st_dev && a.st_ino == b.st_ino)
        return true;
    return a.st_size == b.st_size && a.st_mtim.tv_sec == b.st_mtim.tv_sec &&
           a.st_mtim.tv_nsec == b.st_mtim.tv_nsec;
}

// A copy through a temporary file that keeps the modification time, so that it is
// known as the same file later.
QString Copy(const QString& from, const QString& to) {
    const std::shared_ptr<CPictureFile> source = CPictureFile::Open(from);
    if (!source) {
        QFile unreadable(from);
        unreadable.open(QIODevice::ReadOnly);
        return unreadable.errorString();
    }
    const std::optional<struct stat> info = StatOf(from);
    QSaveFile target(to);
    if (!info || !target.open(QIODevice::WriteOnly))
        return target.errorString();
    if (!source->CopyTo(target.handle(), 0, source->Size()))
        return source->ChangedOnDisk() ? QStringLiteral("the file changed while it was copied.")
                                       : QString::fromLocal8Bit(std::strerror(errno));
    const struct timespec times[2] = {info->st_atim, info->st_mtim};
    ::futimens(target.handle(), times);
    if (!target.commit())
        return target.errorString();
    return {};
}

// A second name of the file: no byte is copied. False when the file system cannot.
bool Link(const QString& from, const QString& to) {
    return ::link(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

void DropBeyondLimits(const std::vector<SBackup>& newestFirst, int keep, qint64 maxBytes) {
    qint64 total = 0;
    for (size_t i = 0; i < newestFirst.size(); ++i) {
        total += newestFirst[i].size;
        const bool tooMany = i >= static_cast<size_t>(keep);
        const bool tooLarge = i > 0 && maxBytes > 0 && total > maxBytes;
        if (tooMany || tooLarge)
            QFile::remove(newestFirst[i].path);
    }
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

COutcome KeepPrevious(const QString& documentPath, int keep, const QDateTime& now,
                      qint64 maxBytes) {
    const std::optional<struct stat> file = StatOf(documentPath);
    if (keep <= 0 || !file || !S_ISREG(file->st_mode))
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
    const std::vector<SBackup> before = List(name);
    if (!before.empty())
        if (const std::optional<struct stat> newest = StatOf(before.front().path);
            newest && SameFile(*newest, *file))
            return {};
    const QString target = BackupPath(folder, name, now);
    if (!Link(documentPath, target))
        if (const QString problem = Copy(documentPath, target); !problem.isEmpty())
            return failed(problem);
    DropBeyondLimits(List(name), keep, maxBytes);
    return {};
}

qint64 SpaceTaken(const QString& collectionName) {
    std::set<std::pair<dev_t, ino_t>> counted;
    qint64 total = 0;
    for (const SBackup& backup : List(collectionName))
        if (const std::optional<struct stat> info = StatOf(backup.path);
            info && counted.insert({info->st_dev, info->st_ino}).second)
            total += static_cast<qint64>(info->st_blocks) * 512;
    return total;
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
