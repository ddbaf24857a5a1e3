#include "ExchangeTestSupport.h"

#include "exchange/ImportTable.h"
#include "exchange/OpenNumismatReader.h"
#include "exchange/TellicoReader.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>

#include <sqlite3.h>

#include <gtest/gtest.h>

using namespace ExchangeTest;
using namespace Qt::StringLiterals;

namespace {

// The cell of a row in the column of that name.
QString Cell(const CImportTable& table, int row, const QString& column) {
    for (int c = 0; c < table.ColumnCount(); ++c)
        if (table.Columns()[c].name == column)
            return table.Cell(row, c).toString();
    // A missing column fails the test by name and returns an empty string. The test goes on, so
    // several wrong columns show up in one run.
    ADD_FAILURE() << "no column " << column.toStdString();
    return {};
}

// Follows the order of the row's pictures, so comparing the titles also checks which picture comes
// first.
QStringList PictureTitles(const CImportTable& table, int row) {
    QStringList titles;
    for (const CItemImage& picture : table.Pictures(row))
        titles << picture.GetTitle();
    return titles;
}

// Serves as a fingerprint of the file's content, to prove that a read changed nothing.
QByteArray Sha1(const QString& path) {
    return QCryptographicHash::hash(ReadBytes(path), QCryptographicHash::Sha1);
}

// QTemporaryDir deletes its folder when the fixture is destroyed, so altered copies do not outlive
// the test and the fixtures stay untouched.
class PeerReadersTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }

    // A copy of a fixture cut to its first bytes.
    QString Truncated(const char* fixture, qsizetype bytes) {
        // The copy keeps the fixture's file name. Cutting the same fixture twice in one test would
        // overwrite the first copy.
        const QString path = m_dir.filePath(QFileInfo(QString::fromLatin1(fixture)).fileName());
        WriteBytes(path, ReadBytes(TestDataPath(fixture)).left(bytes));
        return path;
    }

    QTemporaryDir m_dir;
};

} // namespace

// Files that Tellico 3.4.6 saved itself.
TEST_F(PeerReadersTest, ReadsTellicoCollectionsOfTheThreeKinds) {
    // Pictures are compared for the first row alone, while the kind and the row count cover the
    // whole file.
    struct SCase {
        const char* file;
        CollectibleKind kind;
        int rows;
        QStringList firstPictures;
    };
    const SCase cases[] = {
        {"tellico/coins.tc", CollectibleKind::Coin, 3, {u"Obverse"_s, u"Reverse"_s}},
        {"tellico/stamps.tc", CollectibleKind::Stamp, 2, {u"Image"_s}},
        {"tellico/books.tc", CollectibleKind::Book, 2, {u"Front Cover"_s}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.file);
        CImportTable table;
        // Starts as a kind that none of the cases expects, so the check below passes only if the
        // reader sets it.
        CollectibleKind kind = CollectibleKind::Banknote;
        ASSERT_TRUE(TellicoReader::Read(TestDataPath(c.file), table, kind));
        EXPECT_EQ(kind, c.kind);
        EXPECT_EQ(table.RowCount(), c.rows);
        EXPECT_EQ(PictureTitles(table, 0), c.firstPictures);
        for (const CItemImage& picture : table.Pictures(0))
            EXPECT_TRUE(picture.Validate());
        EXPECT_TRUE(table.Notes().isEmpty()) << table.Notes().join(u'\n').toStdString();
    }
}

TEST_F(PeerReadersTest, TellicoValuesAsTheNoteDescribesThem) {
    CImportTable table;
    CollectibleKind kind = CollectibleKind::Coin;
    ASSERT_TRUE(TellicoReader::Read(TestDataPath("tellico/coins.tc"), table, kind));
    // The first of several years; the unit words of the denomination as the currency.
    EXPECT_EQ(Cell(table, 0, u"year"_s), u"1998"_s);
    // The reader makes this column itself: the denomination "5 Cents" yields Cents here.
    EXPECT_EQ(Cell(table, 0, u"currency"_s), u"Cents"_s);
    EXPECT_EQ(Cell(table, 1, u"year"_s), u"-44"_s);
    EXPECT_EQ(Cell(table, 1, u"currency"_s), u"Denarius"_s);
    // Line breaks are still plain LF at this stage. They become CR LF when the item is built.
    EXPECT_EQ(Cell(table, 0, u"comments"_s), u"Bought at the fair\nwith a scratch"_s);
    EXPECT_EQ(Cell(table, 0, u"gift"_s), u"true"_s);
    // The unit stays in the text. Turning "5 g" into the number 5 is left to the import that
    // follows.
    EXPECT_EQ(Cell(table, 0, u"weight"_s), u"5 g"_s);
    EXPECT_EQ(Cell(table, 0, u"cdate"_s), u"2026-12-15"_s);
    // Fields the import has no place for go into the comments under their titles.
    for (const CImportTable::SColumn& column : table.Columns())
        EXPECT_TRUE(column.toComments) << column.name.toStdString();
    EXPECT_EQ(table.Columns()[9].Title(), u"Grading Service"_s);
}

TEST_F(PeerReadersTest, TellicoPicturesThatAreMissingAreReportedAndTheEntriesKept) {
    struct SCase {
        const char* file;
        int notes;
    };
    // The archive without its images/, and the bare XML Tellico exports.
    const SCase cases[] = {{"tellico/coins-without-pictures.tc", 3}, {"tellico/coins-bare.xml", 3}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.file);
        CImportTable table;
        CollectibleKind kind = CollectibleKind::Coin;
        ASSERT_TRUE(TellicoReader::Read(TestDataPath(c.file), table, kind));
        EXPECT_EQ(table.RowCount(), 3);
        EXPECT_TRUE(table.Pictures(0).isEmpty());
        // Three notes in both cases: each picture that is not found is reported for its entry, and
        // none of them makes the read fail.
        ASSERT_EQ(table.Notes().size(), c.notes);
        // The note names the entry by its number counted from one and by its title, so the user
        // can find it.
        EXPECT_TRUE(
            table.Notes()[0].startsWith(u"Entry 1 (1998; 1999D Jefferson Nickel 5 Cents)"_s))
            << table.Notes()[0].toStdString();
    }
}

// Pictures carried in the XML, hand-made files and the kinds that are refused.
TEST_F(PeerReadersTest, TellicoXmlInItsOtherForms) {
    const QByteArray png = ReadBytes(TestDataPath("images/tiny.png"));
    const QByteArray base64 = png.toBase64();
    // One document holds several oddities: text before the XML declaration, a control character
    // that XML forbids, one picture referred to by its id and one written in place as a data URI.
    const QByteArray xml =
        "junk before the declaration\n<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<tellico xmlns=\"http://periapsis.org/tellico/\" syntaxVersion=\"11\">"
        "<collection title=\"C\" type=\"8\"><fields><field name=\"_default\"/></fields>"
        "<entry id=\"0\"><denomination>2\x01</denomination><obverse>a.png</obverse>"
        "<reverse>data:image/png;base64," +
        base64 +
        "</reverse></entry>"
        "<images><image id=\"a.png\" format=\"PNG\">" +
        base64 +
        "</image></images>"
        "</collection></tellico>";
    CImportTable table;
    // Starts as Book so that the result Coin must come from the collection's type in the XML.
    CollectibleKind kind = CollectibleKind::Book;
    ASSERT_TRUE(TellicoReader::ReadXml(xml, {}, table, kind));
    EXPECT_EQ(kind, CollectibleKind::Coin);
    // The control character is dropped and the rest of the value survives. Left in place, it would
    // make a strict XML parser stop.
    EXPECT_EQ(Cell(table, 0, u"denomination"_s), u"2"_s);
    // The obverse is found through the id under images, which stands after the entry. References
    // can therefore be resolved only once the whole document has been read.
    ASSERT_EQ(table.Pictures(0).size(), 2);
    EXPECT_EQ(table.Pictures(0)[0].GetBytes(), png);
    EXPECT_EQ(table.Pictures(0)[1].GetType(), ImageType::Png);

    struct SRefused {
        const char* name;
        QByteArray xml;
        const char* message;
    };
    const SRefused refused[] = {
        {"a video collection", "<tellico><collection type=\"3\"><fields/></collection></tellico>",
         "The Tellico file holds a video collection; Vellumark imports coin, stamp and book "
         "collections."},
        {"another program's XML", "<Collection><Coin/></Collection>",
         "The file is not a Tellico collection."},
        {"broken XML", "<tellico><collection type=\"8\">", nullptr},
    };
    for (const SRefused& r : refused) {
        SCOPED_TRACE(r.name);
        CImportTable none;
        const COutcome read = TellicoReader::ReadXml(r.xml, {}, none, kind);
        EXPECT_FALSE(read);
        if (r.message) {
            EXPECT_EQ(read.Message(), QString::fromUtf8(r.message));
        }
        // Columns must not be added before the file is accepted, or a refused one would leave a
        // half-filled table behind.
        EXPECT_EQ(none.ColumnCount(), 0);
    }
}

TEST_F(PeerReadersTest, ADamagedTellicoArchiveIsRefused) {
    // A ZIP archive keeps its directory at the end, so a file cut after 1200 bytes has lost it.
    const QString cut = Truncated("tellico/coins.tc", 1200);
    QByteArray flipped = ReadBytes(TestDataPath("tellico/coins.tc"));
    // A byte inside the compressed tellico.xml: its checksum no longer matches.
    flipped[100] = static_cast<char>(flipped[100] ^ 0x55);
    const QString damaged = m_dir.filePath(u"damaged.tc"_s);
    WriteBytes(damaged, flipped);
    // Both kinds of damage must give the same opening words, whether the archive cannot be opened
    // or its content fails the checksum.
    for (const QString& path : {cut, damaged}) {
        SCOPED_TRACE(path.toStdString());
        CImportTable table;
        CollectibleKind kind = CollectibleKind::Coin;
        const COutcome read = TellicoReader::Read(path, table, kind);
        EXPECT_FALSE(read);
        EXPECT_TRUE(read.Message().startsWith(u"The Tellico file cannot be read"_s))
            << read.Message().toStdString();
        EXPECT_EQ(table.RowCount(), 0);
    }
}

TEST_F(PeerReadersTest, ReadsOpenNumismatCollectionsOfTwoSchemaVersions) {
    CImportTable v10;
    ASSERT_TRUE(OpenNumismatReader::Read(TestDataPath("opennumismat/schema-10.db"), v10));
    ASSERT_EQ(v10.RowCount(), 3);
    EXPECT_EQ(Cell(v10, 0, u"mint"_s), u"Denver, D"_s);
    EXPECT_EQ(Cell(v10, 0, u"totalpayprice"_s), u"1.45"_s);
    EXPECT_EQ(Cell(v10, 0, u"saller"_s), u"Coin shop, Berlin"_s);
    EXPECT_EQ(Cell(v10, 0, u"storage"_s), u"Album 1, 12"_s);
    // The catalogue price of the grade (XF), else the highest one given.
    EXPECT_EQ(Cell(v10, 0, u"price1-4"_s), u"0.35"_s);
    EXPECT_EQ(Cell(v10, 1, u"price1-4"_s), u"75"_s);
    EXPECT_EQ(Cell(v10, 1, u"year"_s), u"-44"_s);
    EXPECT_EQ(Cell(v10, 1, u"weight"_s), u"3.9 g"_s);
    EXPECT_EQ(Cell(v10, 1, u"diameter"_s), u"18"_s);
    EXPECT_EQ(Cell(v10, 1, u"material"_s), u"Silver, 900"_s);
    EXPECT_EQ(Cell(v10, 1, u"totalpayprice"_s), u"80"_s);
    EXPECT_EQ(Cell(v10, 2, u"year"_s), u"1780"_s);
    EXPECT_EQ(Cell(v10, 2, u"status"_s), u"wish"_s);
    // Lossy WebP pictures become JPEG; a reference to a photo that is not there is
    // reported.
    ASSERT_EQ(PictureTitles(v10, 0), QStringList({u"Obverse"_s, u"Reverse"_s}));
    EXPECT_EQ(v10.Pictures(0)[0].GetType(), ImageType::Jpg);
    EXPECT_TRUE(v10.Pictures(0)[0].Validate());
    EXPECT_TRUE(v10.Pictures(1).isEmpty());
    EXPECT_EQ(v10.Notes(), QStringList({u"Coin 2 (Denarius): the picture Photo 1 was not "
                                        u"imported: photo 7 is not in the file."_s,
                                        u"2 WebP pictures were converted to JPEG (lossy "
                                        u"ones) or PNG (lossless ones), which Vellumark "
                                        u"keeps."_s}));

    CImportTable v7;
    ASSERT_TRUE(OpenNumismatReader::Read(TestDataPath("opennumismat/schema-7.db"), v7));
    ASSERT_EQ(v7.RowCount(), 2);
    EXPECT_EQ(Cell(v7, 0, u"title"_s), u"2 Mark 1951"_s);
    EXPECT_EQ(Cell(v7, 0, u"totalpayprice"_s), u"3.5"_s);
    // UTC without its mark before 2023.
    EXPECT_EQ(Cell(v7, 0, u"createdat"_s), u"2019-03-02T09:30:00.000Z"_s);
    EXPECT_EQ(Cell(v7, 0, u"subject"_s), u"Eagle"_s);
    EXPECT_EQ(v7.Pictures(0)[0].GetType(), ImageType::Jpg);
    EXPECT_TRUE(v7.Notes().isEmpty());
}

TEST_F(PeerReadersTest, OpenNumismatFilesItCannotReadAreRefusedWithTheReason) {
    struct SCase {
        QString path;
        const char* message;
    };
    // Fifteen bytes of text under a database name: the content decides, and SQLite itself reports
    // that this is no database.
    const QString text = m_dir.filePath(u"notes.db"_s);
    WriteBytes(text, "just some text\n");
    const SCase cases[] = {
        {TestDataPath("opennumismat/protected.db"),
         "The OpenNumismat collection is protected by a password. Remove the password in "
         "OpenNumismat and import again."},
        {TestDataPath("opennumismat/other-program.db"),
         "The file is a SQLite database of another program, not an OpenNumismat collection."},
        {Truncated("opennumismat/schema-10.db", 9000),
         "The file cannot be read as an OpenNumismat collection: database disk image is "
         "malformed."},
        {text, "The file cannot be read as an OpenNumismat collection: file is not a database."},
        {m_dir.filePath(u"missing.db"_s), "The file cannot be opened."},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        CImportTable table;
        const COutcome read = OpenNumismatReader::Read(c.path, table);
        EXPECT_FALSE(read);
        EXPECT_EQ(read.Message(), QString::fromUtf8(c.message));
        EXPECT_EQ(table.RowCount(), 0);
    }
}

// The other program may hold the file while the import reads it: nothing waits,
// nothing is written, no journal appears beside it.
TEST_F(PeerReadersTest, OpenNumismatFilesAreReadWithoutLockingOrWriting) {
    const QString path = m_dir.filePath(u"coins.db"_s);
    ASSERT_TRUE(QFile::copy(TestDataPath("opennumismat/schema-10.db"), path));
    // Taken before the second connection opens the file, so the comparison covers the whole time
    // of the import.
    const QByteArray before = Sha1(path);
    sqlite3* owner = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(path).constData(), &owner), SQLITE_OK);
    // An exclusive transaction keeps out readers that ask for SQLite's usual locks. An ordinary
    // read would wait or fail with "database is locked".
    ASSERT_EQ(sqlite3_exec(owner, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);

    CImportTable table;
    // EXPECT and not ASSERT, so that a failed read still reaches the COMMIT and the close below
    // and the connection is not left open.
    EXPECT_TRUE(OpenNumismatReader::Read(path, table));
    EXPECT_EQ(table.RowCount(), 3);
    // Nothing was written in the transaction, so ending it leaves the file's bytes as they were
    // and any difference would come from the reader.
    EXPECT_EQ(sqlite3_exec(owner, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(owner);
    EXPECT_EQ(Sha1(path), before);
    // A journal, WAL or shared-memory file left beside the database would show up in this list.
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files), QStringList{u"coins.db"_s});
}
