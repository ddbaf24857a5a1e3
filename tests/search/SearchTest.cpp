/*
 * Runs keyword searches over a small collection built in memory and checks which entries are
 * found. Each search reads the document and leaves its hits there, in one list of positions per
 * kind of entry; the tests read them back and also look at the observer and the progress recorder
 * attached to the document. Options choose the lists to search, and a monitor can end a search
 * early. Some tests go through the application settings, which are not part of the fixture.
 */
#include "Fakes.h"

#include "core/AppSettings.h"
#include "core/Book.h"
#include "core/Coin.h"
#include "core/ColDoc.h"
#include "core/Contact.h"
#include "core/Country.h"
#include "core/Currency.h"
#include "search/Search.h"

#include <gtest/gtest.h>

namespace {

class SearchTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so a change to doc does not reach the next
    // one. Hits are counted from 1 in the order of appending: index 112 is hit 1, index 12 is hit
    // 2 and index 5 is hit 3.
    SearchTest() {
        doc.SetKind(CollectibleKind::Coin);
        doc.AddObserver(&observer);
        doc.SetProgress(&progress);
        AddCoin(112, "A small scratch near 1234");
        AddCoin(12, "");
        CCoin& bought = AddCoin(5, "Bought abcdef");
        // Only this coin gets a price, so "2.5 $" finds it alone while "free" finds the other two.
        bought.Price().SetPrice(2.5f);
        bought.Price().SetRealPrice(4.0f);
        auto country = std::make_unique<CCountry>();
        country->SetTitle("Abc Land");
        doc.Countries().Append(std::move(country));
        auto contact = std::make_unique<CContact>();
        contact->SetTitle("Ann");
        contact->SetEmail("ann@abc.example");
        doc.Contacts().Append(std::move(contact));
    }

    CCoin& AddCoin(std::uint32_t index, const QString& comments) {
        auto coin = std::make_unique<CCoin>();
        coin->SetIndex(index);
        coin->SetComments(comments);
        // The coins name Peru, while the country list holds only "Abc Land". A search for "abc"
        // therefore finds a coin through its comments, not through its country.
        coin->SetCountry("Peru");
        // Taken before the move, because coin no longer owns the object afterwards. The reference
        // is good for as long as the list keeps the coin.
        CCoin& added = *coin;
        doc.Items().Append(std::move(coin));
        return added;
    }

    CColDoc doc;
    CRecordingObserver observer;
    CRecordingProgress progress;
};

TEST_F(SearchTest, FindsHitsPerListInDocumentOrder) {
    const SSearchOptions all;
    // "112" finds the first coin by its index, yet "12" does not match inside 112: an index has to
    // match as a whole, a comment only in part. "ABC" without match case finds "abcdef", "Abc
    // Land" and the contact's mail address; with match case it finds nothing.
    const std::tuple<const char*, bool, std::vector<std::uint32_t>, std::vector<std::uint32_t>,
                     std::vector<std::uint32_t>>
        cases[] = {
            // keyword, match case, item hits, country hits, contact hits
            {"12", false, {1, 2}, {}, {}}, // comments "1234" and index 12, never index 112 alone
            {"112", false, {1}, {}, {}},   {"ABC", false, {3}, {1}, {1}},
            {"ABC", true, {}, {}, {}},     {"free", false, {1, 2}, {}, {}},
            {"2.5 $", false, {3}, {}, {}}, {"nothing like it", false, {}, {}, {}},
        };
    // All rows search the same document, so every run has to replace the hits of the one before.
    // The last row would otherwise still show old hits.
    for (const auto& [keyword, matchCase, items, countries, contacts] : cases) {
        SSearchOptions options = all;
        options.matchCase = matchCase;
        CSearch::Run(doc, QString::fromLatin1(keyword), options);
        const SSearchResults& hits = doc.SearchResults();
        EXPECT_EQ(hits.items, items) << keyword;
        EXPECT_EQ(hits.countries, countries) << keyword;
        EXPECT_EQ(hits.contacts, contacts) << keyword;
        EXPECT_EQ(hits.keyword, QString::fromLatin1(keyword));
        EXPECT_EQ(doc.CurrentView(), ViewKind::SearchResults);
        EXPECT_EQ(observer.hints.back(), UpdateHint::SearchFinished);
    }
}

TEST_F(SearchTest, EntriesAreSearchedOnlyWhenChosenAndProgressCountsThem) {
    SSearchOptions options;
    options.items = false;
    options.contacts = false;
    CSearch::Run(doc, "abc", options);
    EXPECT_TRUE(doc.SearchResults().items.empty());
    EXPECT_TRUE(doc.SearchResults().contacts.empty());
    EXPECT_EQ(doc.SearchResults().countries, std::vector<std::uint32_t>{1});
    EXPECT_EQ(progress.range, 1 + 2); // one country, plus two steps
    EXPECT_EQ(progress.steps, progress.range);
    EXPECT_TRUE(progress.ended);
    // With the default options the range is 3 coins, 1 country, 1 contact and the 2 extra steps, 7
    // in all.
    EXPECT_EQ(CSearch::ProgressRange(doc, SSearchOptions()), 3 + 1 + 1 + 2);
}

TEST_F(SearchTest, OnlyTheChosenOfCountriesAndCurrenciesAreSearched) {
    auto currency = std::make_unique<CCurrency>();
    currency->SetTitle("Abc Dollar");
    doc.Currencies().Append(std::move(currency));
    // The rows below hold references, so both vectors have to live as long as the table.
    const std::vector<std::uint32_t> none;
    const std::vector<std::uint32_t> first{1};
    const struct {
        bool countries;
        bool currencies;
        const std::vector<std::uint32_t>& countryHits;
        const std::vector<std::uint32_t>& currencyHits;
    } cases[] = {
        {true, false, first, none}, {false, true, none, first}, {true, true, first, first}};
    for (const auto& c : cases) {
        SSearchOptions options;
        // The other lists are switched off, so the two flags of the row alone decide what is
        // searched.
        options.items = options.qualityLevels = options.contacts = false;
        options.countries = c.countries;
        options.currencies = c.currencies;
        CSearch::Run(doc, "abc", options);
        EXPECT_EQ(doc.SearchResults().countries, c.countryHits) << c.countries;
        EXPECT_EQ(doc.SearchResults().currencies, c.currencyHits) << c.currencies;
    }
}

// Stops when asked for the n-th time.
class CStoppingMonitor : public ISearchMonitor {
public:
    explicit CStoppingMonitor(int stopAt) : m_stopAt(stopAt) {}
    int asked = 0;
    int steps = 0;
    void Start(int) override {}
    void Step() override { ++steps; }
    void End() override {}
    // The count is raised before it is compared, so the first question is number 1 and a stopAt of
    // 0 never matches. The answer is true only once, so the search has to act on it at once.
    bool StopRequested() override { return ++asked == m_stopAt; }

private:
    int m_stopAt;
};

TEST_F(SearchTest, AMonitorStepsTheSearchAndCanEndItEarly) {
    CStoppingMonitor never(0);
    EXPECT_TRUE(CSearch::Run(doc, "abc", SSearchOptions(), never));
    EXPECT_EQ(doc.SearchResults().countries, std::vector<std::uint32_t>{1});
    EXPECT_EQ(never.steps, CSearch::ProgressRange(doc, SSearchOptions()));
    // A monitor that is passed in takes the steps instead of the document's own progress.
    EXPECT_EQ(progress.steps, 0);

    // Asked before the items, then before the countries (no currencies to search).
    CStoppingMonitor second(2);
    // A stopped search returns false but keeps what it found so far, here coin 3. It also clears
    // the country hit of the run before and still tells the observers that it finished.
    EXPECT_FALSE(CSearch::Run(doc, "abc", SSearchOptions(), second));
    EXPECT_EQ(doc.SearchResults().items, std::vector<std::uint32_t>{3});
    EXPECT_TRUE(doc.SearchResults().countries.empty());
    EXPECT_TRUE(doc.SearchResults().contacts.empty());
    EXPECT_EQ(second.asked, 2);
    EXPECT_EQ(observer.hints.back(), UpdateHint::SearchFinished);
}

TEST_F(SearchTest, FreeIgnoresTheEmptyPriceSetting) {
    CAppSettings::Write(Settings::EmptyPrice, "gift");
    CSearch::Run(doc, "FREE", SSearchOptions());
    EXPECT_EQ(doc.SearchResults().items, (std::vector<std::uint32_t>{1, 2}));
    CAppSettings::RemoveValue("Settings", "EmptyPrice");
}

TEST_F(SearchTest, OptionsAndKeywordHistoryLiveInTheSettings) {
    EXPECT_TRUE(SSearchOptions::Load().AnyList());
    SSearchOptions options;
    options.items = options.currencies = options.countries = options.qualityLevels = false;
    options.matchCase = true;
    options.Store();
    const SSearchOptions back = SSearchOptions::Load();
    EXPECT_FALSE(back.items);
    EXPECT_TRUE(back.contacts);
    EXPECT_TRUE(back.matchCase);
    EXPECT_TRUE(back.AnyList());

    // Store takes the new keyword and the history so far. A known keyword moves to the front
    // instead of appearing twice: "coin", then "peru, coin", then "coin, peru".
    KeywordHistory::Store("coin", {});
    KeywordHistory::Store("peru", KeywordHistory::Load());
    KeywordHistory::Store("coin", KeywordHistory::Load());
    EXPECT_EQ(KeywordHistory::Load(), (QStringList{"coin", "peru"}));
    KeywordHistory::Store("mint", KeywordHistory::Load());
    EXPECT_EQ(KeywordHistory::Load(), (QStringList{"mint", "coin", "peru"}));
    EXPECT_EQ(CAppSettings::Read(Settings::SearchKeywordCount), 3);
}

TEST_F(SearchTest, FullTitlesFollowThePatternInEveryForm) {
    // At counts from 0 while the hits count from 1. The cast holds because the fixture appends
    // nothing but coins.
    CCoin& first = *static_cast<CCoin*>(doc.Items().At(0));
    first.SetTitle("Obverse");
    first.SetMint("Lima");
    CCoin& second = *static_cast<CCoin*>(doc.Items().At(1));
    second.SetTitle("[index]"); // filled by a later placeholder
    // The second coin's title first gives "Lot-[index]" and then "Lot-12", so only the final text
    // is found. A placeholder works in all capitals or all small letters, while "[Mint]" stays as
    // written. In "[[title]]" the outer brackets remain.
    const std::tuple<const char*, const char*, std::vector<std::uint32_t>> cases[] = {
        // pattern, keyword, item hits
        {"Lot-[title]", "lot-obverse", {1}},
        {"Lot-[title]", "lot-12", {2}},
        {"Lot-[title]", "lot-[index]", {}},
        {"[MINT]/[Mint]/[mint]", "lima/[mint]/lima", {1}},
        {"[country] ([year])", "peru (", {}},
        {"[[title]]", "[obverse]", {1}},
        {"Coin #[INDEX] of [COUNTRY]", "coin #5 of peru", {3}},
    };
    for (const auto& [pattern, keyword, items] : cases) {
        CAppSettings::WriteString("CollectibleTitle", "Coin", pattern);
        CSearch::Run(doc, QString::fromLatin1(keyword), SSearchOptions());
        EXPECT_EQ(doc.SearchResults().items, items) << pattern << " / " << keyword;
    }
    // The pattern would otherwise still apply to searches in later tests.
    CAppSettings::RemoveValue("CollectibleTitle", "Coin");
}

TEST(SettingsReadCache, RemembersReadsUntilAWrite) {
    CAppSettings::WriteString("Cache", "Value", "one");
    // While this object exists reads may be remembered, but a write has to show in the next read,
    // so "two" replaces "one".
    CAppSettings::CReadCache cache;
    EXPECT_EQ(CAppSettings::ReadString("Cache", "Value", {}), "one");
    CAppSettings::WriteString("Cache", "Value", "two");
    EXPECT_EQ(CAppSettings::ReadString("Cache", "Value", {}), "two");
    // A second cache may be opened inside the first, and a missing value still gives the caller's
    // default.
    CAppSettings::CReadCache nested;
    EXPECT_EQ(CAppSettings::ReadInt("Cache", "Missing", 7), 7);
}

} // namespace
