/*
 * Prints collections to PDF with the print command and reads the result back, both as text per
 * page and as raw bytes that show the page size. The first fixture has four coins that fit on one
 * page and covers sorting, paper sizes and failures. The second has a thousand coins and covers
 * what needs many pages: complete rows, page orientation, bands of columns and the squeezed table
 * of --all-columns. Its column tests store a layout with StoreShown before they print, because the
 * command takes the columns to show from the saved layouts.
 */
#include "CliFixture.h"
#include "PdfText.h"

#include "browse/ColumnSet.h"
#include "core/Coin.h"
#include "core/ColDoc.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <functional>
#include <set>

using namespace Qt::StringLiterals;

namespace {

// PDF measures pages in points of 1/72 inch, so A4, 210 by 297 mm, is about 595 by 842. The text
// stops after the whole number of the width, so decimals that follow do not matter.
constexpr QByteArrayView kUpright = "/MediaBox [0 0 595";
// An upright A3 page is 842 points wide as well, so this tells the orientation of A4 pages only.
constexpr QByteArrayView kOnItsSide = "/MediaBox [0 0 842";

class PrintCommandTest : public CliFixture {
protected:
    void SetUp() override {
        CliFixture::SetUp();
        CColDoc doc;
        // The years are out of order, so a view that is not sorted fails. 999 beside 1000 tells
        // sorting by number from sorting by text, which would put 999 last.
        for (const auto& [country, year] : {std::pair("Peru", 1000), std::pair("Chile", 999),
                                            std::pair("Japan", 2001), std::pair("Peru", 1990)}) {
            auto coin = std::make_unique<CCoin>();
            coin->SetCountry(country);
            coin->Year().SetYear(year);
            doc.Items().Append(std::move(coin));
        }
        m_file = Save(doc, "coins.col");
        m_pdf = Path("list.pdf");
    }

    // The single page's text of the printed file.
    QString PrintedPage() const {
        // When the PDF cannot be read, value_or supplies an empty list and value(0) an empty text,
        // so the test reports failures instead of reading a missing value.
        const std::optional<QStringList> pages = PdfPageTexts(QString::fromStdString(m_pdf));
        EXPECT_TRUE(pages.has_value());
        EXPECT_EQ(pages.value_or(QStringList()).size(), 1);
        return pages.value_or(QStringList()).value(0);
    }

    std::string m_file;
    std::string m_pdf;
};

// The chosen view prints in the chosen order, one numbered page.
TEST_F(PrintCommandTest, PrintsTheViewSorted) {
    // Without --sort the by-year view is expected to run from the earliest year to the latest.
    const std::tuple<std::vector<std::string>, QStringList> cases[] = {
        {{}, {"999", "1000", "1990", "2001"}},
        {{"--sort", "Year:desc"}, {"2001", "1990", "1000", "999"}},
    };
    for (const auto& [sort, order] : cases) {
        std::vector<std::string> args{"print", m_file, "-o", m_pdf, "--view", "by-year"};
        args.insert(args.end(), sort.begin(), sort.end());
        const SRun run = RunTool(args);
        ASSERT_EQ(run.code, kExitOk) << run.err;
        EXPECT_EQ(run.out, "Printed 1 page\n");
        const QString page = PrintedPage();
        EXPECT_TRUE(page.contains("1 of 1"));
        // Each year has to be found further on than the one before. Starting at -1 allows a match
        // at position 0, and a first year that is missing, for which indexOf gives -1, still
        // fails.
        qsizetype at = -1;
        for (const QString& year : order) {
            // The blank after the year keeps it from matching the beginning of a longer number.
            const qsizetype next = page.indexOf(year + u' ');
            EXPECT_GT(next, at) << year.toStdString();
            at = next;
        }
    }
}

// Without --view the collection prints, on A4 unless another paper is asked for.
TEST_F(PrintCommandTest, CollectionOnThePaperAskedFor) {
    // Letter is 8.5 by 11 inches, which makes 612 by 792 points, and A3 is 842 points wide. The
    // first case passes no size and so checks the default.
    const std::pair<std::vector<std::string>, QByteArray> cases[] = {
        {{}, "/MediaBox [0 0 595"},
        {{"--page-size", "letter"}, "/MediaBox [0 0 612.000000 792"},
        {{"--page-size", "A3"}, "/MediaBox [0 0 842"},
    };
    for (const auto& [size, mediaBox] : cases) {
        std::vector<std::string> args{"print", m_file, "-o", m_pdf};
        args.insert(args.end(), size.begin(), size.end());
        const SRun run = RunTool(args);
        ASSERT_EQ(run.code, kExitOk) << run.err;
        EXPECT_TRUE(ReadFile(m_pdf).contains(mediaBox)) << mediaBox.toStdString();
        const QString page = PrintedPage();
        EXPECT_TRUE(page.contains("1 of 1"));
        EXPECT_EQ(page.count("Vellumark"), 2);
    }
}

TEST_F(PrintCommandTest, Failures) {
    // The output file exists beforehand with known content, so a command that fails after opening
    // or emptying it is caught in the loop.
    WriteFile(QString::fromStdString(m_pdf), "kept");
    const std::string unwritable = "/no/such/folder/list.pdf";
    // Each case lists just what follows the command and the collection. The messages are
    // fragments, looked for anywhere in the error output.
    const std::tuple<std::vector<std::string>, int, std::string> cases[] = {
        {{"-o", m_pdf, "--view", "no-such-view"}, kExitUsage, "unknown view"},
        {{"-o", m_pdf, "--sort", "Nothing"}, kExitUsage, "unknown column: Nothing"},
        {{"-o", m_pdf, "--page-size", "A99"}, kExitUsage, "unknown page size: A99"},
        {{"-o", Path("list.txt")}, kExitUsage, "must be a .pdf file"},
        {{"-o", unwritable}, kExitError, "Unable to write " + unwritable},
        {{"--view", "collection"}, kExitUsage, "--output is required"},
    };
    for (const auto& [extra, code, message] : cases) {
        std::vector<std::string> args{"print", m_file};
        args.insert(args.end(), extra.begin(), extra.end());
        const SRun run = RunTool(args);
        EXPECT_EQ(run.code, code) << message;
        EXPECT_NE(run.err.find(message), std::string::npos) << run.err;
        EXPECT_EQ(ReadFile(m_pdf), "kept") << message;
    }
    const SRun missing = RunTool({"print", Path("missing.col"), "-o", m_pdf});
    EXPECT_EQ(missing.code, kExitError);
}

// A thousand coins, as a collector prints them.
class ThousandCoinsPrintTest : public CliFixture {
protected:
    void SetUp() override {
        CliFixture::SetUp();
        CColDoc doc;
        const char* countries[] = {"Liechtenstein", "Peru", "Bosnia and Herzegovina", "Japan"};
        // Index 1 gets Peru and 1501, index 400 gets Liechtenstein and 1500. The years stay
        // between 1500 and 1899, above the highest index of 1000, and each country comes up on
        // every fourth coin.
        for (int index = 1; index <= 1000; ++index) {
            auto coin = std::make_unique<CCoin>();
            coin->SetIndex(static_cast<std::uint32_t>(index));
            coin->SetCountry(countries[index % 4]);
            coin->SetCurrency(u"Schilling"_s);
            // Years and nominals that no index number could be taken for.
            coin->Year().SetYear(1500 + index % 400);
            coin->SetNominal(0.5f);
            doc.Items().Append(std::move(coin));
        }
        m_file = Save(doc, "coins.col");
        m_pdf = Path("coins.pdf");
    }

    // The coin set of the collection view shows the columns chosen, in its order.
    static void StoreShown(const std::function<bool(ColumnId)>& shown) {
        // Starting from the defaults on each call means that nothing of an earlier layout remains,
        // so a test can call this repeatedly in a loop.
        ColumnSets sets = DefaultColumnSets();
        // This must be a reference: a copy would take the changes, and the default layout would be
        // saved.
        ColumnSet& set = sets[static_cast<size_t>(CollectibleKind::Coin)];
        for (int column = 0; column < set.Count(); ++column)
            set.SetVisible(column, shown(set.Column(column).id));
        // The print command runs later and reads what is stored here, so a test has to call this
        // before Print.
        SaveLayouts(sets);
    }

    QStringList Print(const std::vector<std::string>& options = {}) {
        std::vector<std::string> args{"print", m_file, "-o", m_pdf};
        args.insert(args.end(), options.begin(), options.end());
        const SRun run = RunTool(args);
        EXPECT_EQ(run.code, kExitOk) << run.err;
        const std::optional<QStringList> pages = PdfPageTexts(QString::fromStdString(m_pdf));
        EXPECT_TRUE(pages.has_value());
        // The number of pages reported must be the number found in the PDF. The plural is fixed,
        // so this helper suits lists of more than one page.
        EXPECT_EQ(run.out,
                  "Printed " + std::to_string(pages.value_or(QStringList()).size()) + " pages\n");
        return pages.value_or(QStringList());
    }

    // Finding the text proves that at least one page has this size, not that all have. A test that
    // wants a single orientation checks both functions.
    bool Upright() const { return ReadFile(m_pdf).contains(kUpright); }
    bool OnItsSide() const { return ReadFile(m_pdf).contains(kOnItsSide); }

    std::string m_file;
    std::string m_pdf;
};

// Every index number prints whole at the start of its row, each once, under the
// titles of the columns the list shows, on upright pages.
TEST_F(ThousandCoinsPrintTest, EveryIndexAndTitleWhole) {
    const QStringList pages = Print();
    EXPECT_TRUE(Upright());
    // A multiset keeps duplicates, so an index printed twice fails the comparison just as a
    // missing one does.
    std::multiset<int> indexes;
    // Takes the number that opens a line, after optional blanks and before another blank. An index
    // cut short or run together with the next column would give a wrong number or none.
    const QRegularExpression rowStart(u"^\\s*(\\d+)\\s"_s);
    for (const QString& page : pages) {
        // A title has to stand as a word of its own, so one that is cut or joined to its neighbour
        // does not count. Escaping keeps the dot of Nr. from matching any character.
        for (const QString& title : {u"Nr."_s, u"Nominal"_s, u"Currency"_s, u"Country"_s, u"Year"_s,
                                     u"Price"_s, u"Income"_s})
            EXPECT_TRUE(page.contains(
                QRegularExpression(u"(^|\\s)"_s + QRegularExpression::escape(title) + u"\\s"_s)))
                << title.toStdString();
        // The longest of the four names belongs to every fourth coin, so each page has rows with
        // it, and there it must be uncut.
        EXPECT_TRUE(page.contains(u"Bosnia and Herzegovina"_s));
        for (const QString& line : page.split(u'\n'))
            if (const QRegularExpressionMatch match = rowStart.match(line); match.hasMatch())
                indexes.insert(match.captured(1).toInt());
    }
    std::multiset<int> expected;
    for (int index = 1; index <= 1000; ++index)
        expected.insert(index);
    EXPECT_EQ(indexes, expected);
}

// The page turns on its side only for columns wider than an upright page.
TEST_F(ThousandCoinsPrintTest, OrientationFollowsTheShownColumns) {
    using enum ColumnId;
    // Each case has a name for the trace, a test that picks the columns to show, and whether the
    // pages should lie on their side.
    const std::tuple<const char*, std::function<bool(ColumnId)>, bool> cases[] = {
        {"two columns", [](ColumnId id) { return id == Index || id == Country; }, false},
        {"money and places",
         [](ColumnId id) {
             for (const ColumnId shown :
                  {Index, Nominal, Currency, Country, Year, Quality, Region, Mint, Material, Price})
                 if (id == shown)
                     return true;
             return false;
         },
         true},
    };
    for (const auto& [name, shown, onItsSide] : cases) {
        SCOPED_TRACE(name);
        StoreShown(shown);
        const QStringList pages = Print();
        // The two checks together make sure that the pages do not mix both orientations.
        EXPECT_EQ(OnItsSide(), onItsSide);
        EXPECT_EQ(Upright(), !onItsSide);
        EXPECT_FALSE(pages.isEmpty());
    }
}

// Every column shown but "#": bands of columns, each page naming its band and
// carrying the "#" column all the same; the pages of a block of rows go through the
// columns band by band.
TEST_F(ThousandCoinsPrintTest, BandPagesCarryTheNumberColumn) {
    StoreShown([](ColumnId id) { return id != ColumnId::Number; });
    const QStringList pages = Print();
    EXPECT_TRUE(OnItsSide());
    // The four captures are the page, the number of pages, and the first and last column of the
    // band. The separators are a middle dot and an en dash, not a full stop and a hyphen.
    const QRegularExpression bandHeader(
        u"Page (\\d+) of (\\d+) \u00b7 columns (\\d+)\u2013(\\d+)"_s);
    const QRegularExpression numberTitle(u"(^|\\s)#\\s"_s);
    // The column with which the next page has to begin; it makes gaps and overlaps between bands
    // fail.
    int next = 1;
    int blocks = 0;
    for (qsizetype page = 0; page < pages.size(); ++page) {
        const QRegularExpressionMatch header = bandHeader.match(pages[page]);
        ASSERT_TRUE(header.hasMatch()) << page;
        EXPECT_EQ(header.captured(1).toInt(), page + 1);
        EXPECT_EQ(header.captured(2).toInt(), pages.size());
        EXPECT_EQ(header.captured(3).toInt(), next) << page;
        next = header.captured(4).toInt() + 1;
        // The numbering ends at column 25. A band ending there makes next 26, so the block of rows
        // is complete and the following page must start again at column 1.
        if (next > 25) {
            next = 1;
            ++blocks;
        }
        EXPECT_TRUE(pages[page].contains(numberTitle)) << page;
    }
    // A list that stopped in the middle of a block would leave next above 1.
    EXPECT_EQ(next, 1) << "the last page ends with the last column";
    // Each block takes at least one page, so more pages than blocks means that the columns really
    // were split into bands.
    EXPECT_GT(pages.size(), blocks);
}

// --all-columns: every column of the set, hidden ones too, in data order, squeezed
// across upright pages of 81 rows, the titles cut where they do not fit.
TEST_F(ThousandCoinsPrintTest, AllColumnsKeepsTheSqueezedTable) {
    const QStringList pages = Print({"--all-columns"});
    EXPECT_TRUE(Upright());
    // Twelve full pages hold 12 * 81 = 972 rows, and the remaining 28 need a thirteenth.
    ASSERT_EQ(pages.size(), 13);
    const QString& first = pages[0];
    EXPECT_TRUE(first.contains(u"1 of 13"_s));
    EXPECT_FALSE(first.contains(u"Country"_s)) << "cut to fit its narrow column";
    // Looks for a title that begins with Co and ends in an ellipsis, the sign of a cut.
    const qsizetype country = first.indexOf(QRegularExpression(u"Co\\S*\u2026"_s));
    const qsizetype number = first.indexOf(QRegularExpression(u"\\s#\\s"_s));
    // indexOf gives -1 for a title that is not found, and the comparison below would then pass for
    // any position of the number column, so this check has to come with it.
    EXPECT_GE(country, 0);
    EXPECT_GT(number, country) << "data order: Country before #";
}

} // namespace
