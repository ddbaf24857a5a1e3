#include "CliFixture.h"

#include "core/Coin.h"
#include "core/ColDoc.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

class ViewCommandTest : public CliFixture {
protected:
    // The base fixture is set up first, before Save is called on it.
    void SetUp() override {
        CliFixture::SetUp();
        CColDoc doc;
        // The stored order is neither by year nor by country, so a sort that did nothing would be
        // noticed. The years 999 and 1000 tell numeric order from text order, and the tab in the
        // first comment tests that a cell cannot break its row.
        const std::tuple<const char*, int, const char*> coins[] = {
            {"Peru", 1000, "Sol\tcoin"}, {"Chile", 999, "Peso"}, {"Japan", 2001, "Yen"}};
        for (const auto& [country, year, comments] : coins) {
            auto coin = std::make_unique<CCoin>();
            coin->SetCountry(country);
            coin->Year().SetYear(year);
            coin->SetComments(comments);
            doc.Items().Append(std::move(coin));
        }
        m_file = Save(doc, "coins.col");
    }

    // The printed lines, each split at its tabs.
    static std::vector<QStringList> Lines(const SRun& run) {
        // Dropping empty parts removes the one after the final newline, which would otherwise
        // count as a row. The split at tabs keeps empty cells, because without them later cells
        // would move under the wrong title.
        std::vector<QStringList> lines;
        for (const QString& line : Text(run.out).split(u'\n', Qt::SkipEmptyParts))
            lines.push_back(line.split(u'\t'));
        return lines;
    }

    // One column of the rows, found by its header title.
    static QStringList Column(const std::vector<QStringList>& lines, const QString& title) {
        // The output must have a header that holds the title, since indexOf gives -1 for an
        // unknown one and that is used as an index below. Rows start at 1 to leave the header out.
        const qsizetype column = lines.front().indexOf(title);
        QStringList cells;
        for (size_t row = 1; row < lines.size(); ++row)
            cells << lines[row][column];
        return cells;
    }

    std::string m_file;
};

TEST_F(ViewCommandTest, PrintsEveryColumnInDisplayOrder) {
    const SRun run = RunTool({"view", m_file, "--view", "collection"});
    ASSERT_EQ(run.code, kExitOk) << run.err;
    const auto lines = Lines(run);
    // The header and three coins.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines.front().mid(0, 7),
              QStringList({"#", "Nr.", "Nominal", "Currency", "Country", "Year", "Quality"}));
    EXPECT_EQ(lines.front().size(), 26);
    for (const QStringList& line : lines)
        EXPECT_EQ(line.size(), 26);
    EXPECT_EQ(Column(lines, "Country"), QStringList({"Peru", "Chile", "Japan"}));
    // The tab inside "Sol\tcoin" is printed as a space. Left as it was, it would split that row
    // into 27 cells instead of 26.
    EXPECT_EQ(Column(lines, "Comments"), QStringList({"Sol coin", "Peso", "Yen"}));
}

TEST_F(ViewCommandTest, SortsByTheTitledColumn) {
    // Years sort as numbers, since as text 999 would come after 2001. By country the order is
    // Chile, Japan, Peru, hence 999, 2001, 1000. The # column counts printed rows, so it reads 1,
    // 2, 3 whatever the sort.
    const std::tuple<const char*, QStringList, QStringList> cases[] = {
        {"Year", {"999", "1000", "2001"}, {"1", "2", "3"}},
        {"Year:desc", {"2001", "1000", "999"}, {"1", "2", "3"}},
        {"Country", {"999", "2001", "1000"}, {"1", "2", "3"}},
    };
    for (const auto& [sort, years, numbers] : cases) {
        const SRun run = RunTool({"view", m_file, "--view", "0", "--sort", sort});
        ASSERT_EQ(run.code, kExitOk) << run.err;
        const auto lines = Lines(run);
        EXPECT_EQ(Column(lines, "Year"), years) << sort;
        EXPECT_EQ(Column(lines, "#"), numbers) << sort;
    }
}

TEST_F(ViewCommandTest, OtherViews) {
    const SRun byYear = RunTool({"view", m_file, "--view", "by-year"});
    ASSERT_EQ(byYear.code, kExitOk) << byYear.err;
    const auto lines = Lines(byYear);
    EXPECT_EQ(lines.front(), QStringList({"#", "Year", "Coins", "%"}));
    EXPECT_EQ(Column(lines, "Year"), QStringList({"999", "1000", "2001"}));

    const SRun statistics = RunTool({"view", m_file, "--view", "statistics"});
    ASSERT_EQ(statistics.code, kExitOk);
    EXPECT_EQ(Lines(statistics).front(), QStringList({"Statistics", "Value", "Comments"}));

    // No coin here repeats another, so only the header is printed, and that still counts as
    // success.
    const SRun empty = RunTool({"view", m_file, "--view", "duplicates"});
    ASSERT_EQ(empty.code, kExitOk);
    EXPECT_EQ(Lines(empty).size(), 1u);
}

// Without --view the collection shows; every field is searched, shown or hidden.
TEST_F(ViewCommandTest, FiltersAsTheBoxOverTheListDoes) {
    const std::pair<const char*, QStringList> cases[] = {
        {"country:peru", {"Peru"}},
        {"year:999-1000", {"Peru", "Chile"}},
        {"-chile YEAR:>999", {"Peru", "Japan"}},
        {"coin", {"Peru"}},
        {"comments:peso", {"Chile"}},
        {"mint:", {"Peru", "Chile", "Japan"}},
    };
    for (const auto& [filter, countries] : cases) {
        const SRun run = RunTool({"view", m_file, "--filter", filter});
        ASSERT_EQ(run.code, kExitOk) << run.err;
        EXPECT_EQ(Column(Lines(run), "Country"), countries) << filter;
    }
    const SRun sorted =
        RunTool({"view", m_file, "--filter", "-chile", "--sort", "Year:desc", "--view", "0"});
    ASSERT_EQ(sorted.code, kExitOk) << sorted.err;
    EXPECT_EQ(Column(Lines(sorted), "Country"), QStringList({"Japan", "Peru"}));
    EXPECT_EQ(Column(Lines(sorted), "#"), QStringList({"1", "2"}));

    const SRun unknown = RunTool({"view", m_file, "--filter", "peru mnt:royal"});
    EXPECT_EQ(unknown.code, kExitUsage);
    EXPECT_TRUE(unknown.out.empty());
    EXPECT_NE(unknown.err.find("No field is called \"mnt\"."), std::string::npos) << unknown.err;

    const SRun save = RunTool({"save-view", m_file, Path("filtered.csv"), "--view", "collection",
                               "--filter", "year:<1000"});
    ASSERT_EQ(save.code, kExitOk) << save.err;
    EXPECT_EQ(Text(save.out), "Saved 1 of 3 rows\n");
    const QString written = QString::fromUtf8(ReadFile(Path("filtered.csv")));
    EXPECT_TRUE(written.contains(QStringLiteral("Chile"))) << written.toStdString();
    EXPECT_FALSE(written.contains(QStringLiteral("Peru"))) << written.toStdString();
}

// Every column that view prints can name a word of the filter, in every view but
// "#", the place of a row.
TEST_F(ViewCommandTest, FilterKnowsEveryPrintedColumn) {
    for (const char* view : {"collection", "countries", "by-country", "statistics"}) {
        const SRun printed = RunTool({"view", m_file, "--view", view});
        ASSERT_EQ(printed.code, kExitOk) << printed.err;
        const QStringList titles = Lines(printed).front();
        for (const QString& title : titles) {
            if (title == u"#")
                continue;
            const std::string filter = ('"' + title + "\":").toStdString();
            const SRun run = RunTool({"view", m_file, "--view", view, "--filter", filter});
            EXPECT_EQ(run.code, kExitOk) << view << ": " << filter << ": " << run.err;
        }
    }
}

TEST_F(ViewCommandTest, SearchPrintsTheResultRows) {
    // Case is ignored by default, so "pe" finds both Peru and Peso. With the header that makes
    // three lines.
    const SRun run = RunTool({"search", m_file, "pe"});
    ASSERT_EQ(run.code, kExitOk) << run.err;
    const auto lines = Lines(run);
    ASSERT_EQ(lines.size(), 3u) << run.out;
    // Peru by its country, Chile by its comments.
    EXPECT_TRUE(lines[1].join(u' ').contains(QStringLiteral("Peru"))) << run.out;
    EXPECT_TRUE(lines[2].join(u' ').contains(QStringLiteral("Chile"))) << run.out;

    // With --case the small "pe" matches neither "Peru" nor "Peso". In the second run the word is
    // right but the search is limited to countries and contacts, while Peru is only written on a
    // coin.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"search", m_file, "pe", "--case"},
          {"search", m_file, "Peru", "--in", "countries,contacts"}}) {
        const SRun none = RunTool(args);
        ASSERT_EQ(none.code, kExitOk) << none.err;
        EXPECT_EQ(Lines(none).size(), 1u) << args.back() << ": " << none.out;
    }
}

TEST_F(ViewCommandTest, UsageErrors) {
    // The first element names its type so that the braced list can be deduced; the others convert
    // to it. The cases are an unknown view name, a view number out of range, an unknown sort
    // column, and a list where one valid name does not excuse the wrong one.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"view", m_file, "--view", "by-colour"},
          {"view", m_file, "--view", "31"},
          {"view", m_file, "--view", "collection", "--sort", "Colour"},
          {"search", m_file, "pe", "--in", "items,colours"}}) {
        const SRun run = RunTool(args);
        EXPECT_EQ(run.code, kExitUsage) << args.back();
        EXPECT_TRUE(run.out.empty()) << args.back();
    }
}

} // namespace
