#include "ExchangeTestSupport.h"

#include "exchange/FileImport.h"
#include "exchange/ImportTable.h"
#include "exchange/SpreadsheetReader.h"

#include <gtest/gtest.h>
#include <zip.h>

using namespace ExchangeTest;
using namespace Qt::StringLiterals;

namespace {

QStringList Names(const CImportTable& table) {
    QStringList names;
    for (const CImportTable::SColumn& column : table.Columns())
        names << column.Title();
    return names;
}

QStringList Row(const CImportTable& table, int row) {
    QStringList cells;
    for (int c = 0; c < table.ColumnCount(); ++c)
        cells << table.Cell(row, c).toString();
    return cells;
}

// A ZIP of the members, as the spreadsheets are stored.
QByteArray Zip(const std::vector<std::pair<const char*, QByteArray>>& members) {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
    zip_source_keep(buffer);
    zip_t* archive = zip_open_from_source(buffer, ZIP_TRUNCATE, &error);
    for (const auto& [name, bytes] : members) {
        zip_source_t* member = zip_source_buffer(archive, bytes.constData(),
                                                 static_cast<zip_uint64_t>(bytes.size()), 0);
        zip_file_add(archive, name, member, ZIP_FL_OVERWRITE);
    }
    zip_close(archive);
    zip_source_open(buffer);
    zip_source_seek(buffer, 0, SEEK_END);
    const zip_int64_t size = zip_source_tell(buffer);
    zip_source_seek(buffer, 0, SEEK_SET);
    QByteArray bytes(static_cast<qsizetype>(size), Qt::Uninitialized);
    zip_source_read(buffer, bytes.data(), static_cast<zip_uint64_t>(size));
    zip_source_close(buffer);
    zip_source_free(buffer);
    zip_error_fini(&error);
    return bytes;
}

QByteArray OdsContent(const QByteArray& table) {
    return R"(<?xml version="1.0" encoding="UTF-8"?>
<office:document-content xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0" xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0"><office:body><office:spreadsheet><table:table table:name="Sheet1">)" +
           table + "</table:table></office:spreadsheet></office:body></office:document-content>";
}

QByteArray Ods(const QByteArray& table) {
    return Zip({{"mimetype", "application/vnd.oasis.opendocument.spreadsheet"},
                {"content.xml", OdsContent(table)}});
}

} // namespace

// The same sheet as LibreOffice Calc writes it in both formats: a merged title above the
// header, a country merged over two rows, numbers, dates with and without a time,
// truth values, a cell of two paragraphs, blank rows, rows repeated to the sheet's end.
TEST(SpreadsheetReaderTest, CalcsOdsAndXlsxGiveTheSameTable) {
    for (const char* name : {"spreadsheets/coins.ods", "spreadsheets/coins.xlsx"}) {
        SCOPED_TRACE(name);
        CImportTable table;
        SSheetChoice choice;
        ASSERT_TRUE(SpreadsheetReader::Read(TestDataPath(name), std::nullopt, table, &choice));
        EXPECT_EQ(choice.sheets, (QStringList{u"Coins"_s, u"Wishlist"_s}));
        EXPECT_EQ(choice.sheet, 0);
        EXPECT_EQ(Names(table),
                  (QStringList{u"Country"_s, u"Denomination"_s, u"Year"_s, u"Price paid"_s,
                               u"Date bought"_s, u"In use"_s, u"Notes"_s, u"Checked"_s}));
        ASSERT_EQ(table.RowCount(), 3);
        EXPECT_EQ(Row(table, 0),
                  (QStringList{u"Österreich"_s, u"10 Groschen"_s, u"1925"_s, u"1.5"_s,
                               u"1986-11-23"_s, u"TRUE"_s, u"two\nlines  and   spaces"_s, u"x"_s}));
        EXPECT_EQ(Row(table, 1),
                  (QStringList{u"Österreich"_s, u"1 Schilling"_s, u"1934"_s, u"186.11"_s,
                               u"2001-03-15T10:20:00"_s, u"FALSE"_s, QString(), u"x"_s}));
        EXPECT_EQ(Row(table, 2), (QStringList{u"USA"_s, u"1 Dollar"_s, u"1878"_s, u"0.1"_s,
                                              QString(), QString(), u"Morgan"_s, u"x"_s}));
    }
}

TEST(SpreadsheetReaderTest, TheSheetChosenIsRead) {
    for (const char* name : {"spreadsheets/coins.ods", "spreadsheets/coins.xlsx"}) {
        SCOPED_TRACE(name);
        CImportTable table;
        SSheetChoice choice;
        ASSERT_TRUE(SpreadsheetReader::Read(TestDataPath(name), 1, table, &choice));
        EXPECT_EQ(choice.sheet, 1);
        EXPECT_EQ(Names(table), (QStringList{u"Country"_s, u"Denomination"_s}));
        ASSERT_EQ(table.RowCount(), 1);
        EXPECT_EQ(Row(table, 0), (QStringList{u"France"_s, u"5 Francs"_s}));
    }
}

TEST(SpreadsheetReaderTest, ImportKnowsASpreadsheetByItsContent) {
    QTemporaryDir dir;
    for (const char* name : {"spreadsheets/coins.ods", "spreadsheets/coins.xlsx"}) {
        const QString renamed = dir.filePath(u"renamed.tc"_s);
        QFile::remove(renamed);
        WriteBytes(renamed, ReadBytes(TestDataPath(name)));
        EXPECT_EQ(FileImport::TypeOf(TestDataPath(name)), ImportType::Spreadsheet) << name;
        EXPECT_EQ(FileImport::TypeOf(renamed), ImportType::Spreadsheet) << name;
    }
    EXPECT_EQ(FileImport::TypeOf(TestDataPath("tellico/coins.tc")), ImportType::Tellico);
}

// Excel's serial days with the cell's number format, shared and inline strings, a
// formula's text, booleans, cells without a reference, and the 1904 calendar.
TEST(SpreadsheetReaderTest, XlsxCellsAreReadByTheirTypeAndFormat) {
    const QByteArray styles =
        R"(<styleSheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">
<numFmts><numFmt numFmtId="164" formatCode="dd/mm/yyyy\ &quot;d&quot;"/><numFmt numFmtId="165" formatCode="[$-409]0.00&quot;days&quot;"/></numFmts>
<cellXfs><xf numFmtId="0"/><xf numFmtId="14"/><xf numFmtId="164"/><xf numFmtId="165"/><xf numFmtId="22"/><xf numFmtId="20"/></cellXfs></styleSheet>)";
    const QByteArray sheet =
        R"(<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>
<row r="1"><c r="A1" t="s"><v>0</v></c><c r="B1" t="inlineStr"><is><r><t>Da</t></r><r><t>te</t></r></is></c><c r="C1" t="s"><v>1</v></c><c t="s"><v>2</v></c><c r="F1" t="str"><v>Formula</v></c></row>
<row r="3"><c r="A3"><v>186.11000000000001</v></c><c r="B3" s="1"><v>31374</v></c><c r="C3" s="2"><v>36965</v></c><c s="3"><v>2.5</v></c><c r="E3" s="4"><v>36965.430555555555</v></c><c r="F3" t="str"><v>=A3</v></c><c r="G3" t="b"><v>1</v></c><c r="H3" s="5"><v>0.5</v></c><c r="I3" t="e"><v>#N/A</v></c></row>
</sheetData></worksheet>)";
    const QByteArray shared =
        R"(<sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><si><t>Price</t></si><si><t>Bought</t><rPh><t>x</t></rPh></si><si><r><t xml:space="preserve">Per </t></r><r><t>day</t></r></si></sst>)";
    const auto workbook = [](const char* extra) {
        return QByteArray(
                   R"(<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">)") +
               extra +
               R"(<sheets><sheet name="Data" sheetId="1" r:id="rId7"/></sheets></workbook>)";
    };
    const QByteArray rels =
        R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId7" Target="worksheets/data.xml"/></Relationships>)";
    for (const bool date1904 : {false, true}) {
        const QByteArray bytes =
            Zip({{"xl/workbook.xml", workbook(date1904 ? R"(<workbookPr date1904="1"/>)" : "")},
                 {"xl/_rels/workbook.xml.rels", rels},
                 {"xl/styles.xml", styles},
                 {"xl/sharedStrings.xml", shared},
                 {"xl/worksheets/data.xml", sheet}});
        CImportTable table;
        ASSERT_TRUE(SpreadsheetReader::ReadBytes(bytes, std::nullopt, table)) << date1904;
        // The header has six names; the row is wider.
        EXPECT_EQ(Names(table).mid(0, 6), (QStringList{u"Price"_s, u"Date"_s, u"Bought"_s,
                                                       u"Per day"_s, u"Column 5"_s, u"Formula"_s}));
        ASSERT_EQ(table.RowCount(), 1);
        const QStringList expected = date1904 ? QStringList{u"186.11"_s,
                                                            u"1989-11-24"_s,
                                                            u"2005-03-16"_s,
                                                            u"2.5"_s,
                                                            u"2005-03-16T10:20:00"_s,
                                                            u"=A3"_s,
                                                            u"TRUE"_s,
                                                            u"12:00:00"_s,
                                                            u"#N/A"_s}
                                              : QStringList{u"186.11"_s,
                                                            u"1985-11-23"_s,
                                                            u"2001-03-15"_s,
                                                            u"2.5"_s,
                                                            u"2001-03-15T10:20:00"_s,
                                                            u"=A3"_s,
                                                            u"TRUE"_s,
                                                            u"12:00:00"_s,
                                                            u"#N/A"_s};
        EXPECT_EQ(Row(table, 0), expected) << date1904;
    }
}

// Hostile counts give a bounded table or the reason: an empty row repeated a million
// times, a filled cell repeated to the last column, a filled row repeated past the
// cells a sheet may hold, and huge spans, cut at the sheet's last column.
TEST(SpreadsheetReaderTest, RepeatCountsAreBounded) {
    const QByteArray header = "<table:table-row><table:table-cell><text:p>Country</text:p>"
                              "</table:table-cell></table:table-row>";
    const QByteArray filled = "<table:table-row><table:table-cell><text:p>Chile</text:p>"
                              "</table:table-cell></table:table-row>";
    const struct {
        QByteArray table;
        bool readable;
    } cases[] = {
        {header +
             "<table:table-row table:number-rows-repeated=\"1000000\"><table:table-cell "
             "table:number-columns-repeated=\"999999999\"/></table:table-row>" +
             filled,
         true},
        {header +
             "<table:table-row table:number-rows-repeated=\"999999999999\"><table:table-cell "
             "table:number-columns-repeated=\"999999999\"/></table:table-row>" +
             filled,
         false},
        {header + "<table:table-row table:number-rows-repeated=\"1048000\"><table:table-cell "
                  "table:number-columns-repeated=\"16384\"><text:p>x</text:p></table:table-cell>"
                  "</table:table-row>",
         false},
        {header +
             "<table:table-row><table:table-cell table:number-columns-repeated=\"99999999999\">"
             "<text:p>x</text:p></table:table-cell></table:table-row>",
         false},
        {header +
             "<table:table-row><table:table-cell table:number-columns-spanned=\"999999999\" "
             "table:number-rows-spanned=\"999999999\"><text:p>x</text:p></table:table-cell>"
             "</table:table-row>" +
             filled,
         true},
    };
    for (const auto& [content, readable] : cases) {
        CImportTable table;
        const COutcome read = SpreadsheetReader::ReadBytes(Ods(content), std::nullopt, table);
        EXPECT_EQ(read.Succeeded(), readable) << read.Message().toStdString();
        if (readable) {
            ASSERT_GE(table.RowCount(), 1);
            EXPECT_LE(table.ColumnCount(), 16384);
            EXPECT_EQ(table.Cell(table.RowCount() - 1, 0), u"Chile"_s);
        } else {
            EXPECT_TRUE(read.Message().startsWith(u"The sheet is too large to import"_s))
                << read.Message().toStdString();
            EXPECT_EQ(table.RowCount(), 0);
        }
    }
}

// Each answer names what is wrong, and nothing is read.
TEST(SpreadsheetReaderTest, ADamagedFileIsRefusedWithTheReason) {
    const QByteArray ods = ReadBytes(TestDataPath("spreadsheets/coins.ods"));
    const struct {
        QByteArray bytes;
        const char* message;
    } cases[] = {
        {ods.left(ods.size() / 2), "The spreadsheet cannot be read: its archive is damaged"},
        {Zip({{"mimetype", "application/vnd.oasis.opendocument.spreadsheet"},
              {"content.xml", "<office:document-content><unclosed"}}),
         "The spreadsheet cannot be read: its content is no readable XML."},
        {Ods(""), "The sheet holds no rows to import."},
        {Zip({{"xl/workbook.xml", "<workbook><sheets/></workbook>"}}),
         "The spreadsheet cannot be read: it holds no sheet."},
        {Zip({{"xl/workbook.xml", "<workbook><sheets><sheet name=\"A\"/></sheets></workbook>"}}),
         "The spreadsheet cannot be read: the sheet A is missing, damaged or too large."},
        {Zip({{"readme.txt", "hello"}}), "The file is a ZIP archive, but no spreadsheet"},
        {Zip({{"xl/workbook.xml", "<workbook><sheets><sheet name=\"A\"/></sheets></workbook>"},
              {"xl/worksheets/sheet1.xml",
               "<worksheet><sheetData><row><c t=\"s\"><v>0</v></c></row></sheetData></worksheet>"},
              {"xl/sharedStrings.xml", "<sst><si><t>damaged"}}),
         "The spreadsheet cannot be read: the texts its cells share are missing, damaged or too "
         "large."},
    };
    for (const auto& [bytes, message] : cases) {
        CImportTable table;
        const COutcome read = SpreadsheetReader::ReadBytes(bytes, std::nullopt, table);
        EXPECT_FALSE(read);
        EXPECT_TRUE(read.Message().startsWith(QString::fromUtf8(message)))
            << read.Message().toStdString();
        EXPECT_EQ(table.RowCount(), 0);
        EXPECT_EQ(table.ColumnCount(), 0);
    }
}

// Both of Calc's files move in through the import as the text tables do.
TEST(SpreadsheetReaderTest, ASpreadsheetMovesInThroughTheImport) {
    for (const char* name : {"spreadsheets/coins.ods", "spreadsheets/coins.xlsx"}) {
        SCOPED_TRACE(name);
        CColDoc doc;
        doc.SetKind(CollectibleKind::Coin);
        QStringList notes;
        ASSERT_TRUE(FileImport::Run(doc, TestDataPath(name), {}, notes));
        ASSERT_EQ(doc.Items().Count(), 3);
        const CCollectible& second = *doc.Items().At(1);
        // "Österreich", from the merged cell above, is the built-in country.
        EXPECT_EQ(second.GetCountry(), u"Austria"_s) << "from the merged cell above";
        EXPECT_EQ(second.Year().GetYear(), 1934);
        EXPECT_FLOAT_EQ(second.Price().GetPrice(), 186.11f);
        EXPECT_EQ(doc.Items().At(2)->GetCountry(), u"U.S.A."_s);
    }
}

// A sheet larger than the pieces its rows are parsed in, its elements with a namespace
// prefix, rows without references and a merged cell after the rows: no row is lost or
// read twice where the pieces meet.
TEST(SpreadsheetReaderTest, ALargeSheetIsReadWhole) {
    constexpr int kRows = 60000;
    QByteArray sheet = "<x:worksheet xmlns:x=\"http://schemas.openxmlformats.org/spreadsheetml/"
                       "2006/main\"><x:sheetData><x:row><x:c t=\"inlineStr\"><x:is><x:t>Title"
                       "</x:t></x:is></x:c><x:c t=\"inlineStr\"><x:is><x:t>Number</x:t></x:is>"
                       "</x:c></x:row>";
    for (int i = 0; i < kRows; ++i)
        sheet += "<x:row><x:c t=\"inlineStr\"><x:is><x:t>Coin number " + QByteArray::number(i) +
                 " of the large sheet</x:t></x:is></x:c>" +
                 (i == 1 ? QByteArray() // covered by the merge above
                         : "<x:c><x:v>" + QByteArray::number(i) + "</x:v></x:c>") +
                 "</x:row>";
    sheet += "</x:sheetData><x:mergeCells><x:mergeCell ref=\"B2:B3\"/></x:mergeCells>"
             "</x:worksheet>";
    ASSERT_GT(sheet.size(), 4 * 1024 * 1024);
    const QByteArray bytes =
        Zip({{"xl/workbook.xml", "<workbook><sheets><sheet name=\"Big\"/></sheets></workbook>"},
             {"xl/worksheets/sheet1.xml", sheet}});
    CImportTable table;
    ASSERT_TRUE(SpreadsheetReader::ReadBytes(bytes, std::nullopt, table));
    ASSERT_EQ(table.RowCount(), kRows);
    EXPECT_EQ(Names(table), (QStringList{u"Title"_s, u"Number"_s}));
    for (int i = 0; i < kRows; ++i)
        if (table.Cell(i, 1) != QString::number(i == 1 ? 0 : i)) {
            ADD_FAILURE() << "row " << i << ": " << table.Cell(i, 1).toString().toStdString();
            break;
        }
    EXPECT_EQ(table.Cell(kRows - 1, 0), u"Coin number %1 of the large sheet"_s.arg(kRows - 1));
}

// The same for Calc's content: rows in a row group and under header rows, which the
// pieces cut in two, a second sheet after the first.
TEST(SpreadsheetReaderTest, ALargeOdsSheetIsReadWhole) {
    constexpr int kRows = 40000;
    QByteArray rows = "<table:table-header-rows><table:table-row><table:table-cell><text:p>Title"
                      "</text:p></table:table-cell><table:table-cell><text:p>Number</text:p>"
                      "</table:table-cell></table:table-row></table:table-header-rows>"
                      "<table:table-row-group>";
    for (int i = 0; i < kRows; ++i)
        rows += "<table:table-row><table:table-cell><text:p>Coin number " + QByteArray::number(i) +
                " of the large sheet</text:p></table:table-cell><table:table-cell "
                "office:value-type=\"float\" office:value=\"" +
                QByteArray::number(i) + "\"><text:p>" + QByteArray::number(i) +
                "</text:p></table:table-cell></table:table-row>";
    rows += "</table:table-row-group></table:table><table:table table:name=\"Second\">"
            "<table:table-row><table:table-cell><text:p>Other</text:p></table:table-cell>"
            "</table:table-row>";
    ASSERT_GT(rows.size(), 4 * 1024 * 1024);
    CImportTable table;
    SSheetChoice choice;
    ASSERT_TRUE(SpreadsheetReader::ReadBytes(Ods(rows), std::nullopt, table, &choice));
    EXPECT_EQ(choice.sheets, (QStringList{u"Sheet1"_s, u"Second"_s}));
    ASSERT_EQ(table.RowCount(), kRows);
    EXPECT_EQ(Names(table), (QStringList{u"Title"_s, u"Number"_s}));
    for (int i = 0; i < kRows; ++i)
        if (table.Cell(i, 1) != QString::number(i)) {
            ADD_FAILURE() << "row " << i << ": " << table.Cell(i, 1).toString().toStdString();
            break;
        }
}
