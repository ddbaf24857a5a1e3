#include "browse/Statistics.h"

#include "core/Banknote.h"
#include "core/Coin.h"
#include "core/Collection.h"
#include "core/DisplayFormats.h"
#include "core/Poster.h"

#include <QDateTime>

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <tuple>

namespace {

using Row = std::tuple<QString, int>;

// Keeps just label and count, so that a whole result compares against a short literal list in one
// check. Percent, total, rowData and entry are dropped here, and tests that care about them look
// at the original rows.
std::vector<Row> RowsOf(const std::vector<SGroupRow>& rows) {
    std::vector<Row> result;
    for (const SGroupRow& row : rows)
        result.emplace_back(row.label, row.count);
    return result;
}

QStringList LabelsOf(const std::vector<SStatLine>& lines) {
    QStringList labels;
    for (const SStatLine& line : lines)
        labels << line.label;
    return labels;
}

// Returns a copy of the first line with that label, so the result stays valid even when the
// argument is a temporary, as in FindLine(Lines(), ...). An empty optional means that no such line
// was produced, which several tests assert on purpose.
std::optional<SStatLine> FindLine(const std::vector<SStatLine>& lines, const QString& label) {
    for (const SStatLine& line : lines)
        if (line.label == label)
            return line;
    return std::nullopt;
}

// Seconds since the epoch for noon, local time, on the first of the month. Noon keeps the moment
// hours away from both ends of the day, so January 2001 does not slip into 2000 when read back as
// a local date.
std::int64_t LocalNoon(int year, int month) {
    return QDateTime(QDate(year, month, 1), QTime(12, 0)).toSecsSinceEpoch();
}

class StatisticsTest : public ::testing::Test {
protected:
    // Call this before Add, because Add creates its item from the kind the collection has at that
    // moment.
    void SetKind(CollectibleKind kind) { m_collection.SetKind(kind); }

    // The collection owns the new item and the caller gets a reference into it.
    // StatisticsLinesTest keeps such addresses while it appends more items, so it relies on an
    // item staying where it is when the list grows.
    CCollectible& Add() {
        const int position =
            m_collection.Items().Append(CItemList::CreateItem(m_collection.Kind()));
        return *m_collection.Items().At(position);
    }
    // The cast is unchecked, so it is valid only while the collection's kind is Coin. The
    // fixture's collection starts with that kind, which is why tests about coins do not call
    // SetKind.
    CCoin& AddCoin() { return static_cast<CCoin&>(Add()); }
    // Zero and negative years are set like any others, which differs from a plain Add, where the
    // year stays unset. The year tests depend on telling these two states apart.
    CCollectible& AddWithYear(int year) {
        CCollectible& item = Add();
        item.Year().SetYear(year);
        return item;
    }
    // The list that will hold the entry also creates it, and ownership then moves into that list,
    // so entry must not be used after the Append.
    void AddEntry(EntryType type, const QString& title) {
        auto entry = m_collection.Entries(type).CreateElement();
        entry->SetTitle(title);
        m_collection.Entries(type).Append(std::move(entry));
    }

    // Computed afresh on each call, so a vector taken before a change to the collection does not
    // show that change.
    std::vector<SStatLine> Lines() const { return StatisticsLines(m_collection); }
    std::vector<SGroupRow> Rows(ViewKind view) const { return GroupRows(m_collection, view); }

    CCollection m_collection;
};

// ---- Statistics view lines ----

TEST_F(StatisticsTest, EmptyCollectionShowsOnlyTheFourTotalsLinkedByPosition) {
    // Only entries are added, no items, so the totals 1 and 2 come from counting the entry lists
    // themselves.
    AddEntry(EntryType::Currency, QStringLiteral("Euro"));
    AddEntry(EntryType::Country, QStringLiteral("Spain"));
    AddEntry(EntryType::Country, QStringLiteral("Peru"));
    const std::vector<SStatLine> lines = Lines();

    // Must stop the test on a mismatch, since the loop below indexes expected by the position in
    // lines.
    ASSERT_EQ(lines.size(), 4u);
    const struct {
        const char* label;
        const char* value;
        int icon;
        ViewKind link;
    } expected[] = {
        {"Coins", "0", 7, ViewKind::Collection},
        {"Total Currencies", "1", 6, ViewKind::Currencies},
        {"Total Countries", "2", 2, ViewKind::Countries},
        {"Total Quality levels", "0", 0, ViewKind::QualityLevels},
    };
    for (size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(lines[i].label, expected[i].label);
        EXPECT_EQ(lines[i].value, expected[i].value);
        EXPECT_EQ(lines[i].comment, "->");
        EXPECT_EQ(lines[i].icon, expected[i].icon);
        EXPECT_EQ(lines[i].link, expected[i].link);
    }
}

// Three coins: two bought (10 and 20), one with a price entered but not bought;
// one real price of 20; years 1900, 1950 and none.
class StatisticsLinesTest : public StatisticsTest {
protected:
    void SetUp() override {
        // Lira is listed but no coin uses it, and the third coin uses Dollar, which is not listed.
        // Used currencies are counted over the list, so the result is 2 of 3, shown as 66.67 %.
        for (const char* currency : {"Peseta", "Franc", "Lira"})
            AddEntry(EntryType::Currency, currency);
        for (const char* country : {"Spain", "France"})
            AddEntry(EntryType::Country, country);
        m_first = &Coin("A", "Spain", "Peseta", 1900);
        m_first->Price().SetPrice(10);
        m_first->Price().SetRealPrice(20);
        m_first->SetCoinType(CoinType::Commemorative);
        m_second = &Coin("B", "France", "Franc", 1950);
        m_second->Price().SetPrice(20);
        m_second->SetCoinType(CoinType::NonCirculatingLegalTender);
        m_second->SetInUse(false);
        CCoin& third = Coin("C", "Spain", "Dollar", std::nullopt);
        third.Price().SetPrice(5);
        // Comes after SetPrice and leaves the 5 entered while the coin counts as not bought. The
        // coin therefore adds to the price total of 35 but not to the two bought coins.
        third.Price().SetPriceKnown(false);
    }

    // Passing std::nullopt as the year leaves it unset, which is what produces the one coin
    // without a year.
    CCoin& Coin(const char* title, const char* country, const char* currency,
                std::optional<int> year) {
        CCoin& coin = AddCoin();
        coin.SetTitle(title);
        coin.SetCountry(country);
        coin.SetCurrency(currency);
        if (year)
            coin.Year().SetYear(*year);
        return coin;
    }

    // Both point at items owned by m_collection and are valid only while those items stay in it.
    // Tests use them to get the full titles expected beside the oldest year and the highest
    // prices.
    CCoin* m_first = nullptr;
    CCoin* m_second = nullptr;
};

TEST_F(StatisticsLinesTest, EveryLineInOrderWithValuesAndComments) {
    using DisplayFormats::Price;
    const struct {
        QString label;
        QString value;
        QString comment;
    } expected[] = {
        {"Coins", "3", "->"},
        {"Total Currencies", "3", "->"},
        {"Total Countries", "2", "->"},
        {"Total Quality levels", "0", "->"},
        {"Currencies in collection", "2", "66.67 % ->"},
        {"Coins per Currency", "1.5", ""},
        {"Countries in collection", "2", "100 % ->"},
        {"Coins per Country", "1.5", ""},
        {"Not bought Coins", "1", "33.33 %"},
        {"Bought Coins", "2", "66.67 %"},
        {"Coins with Real Price", "1", "33.33 %"},
        {"Price of all Coins", "35.00 $", ""},
        {"Avr. Coin price", "11.67 $", "Price of all Coins divided on Coins count"},
        {"Bought Coin avr. price", "17.50 $",
         "Price of all bought Coins divided on bought Coins count"},
        {"Price for all", "52.50 $",
         "Price of all bought Coin + not bought Coin * avr. bought Coin's price"},
        {"Real Price of all Coins", "20.00 $", ""},
        {"Avr. Coin real price", "6.67 $", "Real Price of all Coins divided on Coins count"},
        {"Bought Coin avr. Real price", "10.00 $",
         "Real Price of all bought Coins divided on bought Coins count"},
        {"Real Price for all", "30.00 $",
         "Real Price of all bought Coin + not bought Coin * avr. bought Coin's price"},
        {"Commemorative coins:", "1", "33.33 % ->"},
        {"NCLT coins:", "1", "33.33 %, Non circulating legal tender"},
        {"Avr. Coin year", "1925", ""},
        {"Oldest Coin year", "1900", m_first->GetFullTitle()},
        {"Collection Period", "51 years", ""},
        {"Coins without year", "1", "33.33 % ->"},
        {"Coins that are still in use", "2", "66.67 %"},
        {"Coins that are not in use", "1", "33.33 %"},
        {"Max Coin price", Price(20), m_second->GetFullTitle()},
        {"Max Coin real price", Price(20), m_first->GetFullTitle()},
    };
    const std::vector<SStatLine> lines = Lines();
    ASSERT_EQ(lines.size(), std::size(expected)) << LabelsOf(lines).join('|').toStdString();
    for (size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(expected[i].label.toStdString());
        EXPECT_EQ(lines[i].label, expected[i].label);
        EXPECT_EQ(lines[i].value, expected[i].value);
        EXPECT_EQ(lines[i].comment, expected[i].comment);
    }
}

TEST_F(StatisticsLinesTest, LinkLinesAndIcons) {
    const std::vector<SStatLine> lines = Lines();
    // An empty link marks a line that leads to no view. Lines are looked up by label here, so
    // their order does not matter to this test.
    const struct {
        const char* label;
        std::optional<ViewKind> link;
        int icon;
    } expected[] = {
        {"Currencies in collection", ViewKind::ByCurrencyName, 6},
        {"Coins per Currency", std::nullopt, 12},
        {"Countries in collection", ViewKind::ByCountry, 2},
        {"Bought Coins", std::nullopt, 7},
        {"Price for all", std::nullopt, 12},
        {"Commemorative coins:", ViewKind::Commemorative, 7},
        {"NCLT coins:", std::nullopt, 7},
        {"Collection Period", std::nullopt, 7},
        {"Coins without year", ViewKind::WithoutYear, 7},
        {"Max Coin price", std::nullopt, 12},
    };
    for (const auto& row : expected) {
        SCOPED_TRACE(row.label);
        const auto line = FindLine(lines, row.label);
        ASSERT_TRUE(line);
        EXPECT_EQ(line->link, row.link);
        EXPECT_EQ(line->icon, row.icon);
    }
}

TEST_F(StatisticsLinesTest, UsageLinesWithoutEntriesHaveNoCommentOrLink) {
    // The coins keep their currency names, but with no entries left to match the used count drops
    // to 0. There is then no total to take a percentage of and no used currency to divide the
    // coins by, so the comment is empty and the per-currency line disappears.
    m_collection.Currencies().Clear();
    const auto line = FindLine(Lines(), QStringLiteral("Currencies in collection"));
    ASSERT_TRUE(line);
    EXPECT_EQ(line->value, "0");
    EXPECT_EQ(line->comment, "");
    EXPECT_FALSE(line->link);
    EXPECT_FALSE(FindLine(Lines(), QStringLiteral("Coins per Currency")));
}

TEST_F(StatisticsTest, NothingBoughtShowsNoPriceLinesEvenWithPricesEntered) {
    // Each flag is cleared after its price is set, so the amounts are present but count neither as
    // bought nor as a known real price.
    for (float price : {3.f, 7.f}) {
        CCollectible& item = Add();
        item.Price().SetPrice(price);
        item.Price().SetPriceKnown(false);
        item.Price().SetRealPrice(price);
        item.Price().SetRealPriceKnown(false);
    }
    QStringList labels = LabelsOf(Lines());
    // This line is a count of coins and stays even without purchases, but its label also contains
    // "price". It has to be taken out before the filter below, and the result 1 confirms that it
    // was there exactly once.
    EXPECT_EQ(labels.removeAll(QStringLiteral("Coins with Real Price")), 1);
    EXPECT_TRUE(labels.filter(QStringLiteral("price"), Qt::CaseInsensitive).isEmpty())
        << labels.join('|').toStdString();
}

TEST_F(StatisticsTest, RealPricesWithoutPurchasesShowOnlyTheirTotalAndAverage) {
    // Setting a real price alone does not make the item bought. With no bought items, an average
    // per bought coin would have nothing to divide by, so just the total and the average over all
    // coins appear.
    Add().Price().SetRealPrice(8);
    Add();
    const std::vector<SStatLine> lines = Lines();
    EXPECT_TRUE(FindLine(lines, QStringLiteral("Real Price of all Coins")));
    EXPECT_TRUE(FindLine(lines, QStringLiteral("Avr. Coin real price")));
    EXPECT_FALSE(FindLine(lines, QStringLiteral("Bought Coin avr. Real price")));
    EXPECT_FALSE(FindLine(lines, QStringLiteral("Real Price for all")));
    EXPECT_FALSE(FindLine(lines, QStringLiteral("Price of all Coins")));
}

// Typed prices: the sums add what was typed, not the floats' binary values, and show
// two decimals; a year before the common era shows with "BC".
TEST_F(StatisticsTest, MoneyFiguresShowTwoDecimalsOfWhatWasTyped) {
    for (const float price : {17421.86f, 17421.86f, 17662.47f, 17662.5f}) {
        CCollectible& item = AddWithYear(-44);
        item.Price().SetPrice(price);
        item.Price().SetRealPrice(price);
    }
    AddWithYear(100);
    const std::vector<SStatLine> lines = Lines();
    const std::pair<const char*, const char*> expected[] = {
        {"Price of all Coins", "70168.69 $"},
        {"Avr. Coin price", "14033.74 $"},
        {"Bought Coin avr. price", "17542.17 $"},
        {"Real Price of all Coins", "70168.69 $"},
        {"Max Coin price", "17662.5 $"},
        {"Oldest Coin year", "100"},
        {"Avr. Coin year", "15 BC"}};
    for (const auto& [label, value] : expected) {
        SCOPED_TRACE(label);
        const auto line = FindLine(lines, QString::fromLatin1(label));
        ASSERT_TRUE(line);
        EXPECT_EQ(line->value, QString::fromLatin1(value));
    }
}

TEST_F(StatisticsTest, AllWithoutYearShowsOneWithoutYearLine) {
    Add();
    Add();
    const std::vector<SStatLine> lines = Lines();
    const QStringList labels = LabelsOf(lines);
    // Counting instead of testing for presence also catches the line being produced twice. Both
    // items lack a year, hence 2 of 2, or 100 %.
    EXPECT_EQ(labels.count(QStringLiteral("Coins without year")), 1);
    EXPECT_EQ(FindLine(lines, QStringLiteral("Coins without year"))->comment, "100 % ->");
    for (const char* absent : {"Avr. Coin year", "Oldest Coin year", "Collection Period"})
        EXPECT_FALSE(labels.contains(absent)) << absent;
}

TEST_F(StatisticsTest, OldestYearAndPeriod) {
    // Zero and negative years do not take part in the oldest year or the period: for -50, 0, 1990
    // and 2000 the oldest is 1990 and the period is 2000 - 1990 + 1 = 11 years. If only such years
    // exist, the oldest line stays with "n/a" and the period line is left out.
    const struct {
        std::vector<int> years;
        const char* oldest;
        const char* period; // nullptr: no period line
    } cases[] = {
        {{1900}, "1900", "1 year"},
        {{1900, 1901}, "1900", "2 years"},
        {{-50, 0, 1990, 2000}, "1990", "11 years"},
        {{-50, 0}, "n/a", nullptr},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.oldest);
        m_collection.Clear();
        for (int year : test.years)
            AddWithYear(year);
        // One item without a year in every case. The "without year" count must stay 1, which shows
        // that years 0 and -50 count as known there although the oldest-year line ignores them.
        Add();
        const std::vector<SStatLine> lines = Lines();
        EXPECT_EQ(FindLine(lines, QStringLiteral("Oldest Coin year"))->value, test.oldest);
        const auto period = FindLine(lines, QStringLiteral("Collection Period"));
        EXPECT_EQ(period.has_value(), test.period != nullptr);
        if (period && test.period) {
            EXPECT_EQ(period->value, test.period);
        }
        EXPECT_EQ(FindLine(lines, QStringLiteral("Coins without year"))->value, "1");
    }
}

TEST_F(StatisticsTest, CoinAndMoneyLinesDependOnTheKind) {
    // A null inUseLabel means that neither of the two use lines may appear for that kind.
    const struct {
        CollectibleKind kind;
        const char* inUseLabel;
        bool commemorative;
    } cases[] = {
        {CollectibleKind::Coin, "Coins that are still in use", true},
        {CollectibleKind::Banknote, "Banknotes that are still in use", false},
        {CollectibleKind::Stamp, nullptr, false},
        {CollectibleKind::Poster, nullptr, false},
        {CollectibleKind::Book, nullptr, false},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(static_cast<int>(test.kind));
        m_collection.Clear();
        SetKind(test.kind);
        CCollectible& item = Add();
        // Gives null for kinds that are not coins, so only the coin case gets a commemorative
        // item.
        if (auto* coin = dynamic_cast<CCoin*>(&item))
            coin->SetCoinType(CoinType::Commemorative);
        const QStringList labels = LabelsOf(Lines());
        // The leading space makes the filter match the "in use" endings of both the still-in-use
        // and the not-in-use line, so a kind that has them yields 2.
        EXPECT_EQ(labels.filter(QStringLiteral(" use")).size(), test.inUseLabel ? 2 : 0);
        if (test.inUseLabel) {
            EXPECT_TRUE(labels.contains(test.inUseLabel));
        }
        EXPECT_EQ(labels.contains(QStringLiteral("Commemorative coins:")), test.commemorative);
        // Absent for coins too, because the single coin is commemorative and a count of zero
        // produces no line.
        EXPECT_FALSE(labels.contains(QStringLiteral("NCLT coins:")));
    }
}

// ---- Grouping views ----

TEST_F(StatisticsTest, EmptyCollectionHasEmptyGroupsButSevenContinents) {
    // No item uses this country, so the country view must stay empty and not show Spain with a
    // count of 0.
    AddEntry(EntryType::Country, QStringLiteral("Spain"));
    for (ViewKind view :
         {ViewKind::ByCountry, ViewKind::ByYear, ViewKind::ByQuality, ViewKind::ByNominal,
          ViewKind::ByCurrencyName, ViewKind::ByCentury, ViewKind::ByStorage,
          ViewKind::ByIncomeYear, ViewKind::ByDonator, ViewKind::ByMint})
        EXPECT_TRUE(Rows(view).empty()) << static_cast<int>(view);

    // The continents are a fixed set of rows in a fixed order, shown even at zero. Their
    // percentages have to be "0 %" with no items at all, where a plain division would have a zero
    // divisor.
    const std::vector<SGroupRow> continents = Rows(ViewKind::ByContinent);
    const std::vector<Row> expected = {{"Africa", 0},        {"Asia", 0},          {"Europe", 0},
                                       {"North America", 0}, {"South America", 0}, {"Oceania", 0},
                                       {"Antarctica", 0}};
    EXPECT_EQ(RowsOf(continents), expected);
    for (const SGroupRow& row : continents)
        EXPECT_EQ(row.percent, "0 %");
}

TEST_F(StatisticsTest, ContinentRowsCountTheResolvedContinentOnly) {
    // The resolver compares with lower-case "peru", yet both Peru and PERU are expected to count,
    // so it must be handed the country in lower case. Atlantis resolves to an empty string and
    // falls into no row, but it still counts in the percentage: 2 of 3 is 66.67 %.
    CCollectible::SetContinentResolver([](const QString& country) {
        return country == QStringLiteral("peru") ? QStringLiteral("South America") : QString();
    });
    for (const char* country : {"Peru", "PERU", "Atlantis"})
        Add().SetCountry(country);
    const std::vector<SGroupRow> rows = Rows(ViewKind::ByContinent);
    // The resolver is static and would outlive this test. It is reset before the first assertion,
    // since a failing ASSERT returns at once and would otherwise leave it set for later tests.
    CCollectible::SetContinentResolver(nullptr);

    ASSERT_EQ(rows.size(), 7u);
    int total = 0;
    for (const SGroupRow& row : rows)
        total += row.count;
    EXPECT_EQ(total, 2);
    EXPECT_EQ(rows[4].label, "South America");
    EXPECT_EQ(rows[4].count, 2);
    EXPECT_EQ(rows[4].percent, "66.67 %");
}

TEST_F(StatisticsTest, ViewsThatAreNotGroupingsHaveNoRows) {
    // With an item present, an empty result has to come from the kind of view and not from an
    // empty collection.
    AddWithYear(1990);
    for (ViewKind view : {ViewKind::Collection, ViewKind::Statistics, ViewKind::WithoutYear,
                          ViewKind::SearchResults, ViewKind::Gallery, ViewKind::Commemorative})
        EXPECT_TRUE(Rows(view).empty()) << static_cast<int>(view);
}

TEST_F(StatisticsTest, ByCountryListsUsedEntriesInListOrder) {
    for (const char* country : {"Spain", "France", "Peru"})
        AddEntry(EntryType::Country, country);
    // Items arrive with France first, but the rows follow the entry list, so Spain leads. Matching
    // is case-sensitive: "spain" belongs to no row, yet it is one of the 4 items behind the
    // percentage, so Spain's 2 give 50 %. Peru is unused and gets no row.
    for (const char* country : {"France", "Spain", "Spain", "spain"})
        Add().SetCountry(country);

    const std::vector<SGroupRow> rows = Rows(ViewKind::ByCountry);
    EXPECT_EQ(RowsOf(rows), (std::vector<Row>{{"Spain", 2}, {"France", 1}}));
    ASSERT_EQ(rows.size(), 2u);
    const CEntryList& countries = m_collection.Countries();
    // Compares pointers: a row refers to the collection's own entry and not to a copy, and its
    // rowData carries that entry's key.
    EXPECT_EQ(rows[0].entry, countries.At(0));
    EXPECT_EQ(rows[0].rowData, countries.At(0)->GetKey());
    EXPECT_EQ(rows[1].entry, countries.At(1));
    EXPECT_EQ(rows[1].rowData, countries.At(1)->GetKey());
    EXPECT_EQ(rows[0].percent, "50 %");
}

TEST_F(StatisticsTest, ByCurrencyAndQualityUseTheirOwnLists) {
    AddEntry(EntryType::Currency, QStringLiteral("Euro"));
    AddEntry(EntryType::QualityLevel, QStringLiteral("UNC"));
    CCollectible& item = Add();
    item.SetCurrency(QStringLiteral("Euro"));
    item.SetQuality(QStringLiteral("UNC"));
    // This item has neither currency nor quality. Views based on an entry list give it no row,
    // whereas the text groupings collect such items under an empty label.
    Add();
    EXPECT_EQ(RowsOf(Rows(ViewKind::ByCurrencyName)), (std::vector<Row>{{"Euro", 1}}));
    EXPECT_EQ(RowsOf(Rows(ViewKind::ByQuality)), (std::vector<Row>{{"UNC", 1}}));
}

TEST_F(StatisticsTest, ByYearListsKnownYearsAscending) {
    // Year 0 counts as known, is labelled "N/A" and sorts before 1980. The item without a year
    // gets no row but is part of the total, so 1990 has 2 of 5, or 40 %.
    for (int year : {1990, 1980, 1990, 0})
        AddWithYear(year);
    Add();
    const std::vector<SGroupRow> rows = Rows(ViewKind::ByYear);
    EXPECT_EQ(RowsOf(rows), (std::vector<Row>{{"N/A", 1}, {"1980", 1}, {"1990", 2}}));
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[2].rowData, 2u);
    EXPECT_EQ(rows[2].percent, "40 %");
}

TEST_F(StatisticsTest, CenturyRowsCloseAtEachHundred) {
    // A century starts at the round hundred, so the number is year / 100 + 1: 1999 gives 20 (XX),
    // 2000 gives 21 (XXI) and 100 gives 2 (II). Rows are ascending whatever the item order, and
    // centuries without items, such as XVII between XVI and XX, are skipped.
    const struct {
        std::vector<int> years;
        std::vector<Row> rows;
    } cases[] = {
        {{1999, 2000}, {{"XX", 1}, {"XXI", 1}}},
        {{1950, 1999}, {{"XX", 2}}},
        {{1999, 1950, 1500, 2024, 1901}, {{"XVI", 1}, {"XX", 3}, {"XXI", 1}}},
        {{99, 100}, {{"I", 1}, {"II", 1}}},
    };
    for (const auto& test : cases) {
        m_collection.Clear();
        for (int year : test.years)
            AddWithYear(year);
        Add();
        EXPECT_EQ(RowsOf(Rows(ViewKind::ByCentury)), test.rows) << test.years.front();
    }
}

TEST_F(StatisticsTest, ByNominalGroupsEqualNominalsAscending) {
    // The order is numeric, so 100 comes after 2, where sorting the labels as text would put it
    // first. Labels drop needless decimals: 2 and not 2.0.
    for (float nominal : {2.f, 0.5f, 0.5f, 100.f})
        AddCoin().SetNominal(nominal);
    EXPECT_EQ(RowsOf(Rows(ViewKind::ByNominal)),
              (std::vector<Row>{{"0.5", 2}, {"2", 1}, {"100", 1}}));

    m_collection.Clear();
    // Switched only after the coins are cleared. A poster has no nominal, so the view has nothing
    // to group.
    SetKind(CollectibleKind::Poster);
    Add();
    EXPECT_TRUE(Rows(ViewKind::ByNominal).empty());
}

TEST_F(StatisticsTest, ByIncomeYearListsEveryYearWithRunningTotals) {
    // The dates are out of order and skip 2002. The view still lists 2002 with a count of 0, and
    // the total keeps running through it: 1, then 1 + 0 = 1, then 1 + 2 = 3.
    for (auto income : {LocalNoon(2003, 5), LocalNoon(2001, 1), LocalNoon(2003, 12)})
        Add().SetIncomeDate(income);
    const std::vector<SGroupRow> rows = Rows(ViewKind::ByIncomeYear);
    EXPECT_EQ(RowsOf(rows), (std::vector<Row>{{"2001", 1}, {"2002", 0}, {"2003", 2}}));
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].total, "1");
    EXPECT_EQ(rows[1].total, "1");
    EXPECT_EQ(rows[2].total, "3");
    EXPECT_EQ(rows[1].percent, "0 %");
}

TEST_F(StatisticsTest, TextGroupingsIgnoreCaseAndKeepTheFirstSpelling) {
    // Three spellings of the same box fall into one row that takes the label met first, "BOX 1".
    // The blank storage forms its own row, so all 5 items are covered and 3 of 5 is 60 %.
    for (const char* storage : {"BOX 1", "Shelf", "box 1", "", "Box 1"})
        Add().SetStorage(storage);
    const std::vector<SGroupRow> rows = Rows(ViewKind::ByStorage);
    EXPECT_EQ(RowsOf(rows), (std::vector<Row>{{"BOX 1", 3}, {"Shelf", 1}, {"", 1}}));
    ASSERT_FALSE(rows.empty());
    // Here rowData holds the number of items in the row and not a key or position: this is row 0
    // and the value is 3.
    EXPECT_EQ(rows[0].rowData, 3u);
    EXPECT_EQ(rows[0].percent, "60 %");
}

TEST_F(StatisticsTest, TextGroupingsReadTheViewsField) {
    const struct {
        CollectibleKind kind;
        ViewKind view;
    } cases[] = {
        {CollectibleKind::Coin, ViewKind::ByMint},
        {CollectibleKind::Banknote, ViewKind::ByRegion},
        {CollectibleKind::Coin, ViewKind::ByMaterial},
        {CollectibleKind::Poster, ViewKind::ByAuthor},
        {CollectibleKind::Book, ViewKind::ByPublisher},
        {CollectibleKind::Stamp, ViewKind::ByDonator},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(static_cast<int>(test.view));
        m_collection.Clear();
        SetKind(test.kind);
        Add();
        Add();
        // Only the first item is filled in. The second stays blank, so each view must give one row
        // for "Ann" and one with an empty label.
        m_collection.Items().At(0)->SetDonator(QStringLiteral("Ann"));
        // The cast gives null for kinds without these fields, so one loop body can serve every
        // kind in the table.
        if (auto* money = dynamic_cast<CMoneyItem*>(m_collection.Items().At(0))) {
            money->SetMint(QStringLiteral("Ann"));
            money->SetRegion(QStringLiteral("Ann"));
            money->SetMaterial(QStringLiteral("Ann"));
        }
        if (auto* printed = dynamic_cast<CPrintedItem*>(m_collection.Items().At(0))) {
            printed->SetAuthor(QStringLiteral("Ann"));
            printed->SetPublisher(QStringLiteral("Ann"));
        }
        EXPECT_EQ(RowsOf(Rows(test.view)), (std::vector<Row>{{"Ann", 1}, {"", 1}}));
    }
}

// ---- Histogram ----

TEST_F(StatisticsTest, YearHistogramHasABarPerYearAndAxisLabelsBySpan) {
    // The five labels sit at the start, quarter, middle, three quarters and end of the axis, and a
    // longer span fills more of them. Positions are rounded down: for 1900 to 1930 the quarter is
    // 1900 + 30 / 4 = 1907 and the three-quarter mark 1900 + 90 / 4 = 1922. A single year is put
    // in the middle.
    const struct {
        int first;
        int last;
        std::array<QString, 5> labels;
    } cases[] = {
        {1900, 1900, {"", "", "1900", "", ""}},
        {1900, 1905, {"1900", "", "", "", "1905"}},
        {1900, 1915, {"1900", "", "1907", "", "1915"}},
        {1900, 1930, {"1900", "1907", "1915", "1922", "1930"}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.last);
        m_collection.Clear();
        // The later year goes in first, so the bars cannot simply follow item order. The first
        // year is added twice and gets the value 2, or 3 when both years are the same.
        AddWithYear(test.last);
        AddWithYear(test.first);
        AddWithYear(test.first);
        const SHistogramData data = HistogramData(m_collection, ViewKind::ByYear);
        EXPECT_TRUE(data.yearAxis);
        EXPECT_FALSE(data.income);
        EXPECT_EQ(data.axisLabels, test.labels);
        // There is one bar for every year including both ends, for example 1905 - 1900 + 1 = 6,
        // unlike the ByYear rows, which skip years without items.
        ASSERT_EQ(data.bars.size(), static_cast<size_t>(test.last - test.first + 1));
        EXPECT_EQ(data.bars.front().label, QString::number(test.first));
        EXPECT_EQ(data.bars.front().value, test.first == test.last ? 3 : 2);
        if (data.bars.size() > 2) {
            EXPECT_EQ(data.bars[1].value, 0);
        }
    }
}

// Years before the common era read "44 BC" in the groups and on the axis; an item
// whose income date is not known counts in no income year (not in 1970).
TEST_F(StatisticsTest, YearsBeforeTheCommonEraAndUnknownIncomeDates) {
    AddWithYear(-44).SetIncomeDate(LocalNoon(2012, 6));
    AddWithYear(-10).SetIncomeDate(0);
    const SHistogramData years = HistogramData(m_collection, ViewKind::ByYear);
    EXPECT_EQ(years.axisLabels,
              (std::array<QString, 5>{"44 BC", "35 BC", "27 BC", "18 BC", "10 BC"}));
    EXPECT_EQ(years.bars.front().label, "44 BC");
    EXPECT_EQ(RowsOf(Rows(ViewKind::ByYear)), (std::vector<Row>{{"44 BC", 1}, {"10 BC", 1}}));
    EXPECT_EQ(RowsOf(Rows(ViewKind::ByIncomeYear)), (std::vector<Row>{{"2012", 1}}));
    EXPECT_EQ(m_collection.Items().FirstIncomeYear(), 2012);
    EXPECT_EQ(m_collection.Items().CountByIncomeYear(1970), 0);
}

TEST_F(StatisticsTest, YearHistogramWithoutYearsHasNoBars) {
    Add();
    // yearAxis follows the requested view and not the data, so it is set even though there is no
    // bar and all five axis labels are blank.
    const SHistogramData data = HistogramData(m_collection, ViewKind::ByYear);
    EXPECT_TRUE(data.bars.empty());
    EXPECT_EQ(data.axisLabels, (std::array<QString, 5>{}));
    EXPECT_TRUE(data.yearAxis);
}

TEST_F(StatisticsTest, CenturyAndIncomeHistogramsFollowTheirRows) {
    for (int year : {1850, 1999, 2001}) {
        CCollectible& item = AddWithYear(year);
        // The 1850 item gets income year 2010 and the other two 2012. This leaves 2011 as an empty
        // year that the income histogram must still show as a bar of 0.
        item.SetIncomeDate(LocalNoon(year == 1850 ? 2010 : 2012, 6));
    }
    const SHistogramData centuries = HistogramData(m_collection, ViewKind::ByCentury);
    ASSERT_EQ(centuries.bars.size(), 3u);
    EXPECT_EQ(centuries.bars[0].label, "XIX");
    EXPECT_EQ(centuries.bars[2].value, 1);
    EXPECT_FALSE(centuries.yearAxis);
    EXPECT_FALSE(centuries.income);

    const SHistogramData income = HistogramData(m_collection, ViewKind::ByIncomeYear);
    ASSERT_EQ(income.bars.size(), 3u);
    EXPECT_EQ(income.bars[1].label, "2011");
    EXPECT_EQ(income.bars[1].value, 0);
    EXPECT_EQ(income.bars[2].value, 2);
    EXPECT_TRUE(income.income);
    EXPECT_FALSE(income.yearAxis);

    // A view without a histogram gives empty data with both flags off.
    const SHistogramData other = HistogramData(m_collection, ViewKind::ByStorage);
    EXPECT_TRUE(other.bars.empty());
    EXPECT_FALSE(other.yearAxis);
    EXPECT_FALSE(other.income);
}

} // namespace
