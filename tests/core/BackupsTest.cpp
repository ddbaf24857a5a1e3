#include "core/Backups.h"
#include "core/Coin.h"
#include "core/ColDoc.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "FileSizeLimit.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

struct stat StatOf(const QString& path) {
    struct stat info {};
    EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &info), 0) << path.toStdString();
    return info;
}

QByteArray Read(const QString& path) {
    QFile file(path);
    // A failure is only recorded, as a function that returns a value cannot use ASSERT; the result
    // is then empty.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

// The user's data folder is a temporary one, so the backups land there.
class BackupsTest : public ::testing::Test {
protected:
    // The old value is read before the body replaces it. The temporary folders are members, so
    // they already exist when the body asks for their path.
    BackupsTest() : m_dataHome(qgetenv("XDG_DATA_HOME")) {
        qputenv("XDG_DATA_HOME", m_data.path().toUtf8());
        doc.SetKind(CollectibleKind::Coin);
    }
    ~BackupsTest() override { qputenv("XDG_DATA_HOME", m_dataHome); }

    QString DocPath() const { return m_files.filePath(QStringLiteral("Coins.col")); }

    // Saves one more coin, keeping the previous file as the GUI's save does.
    QByteArray SaveVersion(int keep, const QDateTime& when) {
        auto coin = std::make_unique<CCoin>();
        // One more coin with its own number makes each version differ from the one before, so the
        // byte comparisons can tell them apart.
        coin->SetIndex(static_cast<std::uint32_t>(doc.Items().Count() + 1));
        doc.Items().Append(std::move(coin));
        // Must come before the save: it copies the file at DocPath, which SaveToFile then
        // overwrites. On the first call there is no such file, and that still counts as success.
        EXPECT_TRUE(Backups::KeepPrevious(DocPath(), keep, when));
        EXPECT_TRUE(doc.SaveToFile(DocPath()));
        return Read(DocPath());
    }

    static QDateTime At(int minute, int second = 0) {
        return QDateTime(QDate(2024, 5, 1), QTime(14, minute, second));
    }

    CColDoc doc;

private:
    QByteArray m_dataHome;
    QTemporaryDir m_data;
    QTemporaryDir m_files;
};

TEST_F(BackupsTest, EverySaveKeepsThePreviousFileAndTheNewestNRemain) {
    std::vector<QByteArray> versions;
    // Five saves with versions 0 to 4 make four backups, of versions 0 to 3. Keeping three drops
    // version 0.
    for (int i = 0; i < 5; ++i)
        versions.push_back(SaveVersion(3, At(i)));
    const std::vector<SBackup> backups = Backups::List(QStringLiteral("Coins"));
    ASSERT_EQ(backups.size(), 3u) << "the oldest went";
    // The first save had no file before it: the backups hold versions 3, 2 and 1.
    for (size_t i = 0; i < backups.size(); ++i) {
        // The newest comes first. For i = 0 that is version 3, which has 4 coins and was backed up
        // at minute 4, when version 4 replaced it; the time is that of the backup, not of the
        // version's own save.
        EXPECT_EQ(Read(backups[i].path), versions[3 - i]);
        EXPECT_EQ(backups[i].time, At(4 - static_cast<int>(i)));
        EXPECT_EQ(backups[i].items, static_cast<std::uint32_t>(4 - i));
        EXPECT_EQ(backups[i].size, versions[3 - i].size());
    }
    EXPECT_EQ(QFileInfo(backups[0].path).fileName(), "Coins 2024-05-01 14-04-00.col");
    EXPECT_EQ(QFileInfo(backups[0].path).absolutePath(),
              QDir(Backups::Root()).filePath(QStringLiteral("Coins")));
    EXPECT_EQ(Backups::Collections(), QStringList{"Coins"});
}

TEST_F(BackupsTest, TwoSavesInOneSecondKeepBothInOrder) {
    // The first save has nothing to back up, so the two backups come from the second and third,
    // both at minute 1.
    SaveVersion(10, At(0));
    const QByteArray second = SaveVersion(10, At(1));
    SaveVersion(10, At(1));
    const std::vector<SBackup> backups = Backups::List(QStringLiteral("Coins"));
    ASSERT_EQ(backups.size(), 2u);
    // The numbered name is the later backup and has to be listed first. Names alone would not give
    // that order, as a space sorts before a dot.
    EXPECT_EQ(QFileInfo(backups[0].path).fileName(), "Coins 2024-05-01 14-01-00 (2).col");
    EXPECT_EQ(Read(backups[0].path), second);
}

TEST_F(BackupsTest, ARestoredBackupHoldsTheSameCollection) {
    SaveVersion(10, At(0));
    // Read now, because the next save overwrites this file and leaves its contents only in the
    // backup.
    const QByteArray first = Read(DocPath());
    SaveVersion(10, At(1));
    CColDoc restored;
    ASSERT_TRUE(restored.LoadFromFile(Backups::List(QStringLiteral("Coins")).front().path));
    QTemporaryDir dir;
    ASSERT_TRUE(restored.SaveToFile(dir.filePath(QStringLiteral("again.col"))));
    // Equal bytes after loading and saving again show that the backup is a complete document and
    // not merely a file of the right name.
    EXPECT_EQ(Read(dir.filePath(QStringLiteral("again.col"))), first);
}

TEST_F(BackupsTest, NothingIsKeptWhenOffOrWithoutAFileAndAFailureIsSaid) {
    // A count of 0 turns backups off: the second save does replace a file, yet none is listed.
    SaveVersion(0, At(0));
    SaveVersion(0, At(1));
    EXPECT_TRUE(Backups::List(QStringLiteral("Coins")).empty());

    // A file where the folder should be: the backup fails with its reason.
    QDir().mkpath(Backups::Root());
    QFile blocker(QDir(Backups::Root()).filePath(QStringLiteral("Coins")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // The folder for this collection cannot be made while a plain file has its name. The outcome
    // is false and carries the message to show.
    const COutcome failed = Backups::KeepPrevious(DocPath(), 10, At(2));
    EXPECT_FALSE(failed);
    EXPECT_TRUE(failed.Message().startsWith("No backup of ")) << failed.Message().toStdString();
    EXPECT_TRUE(doc.SaveToFile(DocPath())) << "the save itself is not stopped";
}

TEST_F(BackupsTest, OnTheSameFileSystemTheReplacedFileItselfBecomesTheBackup) {
    SaveVersion(10, At(0));
    const struct stat before = StatOf(DocPath());
    const QByteArray first = Read(DocPath());
    SaveVersion(10, At(1));
    const std::vector<SBackup> backups = Backups::List(QStringLiteral("Coins"));
    ASSERT_EQ(backups.size(), 1u);
    const struct stat backup = StatOf(backups[0].path);
    EXPECT_EQ(backup.st_ino, before.st_ino) << "a link, no copy";
    EXPECT_EQ(backup.st_nlink, 1u) << "the save renamed a new file over the collection";
    EXPECT_EQ(Read(backups[0].path), first);
    EXPECT_EQ(Backups::SpaceTaken(QStringLiteral("Coins")),
              static_cast<qint64>(backup.st_blocks) * 512);
}

TEST_F(BackupsTest, OnAnotherFileSystemTheBackupIsACopy) {
    QTemporaryDir otherDisk(QStringLiteral("/dev/shm/backups-XXXXXX"));
    if (!otherDisk.isValid() ||
        StatOf(otherDisk.path()).st_dev == StatOf(QFileInfo(DocPath()).absolutePath()).st_dev)
        GTEST_SKIP() << "no tmpfs at /dev/shm apart from the temporary folder";
    qputenv("XDG_DATA_HOME", otherDisk.path().toUtf8());
    SaveVersion(10, At(0));
    const QByteArray first = Read(DocPath());
    SaveVersion(10, At(1));
    const std::vector<SBackup> backups = Backups::List(QStringLiteral("Coins"));
    ASSERT_EQ(backups.size(), 1u);
    EXPECT_EQ(Read(backups[0].path), first);
    EXPECT_NE(StatOf(backups[0].path).st_dev, StatOf(DocPath()).st_dev);
    // The copy keeps the time of the file: the same file is not kept twice.
    ASSERT_TRUE(Backups::KeepPrevious(DocPath(), 10, At(2)));
    ASSERT_TRUE(Backups::KeepPrevious(DocPath(), 10, At(3)));
    EXPECT_EQ(Backups::List(QStringLiteral("Coins")).size(), 2u);
}

TEST_F(BackupsTest, AFileUnchangedSinceItsNewestBackupAddsNone) {
    SaveVersion(10, At(0));
    ASSERT_TRUE(Backups::KeepPrevious(DocPath(), 10, At(1)));
    ASSERT_TRUE(Backups::KeepPrevious(DocPath(), 10, At(2)));
    const std::vector<SBackup> backups = Backups::List(QStringLiteral("Coins"));
    ASSERT_EQ(backups.size(), 1u);
    EXPECT_EQ(backups[0].time, At(1));
}

TEST_F(BackupsTest, TheSizeCapDropsTheOldestButKeepsTheNewest) {
    std::vector<QByteArray> versions;
    for (int i = 0; i < 6; ++i) {
        auto coin = std::make_unique<CCoin>();
        coin->SetComments(QString(4000, QChar(u'a' + i)));
        doc.Items().Append(std::move(coin));
        EXPECT_TRUE(Backups::KeepPrevious(DocPath(), 10, At(i), 10000));
        EXPECT_TRUE(doc.SaveToFile(DocPath()));
        versions.push_back(Read(DocPath()));
    }
    // Files of about 4, 8, 12, 16 and 20 kB were kept in turn: at most 10 kB stay,
    // and the newest even when it alone is larger.
    const std::vector<SBackup> backups = Backups::List(QStringLiteral("Coins"));
    ASSERT_EQ(backups.size(), 1u);
    EXPECT_EQ(Read(backups[0].path), versions[4]);

    doc.Items().Clear();
    for (int i = 6; i < 9; ++i) {
        EXPECT_TRUE(Backups::KeepPrevious(DocPath(), 10, At(i), 10000));
        EXPECT_TRUE(doc.SaveToFile(DocPath()));
        auto coin = std::make_unique<CCoin>();
        coin->SetComments(QString(1000, u'x'));
        doc.Items().Append(std::move(coin));
    }
    qint64 total = 0;
    for (const SBackup& backup : Backups::List(QStringLiteral("Coins")))
        total += backup.size;
    EXPECT_LE(total, 10000);
    EXPECT_EQ(Backups::List(QStringLiteral("Coins")).size(), 2u) << "the small ones stay";
}

TEST_F(BackupsTest, ASaveThatFailsLeavesTheFileAndItsBackups) {
    SaveVersion(10, At(0));
    SaveVersion(10, At(1));
    const QByteArray kept = Read(DocPath());
    for (int i = 0; i < 100; ++i) {
        auto coin = std::make_unique<CCoin>();
        coin->SetComments(QString(100, u'x'));
        doc.Items().Append(std::move(coin));
    }
    ASSERT_TRUE(Backups::KeepPrevious(DocPath(), 10, At(2)));
    const std::vector<SBackup> before = Backups::List(QStringLiteral("Coins"));
    {
        const CFileSizeLimit diskFull(static_cast<rlim_t>(kept.size() + 100));
        EXPECT_FALSE(doc.SaveToFile(DocPath()));
    }
    EXPECT_EQ(Read(DocPath()), kept);
    const std::vector<SBackup> after = Backups::List(QStringLiteral("Coins"));
    ASSERT_EQ(after.size(), before.size());
    for (size_t i = 0; i < after.size(); ++i)
        EXPECT_EQ(Read(after[i].path), Read(before[i].path));
    EXPECT_EQ(Read(after[0].path), kept) << "the newest backup is the file as it stays";
}

TEST(BackupNames, ANameOfDotsStaysInsideTheBackupFolder) {
    EXPECT_EQ(Backups::CollectionName(QStringLiteral("/a/Coins.col")), "Coins");
    EXPECT_EQ(Backups::CollectionName(QStringLiteral("/a/my.coins.col")), "my.coins");
    // Only the last suffix is removed, which leaves ".." here. As a folder name that would lead
    // out of the backup folder to its parent, so a fixed name takes its place.
    EXPECT_EQ(Backups::CollectionName(QStringLiteral("/a/...col")), "Untitled");
}

} // namespace
