#include "browse/ListFilter.h"
#include "browse/CurrentView.h"
#include "browse/ListModel.h"
#include "core/Coin.h"
#include "core/ColDoc.h"
#include "core/Country.h"

#include <gtest/gtest.h>

namespace {

using enum ColumnId;

// Five coins, numbered 1..5, and the collection list over them as it starts: Mint,
// Material, Comments and the custom fields are hidden columns.
class ListFilterTest : public ::testing::Test {
protected:
    void SetUp() override {
        AddCoin("Austria", 1935, 120, "Silver schilling");
        AddCoin(QStringLiteral("Österreich"), 1938, 80, "Bronze groschen");
        AddCoin("Germany", 1936, 0, "Spring fair, silver");
        AddCoin(QStringLiteral("Curaçao"), 0, 2.5f, "");
        CCoin& kiwi = AddCoin("New Zealand", 1930, 100, "Kiwi");
        kiwi.SetMaterial("Sterling Silver");
        kiwi.SetReversRotation(180);
        kiwi.SetCustomField(1, "Box 7");
        m_doc.Items().Names().SetCustomField(1, "Shelf no.");
        m_model.Fill(ViewKind::Collection);
    }

    CCoin& AddCoin(const QString& country, int year, float price, const QString& comments) {
        auto coin = std::make_unique<CCoin>();
        coin->SetIndex(static_cast<std::uint32_t>(m_doc.Items().Count() + 1));
        coin->SetCountry(country);
        if (year)
            coin->Year().SetYear(year);
        if (price)
            coin->Price().SetPrice(price);
        coin->SetMint("Royal Mint");
        coin->SetComments(comments);
        CCoin& added = *coin;
        m_doc.Items().Append(std::move(coin));
        return added;
    }

    void Filter(const QString& text) {
        m_model.SetFilter(CListFilter::Parse(text));
        m_model.FinishFilter();
    }

    // The "Nr." cells of the rows shown, joined: "1 3 5".
    QString Shown() const {
        QStringList numbers;
        const int column = *m_model.Columns().Find(Index);
        for (int row = 0; row < m_model.RowCount(); ++row)
            numbers << m_model.CellOfDataColumn(row, column);
        return numbers.join(u' ');
    }

    CColDoc m_doc;
    CListModel m_model{m_doc};
};

TEST_F(ListFilterTest, Grammar) {
    struct SCase {
        const char* filter;
        const char* shown;
        QStringList unknown;
    };
    const SCase cases[] = {
        {"", "1 2 3 4 5", {}},
        {"austria", "1", {}},
        // Every word must match, in any field, shown or not, case ignored.
        {"AUSTRIA 193", "1", {}},
        {"silver", "1 3 5", {}},
        {"silver 1936", "3", {}},
        // Accents are ignored on both sides.
        {"osterreich", "2", {}},
        {"ÖSTERREICH", "2", {}},
        {"curacao", "4", {}},
        {"Curaçao", "4", {}},
        // A field by its column title, without its spaces and signs.
        {"country:austria year:193", "1", {}},
        {"Country:ZEALAND", "5", {}},
        {"nr:3", "3", {}},
        {"nr.:3", "3", {}},
        {"year:1930-1939", "1 2 3 5", {}},
        {"year:1936-1930", "1 3 5", {}},
        {"year:1936-", "2 3", {}},
        {"year:-1935", "1 5", {}},
        {"year:>1935", "2 3", {}},
        {"year:<=1935", "1 5", {}},
        // A price starts with its number; "Free" has none.
        {"price:>100", "1", {}},
        {"price:>=100", "1 5", {}},
        {"price:<100", "2 4", {}},
        {"price:2.5-80", "2 4", {}},
        // Exclusion.
        {"-silver", "2 4", {}},
        {"-country:austria -zealand", "2 3 4", {}},
        {"-year:1930-1935", "2 3 4", {}},
        // Quotes keep words together, and keep signs a word.
        {"\"new zealand\"", "5", {}},
        {"zealand new", "5", {}},
        {"\"zealand new\"", "", {}},
        {"country:\"new zealand\"", "5", {}},
        {"-\"spring fair\"", "1 2 4 5", {}},
        {"\"year:1936\"", "", {}},
        {"year:\"1930-1939\"", "", {}},
        // A range needs a column: alone it is a word.
        {"1930-1939", "", {}},
        {"year:>abc", "", {}},
        // Words being typed hide nothing.
        {"country:", "1 2 3 4 5", {}},
        {"-", "1 2 3 4 5", {}},
        {"year:>", "1 2 3 4 5", {}},
        {"price:<=", "1 2 3 4 5", {}},
        {"year:-", "1 2 3 4 5", {}},
        // Hidden columns are searched and named by their titles; a field without a
        // column by its export name or its label on the edit sheet.
        {"royal", "1 2 3 4 5", {}},
        {"mint:royal austria", "1", {}},
        {"material:silver", "5", {}},
        {"comments:silver", "1 3", {}},
        {"reversrotation:180", "5", {}},
        {"\"rotation of revers\":180", "5", {}},
        {"rotationofrevers:>90", "5", {}},
        {"emmissionyear:1938", "2", {}},
        {"currencyname:x", "", {}},
        // A custom field by the name it was given, or as the menu names it.
        {"shelfno:box", "5", {}},
        {"customfield2:\"box 7\"", "5", {}},
        {"box", "5", {}},
        // Unknown fields are said, and their words left out.
        {"ctry:", "1 2 3 4 5", {"ctry"}},
        {"ctry:peru austria", "1", {"ctry"}},
        {"#:1", "1 2 3 4 5", {"#"}},
    };
    for (const SCase& test : cases) {
        Filter(QString::fromUtf8(test.filter));
        EXPECT_EQ(Shown(), QString::fromLatin1(test.shown)) << test.filter;
        EXPECT_EQ(m_model.UnknownFilterFields(), test.unknown) << test.filter;
    }
}

TEST_F(ListFilterTest, UnknownFieldsAreSaidInOneLine) {
    EXPECT_EQ(UnknownFieldsNote({}), QString());
    EXPECT_EQ(UnknownFieldsNote({"mnt"}), "No field is called \"mnt\".");
    EXPECT_EQ(UnknownFieldsNote({"a", "b", "c"}), "No field is called \"a\", \"b\" or \"c\".");
}

TEST_F(ListFilterTest, CountsSayHowManyOfAll) {
    EXPECT_EQ(RowsText(m_model), "5 rows");
    EXPECT_EQ(CounterText(m_doc, m_model), " Coins: 5");
    Filter("silver");
    EXPECT_EQ(m_model.TotalRowCount(), 5);
    EXPECT_EQ(RowsText(m_model), "3 of 5 rows");
    EXPECT_EQ(CounterText(m_doc, m_model), " 3 of 5 coins");
    EXPECT_EQ(CounterText(ViewKind::QualityLevels, CollectibleKind::Coin, 3, 100000),
              " 3 of 100,000 quality levels");
    Filter("austria");
    EXPECT_EQ(RowsText(m_model), "1 of 5 rows");
    // Words that hide nothing count as no filter.
    Filter("country:");
    EXPECT_FALSE(m_model.IsFiltered());
    EXPECT_EQ(CounterText(m_doc, m_model), " Coins: 5");
}

// The filter keeps the list's order and numbers its rows; a sort orders the whole
// list, which keeps its order when the filter is emptied.
TEST_F(ListFilterTest, CombinesWithTheSort) {
    m_model.SortByColumn(*m_model.Columns().Find(Year), false);
    EXPECT_EQ(Shown(), "2 3 1 5 4");
    Filter("year:1930-1939 -austria");
    EXPECT_EQ(Shown(), "2 3 5");
    EXPECT_EQ(m_model.CellOfDataColumn(2, *m_model.Columns().Find(Number)), "3");
    m_model.SortByColumn(*m_model.Columns().Find(Country), true);
    EXPECT_EQ(Shown(), "3 5 2");
    Filter("");
    EXPECT_EQ(Shown(), "1 4 3 5 2");
}

TEST_F(ListFilterTest, RunsInStepsThatShowWhatTheyFound) {
    m_model.SetFilter(CListFilter::Parse("silver"));
    EXPECT_TRUE(m_model.FilterPending());
    EXPECT_EQ(m_model.RowCount(), 0);
    // A deadline already passed still examines a batch of rows.
    EXPECT_TRUE(m_model.ExamineRows(CListModel::Clock::now()));
    EXPECT_EQ(m_model.FoundRowCount(), 3);
    EXPECT_EQ(m_model.RowCount(), 0);
    m_model.ShowFoundRows();
    EXPECT_FALSE(m_model.FilterPending());
    EXPECT_EQ(Shown(), "1 3 5");
}

// Edits, additions and deletions are filtered as they come; the texts of the rows
// that did not change are not made again.
TEST_F(ListFilterTest, FollowsDocumentChanges) {
    Filter("austria");
    const std::size_t bytes = m_model.FilterTextBytes();
    EXPECT_GT(bytes, 0u);
    AddCoin("Austria", 1990, 0, "");
    m_model.Refresh();
    EXPECT_TRUE(m_model.FilterPending());
    m_model.FinishFilter();
    EXPECT_EQ(Shown(), "1 6");

    m_doc.Items().ByKey(m_model.RowData(0))->SetCountry("Hungary");
    m_model.RefreshRow(0);
    m_model.FinishFilter();
    EXPECT_EQ(Shown(), "6");

    m_model.SetFilter(CListFilter::Parse("hungary"));
    m_model.FinishFilter();
    EXPECT_EQ(Shown(), "1");
    Filter("year:1990");
    EXPECT_EQ(Shown(), "6");
}

// Showing or hiding a column changes nothing the filter finds; the whole comments
// are searched, where the list shows their first line.
TEST_F(ListFilterTest, SearchesEveryFieldShownOrNot) {
    m_doc.Items().ByKey(m_model.RowData(1))->SetComments("Bronze\nsecond line: mint state");
    m_model.RefreshRow(1);
    Filter("schilling");
    EXPECT_EQ(Shown(), "1");
    m_model.SetColumnVisible(*m_model.Columns().Find(Comments), true);
    EXPECT_FALSE(m_model.FilterPending());
    EXPECT_EQ(Shown(), "1");
    Filter("comments:state");
    EXPECT_EQ(Shown(), "2");
    m_model.SetColumnVisible(*m_model.Columns().Find(Comments), false);
    Filter("comments:kiwi");
    EXPECT_EQ(Shown(), "5");
    EXPECT_TRUE(m_model.UnknownFilterFields().isEmpty());
}

// Reference lists search their entries' fields and the count of the items that use
// them, which is no field.
TEST_F(ListFilterTest, SearchesTheEntriesOfAList) {
    for (const char* name : {"Austria", "Peru"}) {
        auto country = std::make_unique<CCountry>();
        country->SetTitle(name);
        m_doc.Countries().Append(std::move(country));
    }
    m_model.Fill(ViewKind::Countries);
    Filter("coins:1 country:a");
    ASSERT_EQ(m_model.RowCount(), 1);
    EXPECT_EQ(m_model.Cell(0, 1), "Austria");
    EXPECT_TRUE(m_model.UnknownFilterFields().isEmpty());
}

// A view starts unfiltered; its remembered row is its place in the whole list.
TEST_F(ListFilterTest, ViewsForgetTheFilterAndRememberRows) {
    Filter("silver");
    m_model.RememberRow(1);
    EXPECT_EQ(m_model.RememberedRow(), 1);
    Filter("-austria");
    EXPECT_EQ(m_model.RememberedRow(), 1);
    Filter("austria");
    EXPECT_EQ(m_model.RememberedRow(), std::nullopt);
    m_model.Fill(ViewKind::Collection);
    EXPECT_FALSE(m_model.IsFiltered());
    EXPECT_EQ(m_model.RememberedRow(), 2);
    EXPECT_EQ(m_model.RowOfSource(m_model.RowSource(2)), 2);
}

} // namespace
