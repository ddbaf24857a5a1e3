#include "print/ListPrinter.h"
#include "PdfText.h"
#include "browse/ListModel.h"
#include "core/Coin.h"
#include "core/ColDoc.h"
#include "print/ListPdf.h"

#include <QPdfWriter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

class ListPrinterTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        m_doc.SetKind(CollectibleKind::Coin);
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

    // Rows per page of an A4 page, whatever the list holds.
    int RowsPerA4Page() const {
        QPdfWriter writer(m_dir.filePath(QStringLiteral("probe.pdf")));
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF());
        return CListPrinter(m_list, writer).RowsPerPage();
    }

    QStringList Print(const QPageSize& size = QPageSize(QPageSize::A4)) {
        const QString path = m_dir.filePath(QStringLiteral("list.pdf"));
        const std::optional<int> pages = PrintListToPdf(m_list, path, size);
        EXPECT_TRUE(pages.has_value());
        const std::optional<QStringList> texts = PdfPageTexts(path);
        EXPECT_TRUE(texts.has_value()) << "pdftotext could not read " << path.toStdString();
        EXPECT_EQ(pages.value_or(-1), texts.value_or(QStringList()).size());
        return texts.value_or(QStringList());
    }

    // The list's many columns share the page; these get room enough for their titles
    // and cells, the others as little as they take.
    void WidenColumns(std::initializer_list<ColumnId> wide) {
        const ColumnSet& set = m_list.Columns();
        for (int column = 0; column < set.Count(); ++column) {
            const ColumnSpec& spec = set.Column(column);
            m_list.SetColumnWidth(column, std::ranges::find(wide, spec.id) != wide.end()
                                              ? spec.maxWidth
                                              : spec.minWidth);
        }
    }

    QString CountryCell(int row) const {
        return m_list.CellOfDataColumn(row, m_list.Columns().Find(ColumnId::Country).value());
    }

    QTemporaryDir m_dir;
    CColDoc m_doc;
    CListModel m_list{m_doc};
};

// Pages as the rows need them, each numbered "p of n", the last one's empty rows
// ruled but not numbered as a further page.
TEST_F(ListPrinterTest, PagesFollowTheRows) {
    m_list.Fill(ViewKind::Collection);
    WidenColumns({ColumnId::Country});
    const int perPage = RowsPerA4Page();
    ASSERT_GT(perPage, 40);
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
                const QString cell = CountryCell(row) + u' ';
                EXPECT_TRUE(pages[page - 1].contains(cell)) << row;
                if (page > 1) {
                    EXPECT_FALSE(pages[page - 2].contains(cell)) << row;
                }
            }
        }
    }
}

// The columns print as the list shows them, hidden ones too.
TEST_F(ListPrinterTest, ColumnsInDisplayOrderHiddenOnesIncluded) {
    AddCoins(3);
    WidenColumns({ColumnId::Country, ColumnId::Year});
    const ColumnSet& set = m_list.Columns();
    ASSERT_TRUE(set.Find(ColumnId::Country) && set.Find(ColumnId::Year));
    const int country = *set.Find(ColumnId::Country);
    const int year = *set.Find(ColumnId::Year);
    std::vector<int> order = set.DisplayOrder();
    std::erase(order, year);
    order.insert(order.begin(), year);
    m_list.SetDisplayOrder(order);
    m_list.SetColumnVisible(country, false);

    const QStringList pages = Print();
    ASSERT_EQ(pages.size(), 1);
    const QString header = m_list.ColumnTitle(0);
    ASSERT_EQ(header, set.Column(year).title);
    const qsizetype yearAt = pages[0].indexOf(QStringLiteral("Year"));
    const qsizetype countryAt = pages[0].indexOf(QStringLiteral("Country "));
    EXPECT_GE(yearAt, 0);
    EXPECT_GE(countryAt, 0);
    EXPECT_LT(yearAt, countryAt);
    EXPECT_TRUE(pages[0].contains(CountryCell(2) + u' '));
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
