#include "print/ListPrinter.h"
#include "PdfText.h"
#include "browse/ListModel.h"
#include "core/Coin.h"
#include "core/ColDoc.h"
#include "print/ListPdf.h"

#include <QPdfWriter>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using namespace Qt::StringLiterals;

namespace {

// Whether the text holds the word whole, not as part of a longer word.
bool HasWord(const QString& text, const QString& word) {
    return text.contains(
        QRegularExpression(u"(^|\\s)"_s + QRegularExpression::escape(word) + u"(\\s|$)"_s));
}

class ListPrinterTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        m_doc.SetKind(CollectibleKind::Coin);
        m_list.Fill(ViewKind::Collection);
    }

    void AddCoins(int count) {
        for (int i = 0; i < count; ++i) {
            auto coin = std::make_unique<CCoin>();
            coin->SetIndex(static_cast<std::uint32_t>(m_doc.Items().Count() + 1));
            coin->SetCountry(QStringLiteral("Country%1").arg(m_doc.Items().Count() + 1));
            coin->Year().SetYear(1900 + i % 100);
            m_doc.Items().Append(std::move(coin));
        }
        m_list.Fill(ViewKind::Collection);
    }

    int DataColumn(ColumnId id) const { return m_list.Columns().Find(id).value(); }

    // The list shows these columns in this order and hides the others.
    void ShowColumns(const std::vector<ColumnId>& shown) {
        std::vector<int> order;
        for (const ColumnId id : shown)
            order.push_back(DataColumn(id));
        const ColumnSet& set = m_list.Columns();
        for (int column = 0; column < set.Count(); ++column) {
            const bool visible = std::ranges::find(order, column) != order.end();
            m_list.SetColumnVisible(column, visible);
            if (!visible)
                order.push_back(column);
        }
        m_list.SetDisplayOrder(order);
    }

    // Every column in its default order.
    void ShowEveryColumn() {
        for (int column = 0; column < m_list.Columns().Count(); ++column)
            m_list.SetColumnVisible(column, true);
    }

    // An A4 PDF writer that the printer paginates for, as the command line prints.
    std::unique_ptr<QPdfWriter> A4Writer(QPageLayout::Orientation orientation) const {
        auto writer = std::make_unique<QPdfWriter>(m_dir.filePath(QStringLiteral("probe.pdf")));
        writer->setPageSize(QPageSize(QPageSize::A4));
        writer->setPageMargins(QMarginsF());
        writer->setPageOrientation(orientation);
        return writer;
    }

    QStringList Print(PrintedColumns which = PrintedColumns::Shown,
                      const QPageSize& size = QPageSize(QPageSize::A4)) {
        const QString path = m_dir.filePath(QStringLiteral("list.pdf"));
        const std::optional<int> pages = PrintListToPdf(m_list, path, size, which);
        EXPECT_TRUE(pages.has_value());
        const std::optional<QStringList> texts = PdfPageTexts(path);
        EXPECT_TRUE(texts.has_value()) << "pdftotext could not read " << path.toStdString();
        EXPECT_EQ(pages.value_or(-1), texts.value_or(QStringList()).size());
        return texts.value_or(QStringList());
    }

    QString CountryCell(int row) const {
        return m_list.CellOfDataColumn(row, DataColumn(ColumnId::Country));
    }

    QTemporaryDir m_dir;
    CColDoc m_doc;
    CListModel m_list{m_doc};
};

// The rows per page follow from the page, the fonts and the rules, figured by hand
// for A4 (595 x 842 points) at the PDF writer's 1200 dots per inch: 9917 x 14033
// dots, less margins of 10 mm (472 dots) on each side, leave 8973 x 13089.
// Liberation Sans rises 1854 and falls 434 of its 2048 units, Liberation Serif 1825
// and 443:
//   cells, 8 points = 133 dots: ascent 120 + descent 28 = 148; a row 148 + 4 = 152,
//     with its rule 153;
//   page header, 12 points = 200 dots: 181 + 42 = 223, plus 4 = 227;
//   footer, 6 points = 100 dots: 89 + 22 = 111, plus 2 = 113.
//   upright:     13089 - 152 (titles) - 227 - 113 = 12597; 12597 / 153 = 82, less 1: 81
//   on its side:  8973 - 152 - 227 - 113 =  8481;  8481 / 153 = 55, less 1: 54
TEST_F(ListPrinterTest, RowsPerPageAsFiguredByHand) {
    AddCoins(1);
    ASSERT_EQ(m_list.ColumnCount(), 26);
    const std::pair<QPageLayout::Orientation, int> cases[] = {{QPageLayout::Portrait, 81},
                                                              {QPageLayout::Landscape, 54}};
    for (const auto& [orientation, rows] : cases) {
        const CListPrinter printer(m_list, *A4Writer(orientation));
        EXPECT_EQ(printer.Layout().Scale(), 1) << orientation;
        EXPECT_EQ(printer.RowsPerPage(), rows) << orientation;
    }
}

// Pages as the rows need them, each numbered "p of n", the last one's empty rows
// ruled but not numbered as a further page.
TEST_F(ListPrinterTest, PagesFollowTheRows) {
    const int perPage = CListPrinter(m_list, *A4Writer(QPageLayout::Portrait)).RowsPerPage();
    struct SCase {
        int rows;
        int pages;
    };
    int added = 0;
    for (const SCase& c :
         {SCase{0, 1}, SCase{perPage, 1}, SCase{perPage + 1, 2}, SCase{2 * perPage + 1, 3}}) {
        SCOPED_TRACE(c.rows);
        AddCoins(c.rows - added);
        added = c.rows;
        const QStringList pages = Print();
        ASSERT_EQ(pages.size(), c.pages);
        for (int page = 1; page <= c.pages; ++page) {
            const QString& text = pages[page - 1];
            EXPECT_TRUE(text.contains(QStringLiteral("%1 of %2").arg(page).arg(c.pages)));
            EXPECT_FALSE(text.contains(QStringLiteral("Page"))) << "one band, no band header";
            EXPECT_TRUE(text.contains(QStringLiteral("Country")));
            EXPECT_EQ(text.count(QStringLiteral("Vellumark")), 2) << "header title and footer";
        }
        if (c.rows == 0)
            continue;
        // Each page's first and last row, on that page only.
        for (int page = 1; page <= c.pages; ++page) {
            const int first = (page - 1) * perPage;
            const int last = std::min(c.rows, page * perPage) - 1;
            for (int row : {first, last}) {
                EXPECT_TRUE(HasWord(pages[page - 1], CountryCell(row))) << row;
                if (page > 1) {
                    EXPECT_FALSE(HasWord(pages[page - 2], CountryCell(row))) << row;
                }
            }
        }
    }
}

// The columns the list shows print in their on-screen order; hidden ones are left
// out. The whole set prints in data order when asked for, squeezed into the page.
TEST_F(ListPrinterTest, ColumnsAsTheListShowsThem) {
    AddCoins(3);
    ShowColumns({ColumnId::Year, ColumnId::Index, ColumnId::Nominal});
    const QStringList shown = Print();
    ASSERT_EQ(shown.size(), 1);
    const qsizetype year = shown[0].indexOf(u"Year"_s);
    const qsizetype index = shown[0].indexOf(u"Nr."_s);
    EXPECT_GE(year, 0);
    EXPECT_LT(year, index);
    EXPECT_LT(index, shown[0].indexOf(u"Nominal"_s));
    EXPECT_FALSE(shown[0].contains(u"Country"_s));
    EXPECT_FALSE(shown[0].contains(u"Currency"_s));

    const CListPrinter all(m_list, *A4Writer(QPageLayout::Portrait), PrintedColumns::All);
    ASSERT_EQ(all.Layout().Columns().size(), 26u);
    for (int column = 0; column < 26; ++column)
        EXPECT_EQ(all.Layout().Columns()[static_cast<size_t>(column)].dataColumn, column);
    EXPECT_EQ(all.Layout().Bands().size(), 1u);
    // The columns share the printable width in proportion to their widths in the list.
    int width = 0;
    for (const CPrintLayout::SColumn& column : all.Layout().Columns())
        width += column.width;
    EXPECT_EQ(width, 9917 - 2 * 472);
}

// Upright while the columns fit across the page at full size; on its side when they
// do not; the whole set keeps the upright page.
TEST_F(ListPrinterTest, OrientationFollowsTheColumns) {
    using enum ColumnId;
    const std::tuple<const char*, std::vector<ColumnId>, PrintedColumns, QPageLayout::Orientation>
        cases[] = {
            {"two columns", {Index, Country}, PrintedColumns::Shown, QPageLayout::Portrait},
            {"the coin set's default columns",
             {Index, Nominal, Currency, Country, Year, Price, Income},
             PrintedColumns::Shown,
             QPageLayout::Portrait},
            {"wider than upright",
             {Index, Nominal, Currency, Country, Year, Quality, Region, Mint, Material, Price},
             PrintedColumns::Shown,
             QPageLayout::Landscape},
            {"every column, squeezed",
             {Index, Country},
             PrintedColumns::All,
             QPageLayout::Portrait},
        };
    AddCoins(2);
    for (const auto& [name, shown, which, orientation] : cases) {
        SCOPED_TRACE(name);
        ShowColumns(shown);
        // Whatever the writer's page was turned to before.
        EXPECT_EQ(CListPrinter::Orientation(m_list, which, *A4Writer(QPageLayout::Landscape)),
                  orientation);
    }
}

// Columns a little wider than the page get smaller text, never below 7 points; wider
// still, they print in bands that repeat the "#" column, hidden or not.
TEST_F(ListPrinterTest, ScaledDownThenBands) {
    using enum ColumnId;
    AddCoins(120);
    const auto printer = [this] {
        return std::make_unique<CListPrinter>(m_list, *A4Writer(QPageLayout::Landscape));
    };

    ShowColumns({Index, Nominal, Currency, Country, Year, Quality, Region, Mint, Material, Price,
                 Income, Duplicates});
    EXPECT_EQ(printer()->Layout().Bands().size(), 1u);
    const double scale = printer()->Layout().Scale();
    EXPECT_LT(scale, 1);
    EXPECT_GE(scale * CPrintLayout::kCellPoints, CPrintLayout::kSmallestCellPoints);

    ShowEveryColumn();
    m_list.SetColumnVisible(DataColumn(Number), false);
    const auto banded = printer();
    const auto& bands = banded->Layout().Bands();
    ASSERT_GE(bands.size(), 2u);
    EXPECT_GE(banded->Layout().Scale() * CPrintLayout::kCellPoints,
              CPrintLayout::kSmallestCellPoints);
    const int rowPages = (120 + banded->RowsPerPage() - 1) / banded->RowsPerPage();
    EXPECT_EQ(banded->PageCount(), rowPages * static_cast<int>(bands.size()));
    // The bands follow one another over the columns, each starting with "#".
    int next = 1;
    for (const CPrintLayout::SBand& band : bands) {
        EXPECT_EQ(banded->Layout().Columns()[static_cast<size_t>(band.columns[0])].title, u"#"_s);
        EXPECT_EQ(band.firstPosition, next);
        next = band.lastPosition + 1;
    }
    EXPECT_EQ(next, 26) << "every column but the hidden \"#\"";
}

// On band pages the header names the band; each page repeats the row numbers of its
// block of rows; between them, the bands print every title whole.
TEST_F(ListPrinterTest, BandPagesCarryTheRowNumbers) {
    AddCoins(100);
    ShowColumns([this] {
        // "#" at the end, where the list shows it last.
        std::vector<ColumnId> order;
        for (const int column : m_list.Columns().DisplayOrder())
            if (m_list.Columns().Column(column).id != ColumnId::Number)
                order.push_back(m_list.Columns().Column(column).id);
        order.push_back(ColumnId::Number);
        return order;
    }());
    const QStringList pages = Print();
    const CListPrinter printer(m_list, *A4Writer(QPageLayout::Landscape));
    const auto& bands = printer.Layout().Bands();
    ASSERT_EQ(pages.size(), printer.PageCount());
    ASSERT_GE(bands.size(), 2u);
    const int perPage = printer.RowsPerPage();
    std::set<QString> titles;
    for (int page = 1; page <= pages.size(); ++page) {
        SCOPED_TRACE(page);
        const QString& text = pages[page - 1];
        const CPrintLayout::SBand& band = bands[static_cast<size_t>(page - 1) % bands.size()];
        EXPECT_TRUE(text.contains(u"Page %1 of %2 \u00b7 columns %3\u2013%4"_s.arg(page)
                                      .arg(pages.size())
                                      .arg(band.firstPosition)
                                      .arg(band.lastPosition)));
        EXPECT_TRUE(HasWord(text, u"#"_s));
        const int first = (page - 1) / static_cast<int>(bands.size()) * perPage;
        for (const int row : {first, std::min(100, first + perPage) - 1})
            EXPECT_TRUE(HasWord(text, QString::number(row + 1))) << row;
        for (const int column : band.columns)
            for (const QString& word :
                 printer.Layout().Columns()[static_cast<size_t>(column)].title.split(
                     u' ', Qt::SkipEmptyParts))
                if (HasWord(text, word))
                    titles.insert(word);
    }
    for (int column = 0; column < m_list.Columns().Count(); ++column)
        for (const QString& word :
             m_list.Columns().Column(column).title.split(u' ', Qt::SkipEmptyParts))
            EXPECT_TRUE(titles.contains(word)) << word.toStdString();
}

// A column narrower than its title or its numbers widens: titles break between
// words onto a second line, numbers print whole.
TEST_F(ListPrinterTest, NoTitleOrNumberIsCut) {
    m_doc.Items().Names().SetCustomField(0, u"Remarkably long field name"_s);
    AddCoins(2);
    auto coin = std::make_unique<CCoin>();
    coin->SetIndex(4294967295u);
    coin->SetCountry(u"Liechtenstein"_s);
    m_doc.Items().Append(std::move(coin));
    m_list.Fill(ViewKind::Collection);
    ShowColumns({ColumnId::Index, ColumnId::Custom1, ColumnId::Storage, ColumnId::Country});
    for (const ColumnId id : {ColumnId::Index, ColumnId::Custom1, ColumnId::Storage})
        m_list.SetColumnWidth(DataColumn(id), 0);

    const QStringList pages = Print();
    ASSERT_EQ(pages.size(), 1);
    for (const char* word :
         {"4294967295", "Nr.", "Remarkably", "long", "field", "name", "Storage", "Album"})
        EXPECT_TRUE(HasWord(pages[0], QString::fromLatin1(word))) << word;
}

// A larger page holds more rows; an unwritable file is reported and nothing written.
TEST_F(ListPrinterTest, PageSizeAndUnwritableFile) {
    AddCoins(1);
    QPdfWriter a4(m_dir.filePath(QStringLiteral("a4.pdf")));
    a4.setPageSize(QPageSize(QPageSize::A4));
    QPdfWriter a3(m_dir.filePath(QStringLiteral("a3.pdf")));
    a3.setPageSize(QPageSize(QPageSize::A3));
    EXPECT_GT(CListPrinter(m_list, a3).RowsPerPage(), CListPrinter(m_list, a4).RowsPerPage());

    const QString blocked = m_dir.filePath(QStringLiteral("missing/list.pdf"));
    EXPECT_FALSE(PrintListToPdf(m_list, blocked, QPageSize(QPageSize::A4)).has_value());
    EXPECT_FALSE(QFile::exists(blocked));
}

} // namespace
