#include "ExchangeTestSupport.h"

#include "core/CodePage.h"
#include "exchange/CsvReader.h"
#include "exchange/ImportTable.h"
#include "exchange/ImportValues.h"

#include <QDateTime>
#include <QStringList>

#include <gtest/gtest.h>

#include <optional>

using namespace ExchangeTest;
using namespace Qt::StringLiterals;

namespace {

// Cells are compared as QString, where a null and an empty text are equal, so {} in an expected
// row matches either.
QStringList Row(const CImportTable& table, int row) {
    QStringList cells;
    for (int c = 0; c < table.ColumnCount(); ++c)
        cells << table.Cell(row, c).toString();
    return cells;
}

// Uses Title() and not the name field, because a column without a header name still has a title
// such as "Column 1".
QStringList Names(const CImportTable& table) {
    QStringList names;
    for (const CImportTable::SColumn& column : table.Columns())
        names << column.Title();
    return names;
}

// Midnight in the local time zone. A fixed number of seconds would be right in one zone only.
std::int64_t LocalDate(int year, int month, int day) {
    return QDateTime(QDate(year, month, day), QTime(0, 0)).toSecsSinceEpoch();
}

} // namespace

// The files as LibreOffice Calc saved them: quoted line breaks, doubled quotes and
// separators inside cells, empty cells; English with commas, German with semicolons
// and decimal commas, and the UTF-16 text with tabs that spreadsheets call Unicode.
TEST(CsvReaderTest, ReadsSpreadsheetFilesWithTheirSeparatorAndEncoding) {
    struct SCase {
        const char* file;
        QChar separator;
        const char* encoding;
        const char* price;
        const char* date;
    };
    const SCase cases[] = {
        {"csv/libreoffice-comma.csv", u',', "UTF-8", "1,234.50", "2003-05-01"},
        {"csv/libreoffice-semicolon-de.csv", u';', "UTF-8", "1.234,50", "01.05.2003"},
        {"csv/libreoffice-utf16.txt", u'\t', "UTF-16LE", "1,234.50", "2003-05-01"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.file);
        CImportTable table;
        SCsvFormat format;
        // Empty options leave the separator, the encoding and the header to detection.
        ASSERT_TRUE(CsvReader::Read(ReadBytes(TestDataPath(c.file)), {}, table, &format));
        EXPECT_EQ(format.separator, c.separator);
        EXPECT_EQ(format.encoding, QString::fromLatin1(c.encoding));
        EXPECT_TRUE(format.header);
        EXPECT_EQ(Names(table), QStringList({u"Country"_s, u"Denomination"_s, u"Currency"_s,
                                             u"Year"_s, u"Purchase Price"_s, u"Bought on"_s,
                                             u"Grade"_s, u"Notes"_s, u"Mintage"_s}));
        ASSERT_EQ(table.RowCount(), 3);
        // Reading does not interpret cells: "1.234,50" keeps its own signs until ImportValues is
        // asked for a number.
        EXPECT_EQ(table.Cell(0, 4), QString::fromUtf8(c.price));
        EXPECT_EQ(table.Cell(0, 5), QString::fromUtf8(c.date));
        // A quoted separator, doubled quotes and a quoted line break are all content of one cell
        // and do not split it.
        EXPECT_EQ(table.Cell(0, 7), u"Semeuse, \"sower\"; light wear\nsecond line"_s);
        // Empty cells in the middle and at the end must be kept, or the later values would move to
        // the wrong column.
        EXPECT_EQ(Row(table, 1), QStringList({u"Roman Republic"_s,
                                              u"1"_s,
                                              u"Denarius"_s,
                                              u"44 BC"_s,
                                              {},
                                              {},
                                              u"Fine"_s,
                                              {},
                                              {}}));
        EXPECT_EQ(table.Cell(2, 0), u"Österreich"_s);
        EXPECT_TRUE(table.Notes().isEmpty());
    }
}

TEST(CsvReaderTest, DetectsWhatTheBytesSayAndTakesWhatTheUserChose) {
    struct SCase {
        const char* name;
        QByteArray bytes;
        // Separator, encoding and header, in that order. {} leaves a member to detection, so {{},
        // {}, false} fixes only the header.
        SCsvOptions options;
        QStringList firstRow;
        bool header;
        const char* encoding;
    };
    // In windows-1252 "ö" is the single byte F6, which never occurs in valid UTF-8, so these bytes
    // cannot pass as UTF-8.
    const std::optional<QByteArray> latin =
        CCodePage::Find(u"windows-1252"_s)->Encode(u"Köln;1,5\r\nWien;2\r\n"_s);
    const SCase cases[] = {
        {"bar separator", "a|b|c\n1|2|3\n4|5|6\n", {}, {u"1"_s, u"2"_s, u"3"_s}, true, "UTF-8"},
        {"byte order mark",
         "\xEF\xBB\xBFName;Year\nÖre;1900\n",
         {},
         {u"Öre"_s, u"1900"_s},
         true,
         "UTF-8"},
        {"windows-1252 when not UTF-8", *latin, {}, {u"Köln"_s, u"1,5"_s}, false, "windows-1252"},
        {"a first row of numbers is data", "1;2\n3;4\n", {}, {u"1"_s, u"2"_s}, false, "UTF-8"},
        {"blank lines are no rows",
         "\n\nName,Year\n\nAnn,1900\n\n",
         {},
         {u"Ann"_s, u"1900"_s},
         true,
         "UTF-8"},
        {"the separator chosen",
         "a;b,c\nd;e,f\n",
         {u',', {}, {}},
         {u"d;e"_s, u"f"_s},
         true,
         "UTF-8"},
        {"no header when told",
         "Name;Year\nAnn;1900\n",
         {{}, {}, false},
         {u"Name"_s, u"Year"_s},
         false,
         "UTF-8"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        CImportTable table;
        SCsvFormat format;
        ASSERT_TRUE(CsvReader::Read(c.bytes, c.options, table, &format));
        EXPECT_EQ(format.header, c.header);
        EXPECT_EQ(format.encoding, QString::fromLatin1(c.encoding));
        // Row 0 is the first row of data: the line after the header if there is one, otherwise the
        // first line that is not blank.
        EXPECT_EQ(Row(table, 0), c.firstRow);
        // With a header the title must be the column's own name; without one a numbered title
        // takes its place, counted from 1.
        EXPECT_EQ(table.Columns()[0].Title(), c.header ? table.Columns()[0].name : u"Column 1"_s);
    }
}

// The encoding is decided by the whole file, not by its first kilobytes: the first
// letter that is not ASCII may come late, even across where a sample would end.
TEST(CsvReaderTest, TheEncodingIsDecidedByTheWholeFile) {
    // 4,095 bytes of ASCII rows; a blank line takes the text past the first 4 KB.
    QByteArray ascii = "Name;Year\r\n";
    while (ascii.size() < 4000)
        ascii += "Wien;1900\r\n";
    ascii += QByteArray(4095 - ascii.size() - 7, 'W') + ";1900\r\n";
    const QByteArray late = ascii + "\r\n";
    struct SCase {
        const char* name;
        QByteArray bytes;
        const char* encoding;
        QString last;
    } const cases[] = {
        {"windows-1252",
         late + *CCodePage::Find(u"windows-1252"_s)->Encode(u"Österreich;1910\r\n"_s),
         "windows-1252", u"Österreich"_s},
        {"UTF-8", late + "Österreich;1910\r\n", "UTF-8", u"Österreich"_s},
        // A letter of two bytes cut by the end of the first 4 KB.
        {"UTF-8 across the first 4 KB", ascii + "Ö;1910\r\n", "UTF-8", u"Ö"_s},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        CImportTable table;
        SCsvFormat format;
        ASSERT_TRUE(CsvReader::Read(c.bytes, {}, table, &format));
        EXPECT_EQ(format.encoding, QString::fromLatin1(c.encoding));
        EXPECT_EQ(table.Cell(table.RowCount() - 1, 0), c.last);
    }
}

// Quotes and doubled quotes make a cell shorter than its text in the file: the cells
// after it, in its row and in the rows below, keep their own texts.
TEST(CsvReaderTest, CellsAfterQuotedOnesKeepTheirTexts) {
    CImportTable table;
    ASSERT_TRUE(CsvReader::Read("Name,Note,Place\r\n"
                                "\"Ann \"\"the coin\"\"\",\"two\r\nlines\",Wien\r\n"
                                "\"\"\"\"\"\",,\"x\"y\r\n"
                                "Bob,\"\",Graz\r\n",
                                {}, table));
    ASSERT_EQ(table.RowCount(), 3);
    EXPECT_EQ(Row(table, 0), QStringList({u"Ann \"the coin\""_s, u"two\r\nlines"_s, u"Wien"_s}));
    EXPECT_EQ(Row(table, 1), QStringList({u"\"\""_s, QString(), u"xy"_s}));
    EXPECT_EQ(Row(table, 2), QStringList({u"Bob"_s, QString(), u"Graz"_s}));
    EXPECT_EQ(Names(table), QStringList({u"Name"_s, u"Note"_s, u"Place"_s}));
}

// Save View writes a title line and starts every row with a separator; Export ends
// every row with one and writes no header.
TEST(CsvReaderTest, ReadsVellumarksOwnCsvFiles) {
    CImportTable view;
    ASSERT_TRUE(CsvReader::Read(ReadBytes(TestDataPath("exchange/view.csv")), {}, view));
    // Neither the title line nor the separator at the start of each row may leave a trace: "#" has
    // to be column 0, not column 1 after an empty one.
    EXPECT_EQ(view.Columns()[0].name, u"#"_s);
    EXPECT_EQ(view.Columns()[12].name, u"Storage / Album"_s);
    ASSERT_EQ(view.RowCount(), 2);
    EXPECT_EQ(view.Cell(0, 12), u"Album 2; page \"7\""_s);

    CImportTable exported;
    SCsvFormat format;
    ASSERT_TRUE(
        CsvReader::Read(ReadBytes(TestDataPath("exchange/coins.csv")), {}, exported, &format));
    EXPECT_FALSE(format.header);
    EXPECT_EQ(format.separator, u';');
    // 34 cells; the empty column after the last separator is dropped.
    EXPECT_EQ(exported.ColumnCount(), 34);
    // The name stays empty when the file has no header; only Title() supplies a substitute.
    EXPECT_TRUE(exported.Columns()[0].name.isEmpty());
    // The quoted "\r\n" comes back as two characters and is not shortened to "\n".
    EXPECT_EQ(exported.Cell(0, 13), u"First line, ä ö ü\r\nSecond line with \\ and <b>"_s);
}

TEST(CsvReaderTest, SaysWhatItCannotRead) {
    struct SCase {
        const char* name;
        QByteArray bytes;
        SCsvOptions options;
    };
    // The binary case passes its size, 8, because its text holds zero bytes, where a plain
    // character pointer would end. It also sets separator and encoding, so that the refusal must
    // come from the content and not from failed detection.
    const SCase cases[] = {
        {"empty", {}, {}},
        {"blank lines only", "\r\n\r\n", {}},
        {"binary", QByteArray("PK\x03\x04\x00\x00\x01\x02", 8), {u',', u"UTF-8"_s, {}}},
        {"unknown encoding", "a,b\n", {{}, u"no-such-encoding"_s, {}}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        CImportTable table;
        const COutcome read = CsvReader::Read(c.bytes, c.options, table);
        EXPECT_FALSE(read);
        EXPECT_FALSE(read.Message().isEmpty());
        // After a failure the table must have neither rows nor columns, so that a caller cannot
        // take up half-read data.
        EXPECT_EQ(table.RowCount(), 0);
        EXPECT_EQ(table.ColumnCount(), 0);
    }
}

TEST(CsvReaderTest, ATruncatedFileKeepsItsRowsWithANote) {
    CImportTable table;
    // The quote before "ends here" is never closed, so everything up to the end of the bytes, line
    // break included, belongs to that cell. Read still succeeds and leaves a note instead of an
    // error.
    ASSERT_TRUE(CsvReader::Read("Name,Notes\nAnn,\"ends here\nwithout", {}, table));
    ASSERT_EQ(table.RowCount(), 1);
    EXPECT_EQ(table.Cell(0, 1), u"ends here\nwithout"_s);
    ASSERT_EQ(table.Notes().size(), 1);
    EXPECT_TRUE(table.Notes()[0].contains(u"cut off"_s));
}

TEST(ImportValuesTest, NumbersAsPeopleWriteThem) {
    struct SCase {
        const char* cell;
        bool decimalComma;
        std::optional<QString> number;
    };
    const SCase cases[] = {
        {"12.5", false, u"12.5"_s},
        {"12,5", false, u"12.5"_s},
        {"1,234.50", false, u"1234.50"_s},
        {"1.234,50", false, u"1234.50"_s},
        {"1,234", false, u"1234"_s},
        {"1,234", true, u"1.234"_s},
        {"1.234", true, u"1234"_s},
        {"1 234,5", true, u"1234.5"_s},
        {"$1,234.50", false, u"1234.50"_s},
        {"12,50 €", true, u"12.50"_s},
        {"EUR 3", false, u"3"_s},
        {"-2.5", false, u"-2.5"_s},
        {"5 g", false, u"5"_s},
        {"0.05 Cents", false, u"0.05"_s},
        {".5", false, u"0.5"_s},
        {"1,2,3", false, std::nullopt},
        // Fractions, as nominals are written.
        {"1/2", false, u"0.5"_s},
        {"½", false, u"0.5"_s},
        {"2½", false, u"2.5"_s},
        {"¼ Anna", false, u"0.25"_s},
        {"2 1/2 Groschen", false, u"2.5"_s},
        {"1/0", false, std::nullopt},
        {"3/2/1", false, std::nullopt},
        {"~1900", false, std::nullopt},
        {"", false, std::nullopt},
        {"100000000000000000000000000000000000000000000000000", false, std::nullopt},
        // Decimal digits of every script are their values.
        {"1٢", false, u"12"_s},
        {"١٢٫٥", false, std::nullopt},
        {"١٢,٥", true, u"12.5"_s},
        {"߃߁", false, u"31"_s},
        {"１２.５", false, u"12.5"_s},
        {"𝟙𝟚", false, u"12"_s},
        // Blanks group thousands, not digits of any length.
        {"3 ߁", false, std::nullopt},
        {"3 1", false, std::nullopt},
        {"12 345 678", false, u"12345678"_s},
        {"1234 567", false, std::nullopt},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.cell);
        EXPECT_EQ(ImportValues::Number(QString::fromUtf8(c.cell), c.decimalComma), c.number);
    }
}

TEST(ImportValuesTest, YearsDatesAndFlags) {
    struct SYear {
        const char* cell;
        std::optional<std::int32_t> year;
    };
    const SYear years[] = {{"1898", 1898},
                           {"-44", -44},
                           {"44 BC", -44},
                           {"44 B.C.", -44},
                           {"AD 1066", 1066},
                           {"300 bce", -300},
                           {"0", 0},
                           {"19th c.", std::nullopt},
                           {"1898-05-01", std::nullopt},
                           {"-44 BC", std::nullopt}};
    for (const SYear& c : years) {
        SCOPED_TRACE(c.cell);
        EXPECT_EQ(ImportValues::Year(QString::fromUtf8(c.cell)), c.year);
    }

    struct SDate {
        const char* cell;
        std::optional<std::int64_t> seconds;
    };
    const SDate dates[] = {
        {"1000000000", 1000000000},
        {"2003-05-01", LocalDate(2003, 5, 1)},
        {"2023-05-01T10:11:12.345Z", 1682935872},
        {"01.05.2003", LocalDate(2003, 5, 1)},
        {"May 1, 2003", LocalDate(2003, 5, 1)},
        {"September 08, 2001, Saturday", LocalDate(2001, 9, 8)},
        {"1998", LocalDate(1998, 1, 1)},
        {"sometime", std::nullopt},
    };
    for (const SDate& c : dates) {
        SCOPED_TRACE(c.cell);
        EXPECT_EQ(ImportValues::Date(QString::fromUtf8(c.cell)), c.seconds);
    }

    for (const char* yes : {"Yes", "true", "1", "x", "✓"})
        EXPECT_EQ(ImportValues::Flag(QString::fromUtf8(yes)), true) << yes;
    for (const char* no : {"No", "FALSE", "0"})
        EXPECT_EQ(ImportValues::Flag(QString::fromUtf8(no)), false) << no;
    EXPECT_EQ(ImportValues::Flag(u"maybe"_s), std::nullopt);
}

TEST(ImportValuesTest, AColumnShowsWhichDecimalSignItUses) {
    // UsesDecimalComma gets a count and a function that fetches one cell. The views returned stay
    // valid because the list outlives the call.
    const auto uses = [](const QStringList& cells) {
        return ImportValues::UsesDecimalComma(static_cast<int>(cells.size()),
                                              [&](int i) { return QStringView(cells[i]); });
    };
    // "1.234" alone could be read either way; "0,50", with two digits after the comma, shows that
    // the comma is the decimal sign and the dot groups thousands.
    EXPECT_TRUE(uses({u"1.234"_s, u"0,50"_s, u"250,00"_s}));
    EXPECT_FALSE(uses({u"1,234"_s, u"0.50"_s, u"250.00"_s}));
    // Without any sign to go by the answer is false.
    EXPECT_FALSE(uses({u"1"_s, u"2"_s}));
}
