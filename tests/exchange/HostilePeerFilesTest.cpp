#include "ExchangeTestSupport.h"

#include "exchange/FileImport.h"
#include "exchange/ImportTable.h"
#include "exchange/OpenNumismatReader.h"
#include "exchange/TellicoReader.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>

#include <sqlite3.h>

#include <gtest/gtest.h>

#include <cstring>
#include <optional>

using namespace ExchangeTest;
using namespace Qt::StringLiterals;

namespace {

// Bytes that the import takes for a PNG picture: its magic number, then filler.
QByteArray PngBytes(qsizetype size) {
    QByteArray bytes("\x89PNG\r\n\x1a\n", 8);
    bytes.append(size - bytes.size(), 'x');
    return bytes;
}

// The SHA-1 of every file in a folder, by name: what a reader must leave as it was.
QMap<QString, QByteArray> FolderState(const QString& folder) {
    QMap<QString, QByteArray> state;
    for (const QString& name : QDir(folder).entryList(QDir::Files))
        state[name] = QCryptographicHash::hash(ReadBytes(QDir(folder).filePath(name)),
                                               QCryptographicHash::Sha1);
    return state;
}

// An OpenNumismat collection made in the test, as small as the reader takes.
class COpenNumismatFile {
public:
    // photosKey: the declaration of the photos table's id ("INTEGER PRIMARY KEY", or
    // "INTEGER" for a table without an index on it).
    explicit COpenNumismatFile(const QString& path, const char* photosKey = "INTEGER PRIMARY KEY")
        : m_path(path) {
        EXPECT_EQ(sqlite3_open(QFile::encodeName(path).constData(), &m_db), SQLITE_OK);
        Exec("CREATE TABLE settings (title CHAR NOT NULL UNIQUE, value CHAR);"
             "INSERT INTO settings VALUES ('Version','10'), ('Type','OpenNumismat');"
             "CREATE TABLE coins (id INTEGER PRIMARY KEY, title TEXT, value NUMERIC,"
             " obverseimg INTEGER, reverseimg INTEGER);");
        Exec(QByteArray("CREATE TABLE photos (id ") + photosKey + ", image BLOB);");
    }
    ~COpenNumismatFile() { Close(); }

    void Exec(const QByteArray& sql) {
        char* error = nullptr;
        EXPECT_EQ(sqlite3_exec(m_db, sql.constData(), nullptr, nullptr, &error), SQLITE_OK)
            << (error ? error : "");
        sqlite3_free(error);
    }
    void AddPhoto(int id, const QByteArray& bytes) {
        sqlite3_stmt* insert = nullptr;
        ASSERT_EQ(sqlite3_prepare_v2(m_db, "INSERT INTO photos (id, image) VALUES (?, ?)", -1,
                                     &insert, nullptr),
                  SQLITE_OK);
        sqlite3_bind_int(insert, 1, id);
        sqlite3_bind_blob(insert, 2, bytes.constData(), static_cast<int>(bytes.size()),
                          SQLITE_TRANSIENT);
        EXPECT_EQ(sqlite3_step(insert), SQLITE_DONE);
        sqlite3_finalize(insert);
    }
    // Coins 1 to count, each showing the photos given (0: none).
    void AddCoins(int first, int count, int obverse, int reverse) {
        Exec("BEGIN");
        for (int id = first; id < first + count; ++id)
            Exec(QStringLiteral("INSERT INTO coins VALUES (%1, 'Coin %1', %1, %2, %3)")
                     .arg(id)
                     .arg(obverse ? QString::number(obverse) : u"NULL"_s)
                     .arg(reverse ? QString::number(reverse) : u"NULL"_s)
                     .toUtf8());
        Exec("COMMIT");
    }
    int RootPage(const char* table) {
        sqlite3_stmt* query = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(m_db, "SELECT rootpage FROM sqlite_master WHERE name = ?", -1,
                                     &query, nullptr),
                  SQLITE_OK);
        sqlite3_bind_text(query, 1, table, -1, SQLITE_STATIC);
        const int page = sqlite3_step(query) == SQLITE_ROW ? sqlite3_column_int(query, 0) : 0;
        sqlite3_finalize(query);
        return page;
    }
    void Close() {
        sqlite3_close(m_db);
        m_db = nullptr;
    }

private:
    QString m_path;
    sqlite3* m_db = nullptr;
};

class HostilePeerFilesTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }

    QString Path(const QString& name) const { return m_dir.filePath(name); }

    QTemporaryDir m_dir;
};

} // namespace

// A damaged page where the pictures are kept ends the read with SQLite's reason, at
// once, with nothing read and the file as it was.
TEST_F(HostilePeerFilesTest, ADamagedOpenNumismatFileEndsTheReadWithItsReason) {
    const QString path = Path(u"damaged.db"_s);
    int photosPage = 0;
    {
        COpenNumismatFile file(path);
        file.Exec("BEGIN");
        for (int id = 1; id <= 40; ++id)
            file.AddPhoto(id, PngBytes(3000));
        file.Exec("COMMIT");
        file.AddCoins(1, 40, 1, 2);
        photosPage = file.RootPage("photos");
    }
    ASSERT_GT(photosPage, 1);
    QByteArray bytes = ReadBytes(path);
    const qsizetype pageSize = 4096;
    // The page's kind, and the cells it points at, made nonsense.
    bytes.replace((photosPage - 1) * pageSize, 64, QByteArray(64, '\xEE'));
    WriteBytes(path, bytes);
    const auto before = FolderState(m_dir.path());

    CImportTable table;
    const COutcome read = OpenNumismatReader::Read(path, table);
    EXPECT_FALSE(read);
    EXPECT_EQ(read.Message(), u"The OpenNumismat collection cannot be read: database disk image "
                              u"is malformed."_s);
    EXPECT_EQ(table.RowCount(), 0);
    EXPECT_EQ(FolderState(m_dir.path()), before);
}

// Every coin that names the same picture shares one copy of its bytes, in both
// readers; the pictures come in one pass also from a photos table without an index.
TEST_F(HostilePeerFilesTest, APictureManyItemsNameIsKeptOnce) {
    for (const char* key : {"INTEGER PRIMARY KEY", "INTEGER"}) {
        SCOPED_TRACE(key);
        const QString path = Path(QString::fromLatin1(key).replace(u' ', u'-') + u".db"_s);
        {
            COpenNumismatFile file(path, key);
            file.AddPhoto(1, PngBytes(200 * 1024));
            file.AddPhoto(2, PngBytes(100));
            // A second row of the same id in the table without a key: the first counts.
            if (std::strcmp(key, "INTEGER") == 0)
                file.AddPhoto(2, PngBytes(50));
            file.AddCoins(1, 300, 1, 2);
            file.AddCoins(301, 1, 9, 0);
        }
        CImportTable table;
        ASSERT_TRUE(OpenNumismatReader::Read(path, table));
        ASSERT_EQ(table.RowCount(), 301);
        const QByteArray& first = table.Pictures(0)[0].GetBytes();
        for (int row = 0; row < 300; ++row) {
            ASSERT_EQ(table.Pictures(row).size(), 2);
            EXPECT_EQ(table.Pictures(row)[0].GetBytes().constData(), first.constData());
            EXPECT_EQ(table.Pictures(row)[1].GetBytes().size(), 100);
        }
        EXPECT_TRUE(table.Pictures(300).isEmpty());
        EXPECT_EQ(table.Notes(),
                  QStringList{u"Coin 301 (Coin 301): the picture Obverse was not imported: photo 9 "
                              u"is not in the file."_s});
        // As the collection keeps them, every coin its own copy.
        EXPECT_EQ(FileImport::PictureBytes(table), 300 * (200 * 1024 + 100));
    }

    const QByteArray picture = PngBytes(50 * 1024).toBase64();
    QByteArray xml = "<?xml version=\"1.0\"?><tellico syntaxVersion=\"11\"><collection "
                     "type=\"8\"><fields><field name=\"title\" type=\"1\" title=\"Title\"/>"
                     "<field name=\"obverse\" type=\"10\" title=\"Obverse\"/></fields>";
    for (int id = 1; id <= 200; ++id)
        xml += "<entry id=\"" + QByteArray::number(id) +
               "\"><title>Coin</title>"
               "<obverse>same.png</obverse></entry>";
    xml += "<images><image id=\"same.png\" format=\"PNG\">" + picture +
           "</image></images></collection></tellico>";
    CImportTable tellico;
    CollectibleKind kind = CollectibleKind::Stamp;
    ASSERT_TRUE(TellicoReader::ReadXml(xml, {}, tellico, kind));
    ASSERT_EQ(tellico.RowCount(), 200);
    for (int row = 0; row < 200; ++row) {
        ASSERT_EQ(tellico.Pictures(row).size(), 1);
        EXPECT_EQ(tellico.Pictures(row)[0].GetBytes().constData(),
                  tellico.Pictures(0)[0].GetBytes().constData());
    }
}

// A collection that would not fit on the disk is refused before any item is made,
// saying how large it would grow.
TEST_F(HostilePeerFilesTest, AnImportThatWouldNotFitOnTheDiskIsRefused) {
    CImportTable table;
    table.AddColumn({u"title"_s, {}, {}, false});
    const CItemImage shared(u"Obverse"_s, ImageType::Png, PngBytes(1000 * 1000));
    for (int row = 0; row < 3000; ++row) {
        table.AddRow();
        table.AddPicture(row, shared);
    }
    EXPECT_TRUE(FileImport::CheckRoom(table, 4'000'000'000));
    const COutcome refused = FileImport::CheckRoom(table, 1'500'000'000);
    EXPECT_FALSE(refused);
    const QLocale locale;
    EXPECT_EQ(
        refused.Message(),
        u"The file is not imported: with its pictures, one copy for every item that shows "
        u"them, the collection would grow by about %1, more than the %2 free on the disk."_s.arg(
            locale.formattedDataSize(3'000'000'000), locale.formattedDataSize(1'500'000'000)));
}

// OpenNumismat still open with its changes in the write-ahead log: they arrive, and
// neither the collection nor its log is written.
TEST_F(HostilePeerFilesTest, AnOpenNumismatFileWithALiveLogIsReadWithTheLog) {
    const QString path = Path(u"open.db"_s);
    COpenNumismatFile file(path);
    file.Exec("PRAGMA journal_mode=WAL; PRAGMA wal_autocheckpoint=0;");
    file.AddPhoto(1, PngBytes(100));
    file.AddCoins(1, 3, 1, 0);
    file.Exec("PRAGMA wal_checkpoint(TRUNCATE);");
    // What only the log holds: four more coins and a changed value.
    file.AddCoins(4, 4, 1, 0);
    file.Exec("UPDATE coins SET value = 99 WHERE id = 2;");
    ASSERT_GT(QFileInfo(path + u"-wal"_s).size(), 0);
    const auto before = FolderState(m_dir.path());

    CImportTable table;
    ASSERT_TRUE(OpenNumismatReader::Read(path, table));
    ASSERT_EQ(table.RowCount(), 7);
    int value = -1;
    for (int c = 0; c < table.ColumnCount(); ++c)
        if (table.Columns()[c].name == u"value"_s)
            value = c;
    ASSERT_GE(value, 0);
    EXPECT_EQ(table.Cell(1, value), u"99"_s);
    EXPECT_EQ(table.Cell(6, value), u"7"_s);
    EXPECT_EQ(table.Pictures(6).size(), 1);
    EXPECT_EQ(FolderState(m_dir.path()), before);

    // Without a place for the copy the file is refused as in use, untouched.
    const std::optional<QByteArray> temp =
        qEnvironmentVariableIsSet("TMPDIR") ? std::optional(qgetenv("TMPDIR")) : std::nullopt;
    // A file where the temporary folder should be: nothing can be made in it.
    WriteBytes(Path(u"not a folder"_s), "x");
    const auto beforeRefusal = FolderState(m_dir.path());
    qputenv("TMPDIR", QFile::encodeName(Path(u"not a folder"_s)));
    CImportTable refused;
    const COutcome read = OpenNumismatReader::Read(path, refused);
    if (temp)
        qputenv("TMPDIR", *temp);
    else
        qunsetenv("TMPDIR");
    EXPECT_FALSE(read);
    EXPECT_EQ(read.Message(),
              u"The file cannot be opened: OpenNumismat is using the collection, or was not "
              u"closed properly: its changes are still in the file open.db-wal. Open and close "
              u"the collection in OpenNumismat, then import again."_s);
    EXPECT_EQ(refused.RowCount(), 0);
    EXPECT_EQ(FolderState(m_dir.path()), beforeRefusal);
}
