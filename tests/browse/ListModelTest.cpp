#include "browse/ListModel.h"
#include "browse/CurrentView.h"
#include "browse/Statistics.h"
#include "core/AppSettings.h"
#include "core/Banknote.h"
#include "core/Book.h"
#include "core/Coin.h"
#include "core/ColDoc.h"
#include "core/Contact.h"
#include "core/Country.h"
#include "core/Currency.h"
#include "core/DisplayFormats.h"
#include "core/QualityLevel.h"
#include "core/Stamp.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <cmath>
#include <tuple>

namespace {

using enum ColumnId;

// Gives each test an empty document and a model over it, with helpers that add data and read cells
// back.
class ListModelTest : public ::testing::Test {
protected:
    // A year or price of 0 is not set at all, which leaves the coin without one. Coins are indexed
    // from 1 in the order they are added.
    CCoin& AddCoin(const QString& country, int year, float price = 0) {
        auto coin = std::make_unique<CCoin>();
        coin->SetCountry(country);
        if (year)
            coin->Year().SetYear(year);
        if (price)
            coin->Price().SetPrice(price);
        coin->SetIndex(static_cast<std::uint32_t>(m_doc.Items().Count() + 1));
        // Taken before the move, which leaves the pointer empty. The coin itself stays where it is
        // on the heap, so the reference can be used to set further fields.
        CCoin& added = *coin;
        m_doc.Items().Append(std::move(coin));
        return added;
    }

    // T has to be the class that belongs to the entry type: the type is a run-time value, so the
    // compiler cannot check the pair.
    template <class T> T& AddEntry(EntryType type, const QString& title) {
        auto entry = std::make_unique<T>();
        entry->SetTitle(title);
        T& added = *entry;
        m_doc.Entries(type).Append(std::move(entry));
        return added;
    }

    // The cell of the current row in the column of a kind.
    QString CellOf(int row, ColumnId id) const {
        // A column missing from the current set is reported as a failure and read as empty text,
        // so the optional is not dereferenced and the test goes on.
        const std::optional<int> column = m_model.Columns().Find(id);
        EXPECT_TRUE(column) << static_cast<int>(id);
        return column ? m_model.CellOfDataColumn(row, *column) : QString();
    }

    // The cells of one column from the top row down, so that a single comparison checks both texts
    // and row order.
    QStringList Column(ColumnId id) const {
        QStringList cells;
        for (int row = 0; row < m_model.RowCount(); ++row)
            cells << CellOf(row, id);
        return cells;
    }

    void SortBy(ColumnId id, bool ascending) {
        // value() throws when the current set lacks the column, and gtest reports that as a
        // failure of the test.
        m_model.SortByColumn(m_model.Columns().Find(id).value(), ascending);
    }

    // Must stay above m_model, which refers to it: members are built in this order and destroyed
    // in reverse.
    CColDoc m_doc;
    CListModel m_model{m_doc};
};

TEST_F(ListModelTest, ItemCells) {
    AddEntry<CCountry>(EntryType::Country, "Peru");
    CCoin& coin = AddCoin("Peru", 1999, 12.5f);
    // Differs from the row number on purpose, so that the Index and Number columns cannot be
    // mistaken for each other.
    coin.SetIndex(42);
    coin.SetNominal(2.5f);
    coin.SetCurrency("Sol");
    coin.SetQuality("UNC");
    coin.SetRegion("Lima");
    coin.SetMint("Lima Mint");
    coin.SetMaterial("Gold");
    coin.SetInUse(false);
    coin.SetDuplicates(3);
    coin.SetStorage("Box 1");
    coin.SetDonator("Ana");
    coin.SetExternalIndex("KM-7");
    coin.Price().SetRealPrice(20);
    coin.SetCoinType(CoinType::NonCirculatingLegalTender);
    coin.SetIncomeDate(1100000000);
    // Custom fields count from 0 but their columns from 1, so field 2 appears under Custom3.
    coin.SetCustomField(2, "third");
    // A cell is a single line: the line break and the double blank each become one blank.
    coin.SetComments("one\r\ntwo  three");
    m_model.Fill(ViewKind::Collection);
    ASSERT_EQ(m_model.RowCount(), 1);
    // The income text comes from the formatter the program uses, so the test fixes no date format
    // of its own.
    const std::pair<ColumnId, QString> cells[] = {
        {Country, "Peru"},
        {Number, "1"},
        {Index, "42"},
        {Nominal, "2.5"},
        {Currency, "Sol"},
        {Year, "1999"},
        {Quality, "UNC"},
        {Region, "Lima"},
        {Mint, "Lima Mint"},
        {Material, "Gold"},
        {Usage, "No"},
        {Duplicates, "3"},
        {Storage, "Box 1"},
        {Donator, "Ana"},
        {ExternalIndex, "KM-7"},
        {RealPrice, "20 $"},
        {Price, "12.5 $"},
        {CoinType, "NCLT"},
        {Income, DisplayFormats::Date(1100000000)},
        {Images, ""},
        {Custom3, "third"},
        {Custom1, ""},
        {Comments, "one two three"},
    };
    for (const auto& [id, text] : cells)
        EXPECT_EQ(CellOf(0, id), text) << static_cast<int>(id);
    EXPECT_EQ(m_model.RowData(0), coin.GetKey());
}

TEST_F(ListModelTest, CellsOfOtherKinds) {
    m_doc.SetKind(CollectibleKind::Stamp);
    auto stamp = std::make_unique<CStamp>();
    stamp->SetTitle("Condor");
    stamp->SetTopic("Birds");
    stamp->SetPostmark("Cusco");
    stamp->SetNominal(0.5f);
    m_doc.Items().Append(std::move(stamp));
    m_model.Fill(ViewKind::Collection);
    EXPECT_EQ(m_model.CurrentSetIndex(), 3);
    for (const auto& [id, text] : {std::pair{Title, "Condor"},
                                   {Topic, "Birds"},
                                   {Postmark, "Cusco"},
                                   {Nominal, "0.5"},
                                   {Year, "N/A"},
                                   {Price, ""}})
        EXPECT_EQ(CellOf(0, id), QLatin1String(text)) << static_cast<int>(id);

    m_doc.SetKind(CollectibleKind::Book);
    auto book = std::make_unique<CBook>();
    book->SetTitle("Atlas");
    book->SetAuthor("Mercator");
    m_doc.Items().Append(std::move(book));
    m_model.Fill(ViewKind::Collection);
    EXPECT_EQ(m_model.CurrentSetIndex(), 4);
    EXPECT_EQ(CellOf(0, Title), "Atlas");
    EXPECT_EQ(CellOf(0, Author), "Mercator");
}

TEST_F(ListModelTest, EntryCells) {
    auto& euro = AddEntry<CCurrency>(EntryType::Currency, "Euro");
    euro.SetCustomField(0, "EUR");
    // Contains a line break, which the Comments column must show as one blank, as it does for
    // items.
    euro.SetComments("since\r\n2002");
    AddEntry<CCurrency>(EntryType::Currency, "Peseta");
    auto& spain = AddEntry<CCountry>(EntryType::Country, "Spain");
    spain.SetBankUrl("https://bde.es");
    spain.SetExistsFrom(1479);
    auto& unc = AddEntry<CQualityLevel>(EntryType::QualityLevel, "UNC");
    unc.SetPoints(70);
    auto& ana = AddEntry<CContact>(EntryType::Contact, "Ana");
    ana.SetEmail("ana@example.org");
    ana.SetWebSite("ana.example.org");
    ana.SetMobilePhone("555");
    // The coins name their currency, country, quality and donator by title. Both use the same
    // four, so the Items cell of each of those entries must read 2.
    for (int i = 0; i < 2; ++i) {
        CCoin& coin = AddCoin("Spain", 2002);
        coin.SetCurrency("Euro");
        coin.SetQuality("UNC");
        coin.SetDonator("Ana");
    }

    m_model.Fill(ViewKind::Currencies);
    // The heading of the Items column names the kind of the collection, here "Coins".
    EXPECT_EQ(m_model.ColumnTitles().join(u'|'),
              "#|Currency|Coins|Field 1|Field 2|Field 3|Field 4|Field 5|Comments");
    EXPECT_EQ(Column(Currency), QStringList({"Euro", "Peseta"}));
    // A currency that no coin uses gets an empty cell, not a 0.
    EXPECT_EQ(Column(Items), QStringList({"2", ""}));
    EXPECT_EQ(CellOf(0, Custom1), "EUR");
    EXPECT_EQ(CellOf(0, Comments), "since 2002");
    EXPECT_EQ(m_model.RowData(1), 2u);
    // Views draw their icons from different strips, so an icon number has a meaning only together
    // with Icons().
    EXPECT_EQ(m_model.Icons(), IconStrip::Currencies);

    m_model.Fill(ViewKind::Countries);
    EXPECT_EQ(CellOf(0, Country), "Spain");
    EXPECT_EQ(CellOf(0, Existence), spain.ExistenceText());
    EXPECT_EQ(CellOf(0, Items), "2");
    EXPECT_EQ(CellOf(0, Url), "https://bde.es");
    EXPECT_EQ(m_model.Icons(), IconStrip::Flags);

    m_model.Fill(ViewKind::QualityLevels);
    EXPECT_EQ(CellOf(0, Quality), "UNC");
    EXPECT_EQ(CellOf(0, QualityMark), "70");
    EXPECT_EQ(CellOf(0, Items), "2");
    EXPECT_EQ(m_model.RowIcon(0), 0);

    m_model.Fill(ViewKind::Contacts);
    for (const auto& [id, text] : {std::pair{Title, "Ana"},
                                   {Email, "ana@example.org"},
                                   {Url, "ana.example.org"},
                                   {MobilePhone, "555"},
                                   {WorkPhone, ""},
                                   {Images, ""},
                                   {Items, "2"}})
        EXPECT_EQ(CellOf(0, id), QLatin1String(text)) << static_cast<int>(id);
    EXPECT_EQ(m_model.RowIcon(0), 11);
    EXPECT_EQ(m_model.Icons(), IconStrip::Tree);
}

TEST_F(ListModelTest, EditedEntryRowCountsAgain) {
    AddEntry<CCountry>(EntryType::Country, "Spain");
    AddCoin("Spain", 2000);
    m_model.Fill(ViewKind::Countries);
    EXPECT_EQ(CellOf(0, Items), "1");
    // Only the entry is renamed; the coin still says "Spain". RefreshRow therefore has to count
    // again under the new title, where it finds no coin, and the cell goes from 1 to empty.
    m_doc.Countries().At(0)->SetTitle("Peru");
    m_model.RefreshRow(0);
    EXPECT_EQ(CellOf(0, Items), "");
}

TEST_F(ListModelTest, GroupingRows) {
    auto& spain = AddEntry<CCountry>(EntryType::Country, "Spain");
    spain.SetBankUrl("https://bde.es");
    spain.SetCustomField(4, "Madrid");
    spain.SetComments("kingdom");
    // Has no coins and so gets no row. The Peru coin below has no country entry and gets none
    // either, which leaves Spain as the one group.
    AddEntry<CCountry>(EntryType::Country, "Unused");
    AddCoin("Spain", 1999).SetStorage("Box");
    // Differs from "Box" only in case: both coins fall into one group, shown in the spelling that
    // came first.
    AddCoin("Spain", 2000).SetStorage("box");
    AddCoin("Peru", 2000).SetStorage("Tray");

    m_model.Fill(ViewKind::ByCountry);
    ASSERT_EQ(m_model.RowCount(), 1);
    EXPECT_EQ(m_model.ColumnTitles().mid(0, 4), QStringList({"#", "Country", "Coins", "%"}));
    // The percentage is taken from the function that makes the groups, so the test does not repeat
    // its rounding.
    const std::vector<SGroupRow> groups = GroupRows(m_doc, ViewKind::ByCountry);
    for (const auto& [id, text] : {std::pair{Number, QString("1")},
                                   {Country, QString("Spain")},
                                   {Items, QString("2")},
                                   {Percent, groups[0].percent},
                                   {Url, QString("https://bde.es")},
                                   {Custom5, QString("Madrid")},
                                   {Custom1, QString()},
                                   {Comments, QString("kingdom")}})
        EXPECT_EQ(CellOf(0, id), text) << static_cast<int>(id);
    // A country group leads to its country entry by key, and the bank address, custom field and
    // comment above come from that entry.
    EXPECT_EQ(m_model.RowData(0), spain.GetKey());

    m_model.Fill(ViewKind::ByStorage);
    EXPECT_EQ(Column(Storage), QStringList({"Box", "Tray"}));
    EXPECT_EQ(Column(Items), QStringList({"2", "1"}));
    EXPECT_EQ(m_model.RowData(0), 2u);
    EXPECT_EQ(m_model.RowIcon(0), kNoRowIcon);

    // Grouping by income year has a Total column after the percentage, which the ByYear view
    // lacks.
    m_model.Fill(ViewKind::ByIncomeYear);
    EXPECT_EQ(m_model.ColumnTitles(), QStringList({"#", "Year", "Coins", "%", "Total"}));
}

TEST_F(ListModelTest, StatisticsLines) {
    AddCoin("Spain", 1999);
    const std::vector<SStatLine> lines = StatisticsLines(m_doc);
    m_model.Fill(ViewKind::Statistics);
    // An ASSERT, because the loop uses the row number as an index into lines.
    ASSERT_EQ(m_model.RowCount(), static_cast<int>(lines.size()));
    EXPECT_EQ(m_model.ColumnTitles(), QStringList({"Statistics", "Value", "Comments"}));
    for (int row = 0; row < m_model.RowCount(); ++row) {
        const SStatLine& line = lines[static_cast<size_t>(row)];
        EXPECT_EQ(m_model.Cell(row, 0), line.label);
        EXPECT_EQ(m_model.Cell(row, 1), line.value);
        EXPECT_EQ(m_model.Cell(row, 2), line.comment);
        EXPECT_EQ(m_model.RowIcon(row), line.icon);
    }
}

// The sort of other views outlives a change of view, but the statistics must come back unsorted,
// with their first line on top again.
TEST_F(ListModelTest, StatisticsDropTheirSort) {
    AddCoin("Spain", 1999);
    m_model.Fill(ViewKind::Statistics);
    m_model.SortByColumn(0, false);
    m_model.Fill(ViewKind::Collection);
    m_model.Fill(ViewKind::Statistics);
    EXPECT_EQ(m_model.Columns().SortColumn(), std::nullopt);
    EXPECT_EQ(m_model.Cell(0, 0), StatisticsLines(m_doc)[0].label);
}

TEST_F(ListModelTest, SearchResultRows) {
    CCoin& coin = AddCoin("Spain", 1999);
    coin.SetComments("a\r\nb");
    auto& euro = AddEntry<CCurrency>(EntryType::Currency, "Euro");
    auto& unc = AddEntry<CQualityLevel>(EntryType::QualityLevel, "UNC");
    unc.SetPoints(5);
    auto& ana = AddEntry<CContact>(EntryType::Contact, "Ana");
    auto& peru = AddEntry<CCountry>(EntryType::Country, "Peru");
    SSearchResults& search = m_doc.SearchResults();
    search.items = {coin.GetKey()};
    search.currencies = {euro.GetKey()};
    search.countries = {peru.GetKey()};
    search.qualityLevels = {unc.GetKey()};
    // No contact has key 99. Such a hit keeps its row, with a contact's icon but empty type and
    // title, so the hit numbers stay in step with the rows.
    search.contacts = {ana.GetKey(), 99};
    m_model.Fill(ViewKind::SearchResults);
    EXPECT_EQ(m_model.ColumnTitles(), QStringList({"#", "Type", "Title", "Comments"}));
    EXPECT_EQ(Column(Type), QStringList({"Coin", "Currency", "Country", "Quality", "Contact", ""}));
    EXPECT_EQ(Column(Title), QStringList({coin.GetFullTitle(), "Euro", "Peru", "UNC", "Ana", ""}));
    EXPECT_EQ(CellOf(0, Comments), "a b");
    // The icon follows from the list a hit stands in, which is why the last one has a contact's
    // icon although no contact was found.
    const int icons[] = {7, 6, 2, 0, 11, 11};
    for (int row = 0; row < m_model.RowCount(); ++row) {
        EXPECT_EQ(m_model.RowIcon(row), icons[row]);
        // In this view the row data is not a key but the number of the hit, counted from 1 through
        // the five lists one after another.
        EXPECT_EQ(m_model.RowData(row), static_cast<std::uint32_t>(row + 1));
    }
    // The empty type sorts before "Coin", so the coin moves from row 0 to row 1 and takes its hit
    // number 1 along.
    SortBy(Type, true);
    EXPECT_EQ(Column(Type).front(), "");
    EXPECT_EQ(m_model.RowData(1), 1u); // the coin keeps its hit number
    // The hit number is what leads from a row back to the object, whatever the sort order.
    EXPECT_EQ(ElementOfRow(m_doc, m_model.RowData(1)).item, &coin);
}

TEST_F(ListModelTest, NumericAndTextSorting) {
    AddCoin("Spain", 1000, 9);
    AddCoin("Peru", 999, 10);
    AddCoin("Chile", 2000, 100);
    m_model.Fill(ViewKind::Collection);

    SortBy(Year, true);
    EXPECT_EQ(Column(Year), QStringList({"999", "1000", "2000"}));
    EXPECT_EQ(Column(Number), QStringList({"1", "2", "3"}));
    EXPECT_EQ(m_model.RowData(0), 2u);

    SortBy(Price, true);
    EXPECT_EQ(Column(Price), QStringList({"9 $", "10 $", "100 $"}));
    SortBy(Price, false);
    EXPECT_EQ(Column(Price), QStringList({"100 $", "10 $", "9 $"}));

    SortBy(Country, true);
    EXPECT_EQ(Column(Country), QStringList({"Chile", "Peru", "Spain"}));
    EXPECT_EQ(Column(Number), QStringList({"1", "2", "3"}));
    EXPECT_EQ(Column(Index), QStringList({"3", "2", "1"}));
    EXPECT_EQ(m_model.Columns().SortColumn(), m_model.Columns().Find(Country));
}

// An unknown price, date or year shows an empty cell (or the "EmptyYear" text) and
// comes after every known one in both directions; "Free" is a known price of 0; the
// years before the common era come first.
TEST_F(ListModelTest, UnknownValuesSortAfterTheKnownOnes) {
    qputenv("TZ", "UTC");
    tzset();
    AddCoin("Unknown", 0).Price().SetPriceKnown(false);
    AddCoin("Dear", 1999, 5000);
    AddCoin("Free", -44, 0).Price().SetPriceKnown(true);
    AddCoin("Cheap", 1066, 2.5f);
    const std::int64_t day = 86400;
    const std::int64_t incomes[] = {0, day * 365 * 20, day * 3, day * 400};
    for (int i = 0; i < 4; ++i)
        m_doc.Items().At(i)->SetIncomeDate(incomes[i]);
    m_model.Fill(ViewKind::Collection);
    EXPECT_EQ(Column(Price), QStringList({"", "5000 $", "Free", "2.5 $"}));
    EXPECT_EQ(Column(Income).front(), "");
    EXPECT_EQ(Column(Year), QStringList({"N/A", "1999", "44 BC", "1066"}));
    const std::tuple<ColumnId, bool, QStringList> orders[] = {
        {Price, true, {"Free", "Cheap", "Dear", "Unknown"}},
        {Price, false, {"Dear", "Cheap", "Free", "Unknown"}},
        {Income, true, {"Free", "Cheap", "Dear", "Unknown"}},
        {Income, false, {"Dear", "Cheap", "Free", "Unknown"}},
        {Year, true, {"Free", "Cheap", "Dear", "Unknown"}},
        {Year, false, {"Dear", "Cheap", "Free", "Unknown"}},
    };
    for (const auto& [id, ascending, countries] : orders) {
        SortBy(id, ascending);
        EXPECT_EQ(Column(Country), countries) << static_cast<int>(id) << ascending;
    }
    // A price a damaged file left as NaN sorts with the unknown ones, which keep the
    // order they had (by year, descending).
    AddCoin("Damaged", 1).Price().SetPrice(std::nanf(""));
    m_model.Refresh();
    SortBy(Price, true);
    EXPECT_EQ(Column(Country), QStringList({"Free", "Cheap", "Dear", "Damaged", "Unknown"}));
}

TEST_F(ListModelTest, YearGroupsSortByTheirYears) {
    for (const int year : {1999, 5, -44, -300})
        AddCoin("Rome", year);
    m_model.Fill(ViewKind::ByYear);
    EXPECT_EQ(Column(Year), QStringList({"300 BC", "44 BC", "5", "1999"}));
    SortBy(Year, false);
    EXPECT_EQ(Column(Year), QStringList({"1999", "5", "44 BC", "300 BC"}));
    SortBy(Year, true);
    EXPECT_EQ(Column(Year), QStringList({"300 BC", "44 BC", "5", "1999"}));
}

// Text sorts as the user's language does: accents and case after the letter, a
// shorter text first; the C locale sorts as English.
TEST_F(ListModelTest, TextOrderFollowsTheLanguage) {
    for (const char* country : {"Weimar Republic", "Österreich", "Zaire", "Oman", "B", "austria",
                                "Ägypten", "Countr", "Country", "Austria", "b", "Oman"})
        AddCoin(QString::fromUtf8(country), 0);
    m_model.Fill(ViewKind::Collection);
    const QStringList latin = {"Ägypten", "austria",    "Austria",         "b",
                               "B",       "Countr",     "Country",         "Oman",
                               "Oman",    "Österreich", "Weimar Republic", "Zaire"};
    QStringList swedish = latin;
    swedish.move(0, 11);
    swedish.move(8, 11);
    const std::pair<QLocale, QStringList> cases[] = {
        {QLocale::c(), latin},
        {QLocale(QLocale::English, QLocale::UnitedStates), latin},
        {QLocale(QLocale::German, QLocale::Germany), latin},
        // Swedish puts Ä and Ö after Z.
        {QLocale(QLocale::Swedish, QLocale::Sweden), swedish},
    };
    for (const auto& [locale, sorted] : cases) {
        QLocale::setDefault(locale);
        SortBy(Index, true);
        SortBy(Country, true);
        EXPECT_EQ(Column(Country), sorted) << locale.name().toStdString();
        SortBy(Country, false);
        QStringList reversed = sorted;
        std::reverse(reversed.begin(), reversed.end());
        EXPECT_EQ(Column(Country), reversed) << locale.name().toStdString();
    }
    QLocale::setDefault(QLocale::c());
}

// Enough rows that an unstable sort would mix equal keys.
TEST_F(ListModelTest, EqualKeysKeepTheirOrder) {
    // 7 and 60 share no factor, so the 60 coins get the 60 different years 1900 to 1959 in mixed
    // order: coin 0 is Peru 1900, coin 3 Peru 1921, coin 9 Peru 1903. With no year twice, the
    // strict comparison below is right.
    const char* countries[] = {"Peru", "Chile", "Japan"};
    for (int i = 0; i < 60; ++i)
        AddCoin(countries[i % 3], 1900 + (i * 7) % 60);
    m_model.Fill(ViewKind::Collection);
    // Sets up the order that the sort by country has to preserve among coins of the same country.
    SortBy(Year, true);
    for (bool ascending : {true, false}) {
        SortBy(Country, ascending);
        const QStringList country = Column(Country);
        const QStringList year = Column(Year);
        for (int row = 1; row < m_model.RowCount(); ++row) {
            if (country[row] == country[row - 1]) {
                // Holds for the descending sort too: it may reverse the countries but not the
                // years within one, so reversing an ascending result would fail. The years are
                // compared as text, which works because they all have four digits.
                EXPECT_LT(year[row - 1], year[row]) << row;
            }
        }
        EXPECT_EQ(country.front(), ascending ? "Chile" : "Peru");
        // Restores the order by year, so that the second direction starts from the same rows as
        // the first.
        SortBy(Year, true);
    }
}

TEST_F(ListModelTest, HeaderClicksToggleTheDirection) {
    AddCoin("Peru", 1);
    AddCoin("Chile", 2);
    m_model.Fill(ViewKind::Collection);
    const int country = m_model.Columns().Find(Country).value();
    const int year = m_model.Columns().Find(Year).value();
    // The first click on a column sorts it ascending, and further clicks on it turn the direction
    // around.
    for (bool ascending : {true, false, true}) {
        m_model.ClickHeader(country);
        EXPECT_EQ(m_model.Columns().SortAscending(), ascending);
        EXPECT_EQ(CellOf(0, Country), ascending ? "Chile" : "Peru");
    }
    // Leaves the country column descending. The click on another column must then start ascending
    // and not take over that direction.
    m_model.ClickHeader(country);
    m_model.ClickHeader(year);
    EXPECT_TRUE(m_model.Columns().SortAscending());
    EXPECT_EQ(m_model.Columns().SortColumn(), year);
}

TEST_F(ListModelTest, FillAndRefreshApplyTheStoredSort) {
    AddCoin("Peru", 2000);
    AddCoin("Chile", 1990);
    m_model.Fill(ViewKind::Collection);
    SortBy(Year, true);
    // Another view in between shows that the collection's sort is stored and applied when the view
    // is filled again.
    m_model.Fill(ViewKind::Countries);
    m_model.Fill(ViewKind::Collection);
    EXPECT_EQ(Column(Year), QStringList({"1990", "2000"}));

    // An added coin takes its place in the order the header shows.
    AddCoin("Japan", 1980);
    m_model.Refresh();
    EXPECT_EQ(Column(Year), QStringList({"1980", "1990", "2000"}));
    EXPECT_EQ(CounterText(m_doc), " Coins: 3");
}

TEST_F(ListModelTest, FilteredItemViews) {
    AddCoin("A", 0).SetDuplicates(2);
    AddCoin("B", 1990).SetCoinType(CoinType::Commemorative);
    // This type is not counted as commemorative, so the Commemorative view must list B alone.
    AddCoin("C", 0).SetCoinType(CoinType::NonCirculatingLegalTender);
    const std::pair<ViewKind, QStringList> views[] = {
        {ViewKind::Collection, {"A", "B", "C"}},
        {ViewKind::WithoutYear, {"A", "C"}},
        {ViewKind::Duplicates, {"A"}},
        {ViewKind::Commemorative, {"B"}},
    };
    for (const auto& [view, countries] : views) {
        m_model.Fill(view);
        EXPECT_EQ(Column(Country), countries) << static_cast<int>(view);
        // Row numbers start at 1 in each view, whatever place the coins have in the collection.
        EXPECT_EQ(Column(Number).join(u','),
                  QStringList({"1", "2", "3"}).mid(0, countries.size()).join(u','));
    }
    m_model.Fill(ViewKind::Commemorative);
    EXPECT_EQ(m_model.CurrentSetIndex(), kCommemorativeColumnSet);
}

TEST_F(ListModelTest, BanknotesHaveNoCommemorativeRows) {
    m_doc.SetKind(CollectibleKind::Banknote);
    // The collection does hold an item, so the empty view is due to the kind and not to an empty
    // document.
    m_doc.Items().Append(std::make_unique<CBanknote>());
    m_model.Fill(ViewKind::Commemorative);
    EXPECT_EQ(m_model.RowCount(), 0);
}

TEST_F(ListModelTest, ItemRowsShowTheirCountrysFlag) {
    // Answers to "spain" although the entry is titled "Spain": the resolver is given the title in
    // lower case.
    CCountry::SetFlagResolver(
        [](const QString& title) { return title == "spain" ? std::optional(17) : std::nullopt; });
    AddEntry<CCountry>(EntryType::Country, "Spain");
    // Removed before the rows are made, so the flag in the rows must be the one the entry got when
    // its title was set. It also keeps the static resolver from reaching later tests.
    CCountry::SetFlagResolver({});
    AddCoin("Spain", 0);
    AddCoin("spain", 0);
    m_model.Fill(ViewKind::Collection);
    EXPECT_EQ(m_model.Icons(), IconStrip::Flags);
    EXPECT_EQ(m_model.RowIcon(0), 17);
    // The coin's country has to match the entry's title in case as well, so "spain" finds no entry
    // and no flag.
    EXPECT_EQ(m_model.RowIcon(1), kNoRowIcon);
    m_model.Fill(ViewKind::Countries);
    EXPECT_EQ(m_model.RowIcon(0), 17);
}

TEST_F(ListModelTest, EmptyCollectionRows) {
    // Runs through the view kinds by number, which relies on their values going from 0 to
    // kViewKindCount - 1. Without data two views still have rows: the statistics show 4 lines and
    // the continents 7.
    for (int value = 0; value < kViewKindCount; ++value) {
        const auto view = static_cast<ViewKind>(value);
        m_model.Fill(view);
        const int expected = view == ViewKind::Statistics    ? 4
                             : view == ViewKind::ByContinent ? 7
                                                             : 0;
        EXPECT_EQ(m_model.RowCount(), expected) << value;
    }
}

TEST_F(ListModelTest, ColumnSetFollowsTheView) {
    m_doc.Items().Names().SetCustomField(1, "Grade");
    m_model.Fill(ViewKind::WantList);
    EXPECT_EQ(m_model.CurrentSetIndex(), 0);
    // The name given to custom field 1 replaces the standard heading of its column.
    EXPECT_EQ(m_model.ColumnTitles()[21], "Grade");
    m_model.Fill(ViewKind::ByYear);
    EXPECT_EQ(m_model.ColumnTitles(), QStringList({"#", "Year", "Coins", "%"}));
    m_model.Fill(ViewKind::Gallery);
    // Set 12 is that of the ByYear view filled just before; the gallery reports the same set but
    // has no rows.
    EXPECT_EQ(m_model.CurrentSetIndex(), 12);
    EXPECT_EQ(m_model.RowCount(), 0);
    m_model.Fill(ViewKind::Deleted);
    EXPECT_EQ(m_model.ColumnCount(), 0);
}

TEST_F(ListModelTest, StoredLayoutsChangeTheDisplayOrder) {
    ColumnSets sets = DefaultColumnSets();
    QByteArray layout = sets[12].StoredLayout(); // #, Year, Items, %
    // The stored layout has 5 bytes in front and then 12 for each column, with the display
    // position at byte 4 of those 12. The position of column n is thus at 5 + 12 * n + 4, which is
    // 9 for # and 45 for %. The two swap their places 0 and 3, so no position occurs twice.
    layout[5 + 4] = 3;                           // # last
    layout[5 + 12 * 3 + 4] = 0;                  // % first
    CAppSettings::WriteBinary("List.1.36", "LCM2-12", layout);
    m_model.ReadLayouts();
    // The model has read the layout by now; left in the settings, it would reach other tests.
    CAppSettings::RemoveValue("List.1.36", "LCM2-12");
    AddCoin("Peru", 1990);
    m_model.Fill(ViewKind::ByYear);
    EXPECT_EQ(m_model.ColumnTitles(), QStringList({"%", "Year", "Coins", "#"}));
    // Cell counts columns as displayed, so # is now column 3, whereas CellOfDataColumn takes the
    // column number that Find returns.
    EXPECT_EQ(m_model.Cell(0, 3), "1");
    EXPECT_EQ(m_model.Cell(0, 1), "1990");
}

TEST_F(ListModelTest, EachViewRemembersItsRow) {
    for (int i = 0; i < 3; ++i)
        AddCoin("Peru", 0);
    m_model.Fill(ViewKind::Collection);
    // A view with rows for which no row was remembered yet starts at the first one.
    EXPECT_EQ(m_model.RememberedRow(), 0);
    m_model.RememberRow(2);
    m_model.Fill(ViewKind::Duplicates);
    // A view without rows has no row to remember.
    EXPECT_EQ(m_model.RememberedRow(), std::nullopt);
    m_model.Fill(ViewKind::Collection);
    EXPECT_EQ(m_model.RememberedRow(), 2);
    m_doc.Items().DeleteAt(2);
    m_model.Refresh();
    // Row 2 is gone after the deletion, so the remembered row moves to the new last row, 1.
    EXPECT_EQ(m_model.RememberedRow(), 1);
}

TEST_F(ListModelTest, RowCountReachesTheStatusBar) {
    AddEntry<CCountry>(EntryType::Country, "Peru");
    AddCoin("Peru", 0);
    // CounterText is given just the document, so it depends on the view set here and on the row
    // count that Fill leaves there. Both have to be updated for the text to fit the list.
    m_doc.SetCurrentView(ViewKind::Countries, false);
    m_model.Fill(ViewKind::Countries);
    EXPECT_EQ(CounterText(m_doc), " Countries: 1");
    m_doc.SetCurrentView(ViewKind::Statistics, false);
    m_model.Fill(ViewKind::Statistics);
    // The expected number is taken from the model, so the test holds when the statistics gain or
    // lose lines.
    EXPECT_EQ(CounterText(m_doc), QStringLiteral(" Items: %1").arg(m_model.RowCount()));
}

} // namespace
