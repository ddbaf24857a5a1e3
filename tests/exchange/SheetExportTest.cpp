#include "ExchangeTestSupport.h"

#include "browse/ListModel.h"
#include "core/AppSettings.h"
#include "core/Country.h"
#include "exchange/CollectionExport.h"
#include "exchange/ImportTable.h"
#include "exchange/SaveView.h"
#include "exchange/SpreadsheetReader.h"
#include "exchange/ZipArchive.h"

#include <QDir>

#include <algorithm>

#include <gtest/gtest.h>

using namespace ExchangeTest;
using namespace Qt::StringLiterals;

namespace {

class SheetExportTest : public CommandFixture {
protected:
    void SetUp() override {
        CommandFixture::SetUp();
        m_list.ReadLayouts();
        m_list.Fill(ViewKind::Collection);
    }

    CListModel m_list{m_doc};
};

QStringList Cells(const CImportTable& table, int row) {
    QStringList cells;
    for (int c = 0; c < table.ColumnCount(); ++c)
        cells << (row < 0 ? table.Columns()[c].Title() : table.Cell(row, c).toString());
    return cells;
}

} // namespace

// The columns shown, under their titles; the numbers, the year and the date by their
// values rather than as the list shows them ("2.5 $", "September 08, 2001, Saturday").
TEST_F(SheetExportTest, AViewForSpreadsheetsHoldsTheShownColumnsByValue) {
    const QString path = m_dir.filePath(u"view.csv"_s);
    ASSERT_TRUE(SaveView::Run(m_doc, m_list, path, SaveViewFormat::SheetCsv));
    const QByteArray bytes = ReadBytes(path);
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF")) << "a byte order mark, for Excel";
    const QStringList lines = QString::fromUtf8(bytes.mid(3)).split(u"\r\n"_s);
    ASSERT_GE(lines.size(), 3);
    EXPECT_EQ(lines[0], u"Nr.,Nominal,Currency,Country,Year,Price,Income"_s);
    EXPECT_EQ(lines[1], u"42,0.5,Peseta,España,1898,2.5,2001-09-08"_s);
    EXPECT_EQ(m_sounds.played, QStringList{u"SaveView"_s});
    EXPECT_EQ(m_progress.steps, 2);

    // The workbook holds the same table.
    const QString book = m_dir.filePath(u"view.xlsx"_s);
    ASSERT_TRUE(SaveView::Run(m_doc, m_list, book));
    CImportTable table;
    ASSERT_TRUE(SpreadsheetReader::Read(book, std::nullopt, table));
    EXPECT_EQ(Cells(table, -1).join(u','), lines[0]);
    EXPECT_EQ(Cells(table, 0).join(u','), lines[1]);
    EXPECT_EQ(Cells(table, 1).join(u','), lines[2]);
}

// A sheet per list, the header frozen and bold, the columns fitted, dates typed.
TEST_F(SheetExportTest, TheWorkbookIsOneAPersonCanUse) {
    auto country = std::make_unique<CCountry>();
    country->SetTitle(u"España"_s);
    m_doc.Countries().Append(std::move(country));
    const QString path = m_dir.filePath(u"all.xlsx"_s);
    ASSERT_TRUE(CollectionExport::Run(m_doc, path));
    EXPECT_EQ(m_sounds.played, QStringList{u"Export"_s});
    SSheetChoice choice;
    CImportTable table;
    ASSERT_TRUE(SpreadsheetReader::Read(path, std::nullopt, table, &choice));
    ASSERT_GE(choice.sheets.size(), 2);
    EXPECT_EQ(choice.sheets.front(), u"Coins"_s);
    EXPECT_TRUE(choice.sheets.contains(u"Countries"_s)) << choice.sheets.join(u',').toStdString();
    EXPECT_EQ(table.RowCount(), m_doc.Items().Count());
    EXPECT_EQ(table.Columns()[0].Title(), u"Nr."_s);

    const CZipArchive archive(path);
    const QByteArray sheet = archive.Member("xl/worksheets/sheet1.xml", 1 << 24).value_or("");
    EXPECT_TRUE(sheet.contains("state=\"frozen\"")) << sheet.left(400).constData();
    EXPECT_TRUE(sheet.contains("customWidth=\"1\""));
    const QByteArray styles = archive.Member("xl/styles.xml", 1 << 24).value_or("");
    EXPECT_TRUE(styles.contains("formatCode=\"yyyy-mm-dd"));
    EXPECT_TRUE(styles.contains("<b/>"));
}

// The message of the other exports, no sound, and nothing left behind.
TEST_F(SheetExportTest, AWorkbookThatCannotBeWrittenIsReported) {
    const QString path = m_dir.filePath(u"missing/all.xlsx"_s);
    EXPECT_FALSE(CollectionExport::Run(m_doc, path));
    EXPECT_EQ(m_prompts.errors, QStringList{u"Unable to create specified file:\n"_s + path});
    EXPECT_TRUE(m_sounds.played.isEmpty());
    EXPECT_TRUE(QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());

    // An existing file stays as it was until the new one is complete.
    const QString existing = m_dir.filePath(u"old.xlsx"_s);
    WriteBytes(existing, "old");
    ASSERT_TRUE(CollectionExport::Run(m_doc, existing));
    EXPECT_TRUE(ReadBytes(existing).startsWith("PK"));
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"old.xlsx"_s});
}

// A cell takes at most 32767 characters in Excel and Calc: a longer comment is cut
// there rather than left out or failing the export.
TEST_F(SheetExportTest, ATextLongerThanACellHoldsIsCut) {
    m_doc.Items().At(0)->SetComments(QString(40000, u'x'));
    const QString path = m_dir.filePath(u"long.xlsx"_s);
    ASSERT_TRUE(CollectionExport::Run(m_doc, path));
    CImportTable table;
    ASSERT_TRUE(SpreadsheetReader::Read(path, std::nullopt, table));
    const auto comments = std::ranges::find_if(
        table.Columns(), [](const auto& column) { return column.Title() == u"Comments"_s; });
    ASSERT_NE(comments, table.Columns().end());
    EXPECT_EQ(table.Cell(0, static_cast<int>(comments - table.Columns().begin())).size(), 32767);
}
