/*
 * Checks that a title filled in by CTitlePattern equals the text that ReplacePlaceholders gives,
 * the latter serving as the reference. The first test crosses each sample item with each pattern;
 * Fill may give no result, and the tests pin down when it must and when it must not. The later
 * tests go through GetFullTitle, which takes its pattern from the settings, and look at titles
 * built while a CReadCache is alive. One pattern table feeds both ways, so a pattern added there
 * is covered twice.
 */
#include "RecordTestSupport.h"

#include "core/Banknote.h"
#include "core/Book.h"
#include "core/Coin.h"
#include "core/Stamp.h"
#include "core/TitlePattern.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace RecordTest;

namespace {

// One sample record; the name only shows up in failure traces. With plainValues false, Fill is
// free to give no result, but a result it does give must still equal the replaced text.
struct SItemCase {
    const char* name;
    std::shared_ptr<CCollectible> item;
    // Each value the patterns ask for is free of "[".
    bool plainValues = true;
};

std::vector<SItemCase> Items() {
    auto coin = std::make_shared<CCoin>();
    coin->SetTitle("Obverse");
    coin->SetIndex(12);
    coin->SetDuplicates(3);
    coin->SetNominal(2.5f);
    coin->SetCurrency("Peso");
    coin->SetCountry("Chile");
    coin->Year().SetYear(1999);
    coin->SetComments("Bought\r\nat a fair\nin May");
    coin->SetCustomField(0, "Lot 7");
    coin->SetCustomField(4, "end");
    coin->Price().SetPrice(12.5f);
    coin->SetExternalIndex("KM-7");
    coin->SetStorage("Box");
    coin->SetDonator("Ann");
    coin->SetQuality("Fine");
    coin->SetMint("Santiago");
    coin->SetMaterial("Silver");
    coin->SetRegion("North");
    coin->SetHerdType("Reeded");
    coin->SetDiameter(21.25f);
    coin->SetWeight(3.5f);
    coin->SetCoinType(CoinType::NonCirculatingLegalTender);
    coin->SetCreated(kFixedTime);
    coin->SetIncomeDate(kFixedTime);

    // Covers an empty value and one that is literally "N/A", so that both ways have to treat such
    // texts alike.
    auto empty = std::make_shared<CCoin>();
    empty->SetCountry("");
    empty->SetCurrency("N/A");

    auto note = std::make_shared<CBanknote>();
    note->SetWidth(150);
    note->SetHeight(70.5f);
    note->SetPortrait();
    note->SetTitle("Note (n/a)");

    auto stamp = std::make_shared<CStamp>();
    stamp->SetTopic("Birds");
    stamp->SetPostmark("Oslo");
    stamp->SetSouvenirSheet(true);

    auto book = std::make_shared<CBook>();
    book->SetTitle("Dune");
    book->SetAuthor("Herbert");
    book->SetIsbn("978-0");
    book->SetAuthorSignature(true);

    // Values that hold placeholders: replacing one by one fills them in turn.
    auto nested = std::make_shared<CCoin>();
    // The title brings in [year] and the mint brings in [title], so the replaced text can depend
    // on the order of replacement. The comment holds an opening bracket that is never closed.
    nested->SetTitle("[year] of [COUNTRY]");
    nested->SetCountry("Peru");
    nested->Year().SetYear(1901);
    nested->SetMint("[title]");
    nested->SetComments("[in_use");

    return {{"coin", coin},   {"new coin", empty}, {"banknote", note},
            {"stamp", stamp}, {"book", book},      {"values with brackets", nested, false}};
}

// For a nested pattern Fill must give no result, whatever the item. In "[ye[title]ar]" an empty
// title would leave "[year]", a placeholder that a later replacement could fill.
struct SPatternCase {
    const char* pattern;
    // A "[" is followed by another before a "]".
    bool nested = false;
};

// Stray brackets alone are not nesting: "[title" and "]title[ ] [title]]" must still be filled.
// The empty pattern must give a result too, not an empty optional.
const SPatternCase kPatterns[] = {
    {"#[index] [nominal] [currency], [country] ([year])"},
    {"#[index]. [title], [author], [country] ([year])"},
    {"[INDEX] [Index] [index] [YEAR] [Year]"},
    {"[title] [title] [TITLE] [title]"},
    {"[unknown] [country_comments] [full_title] [FULL_TITLE] []"},
    {"[country][currency][quality]"},
    {""},
    {"No placeholder at all (n/a)"},
    {"[comments]|[COMMENTS]"},
    {"[title"},
    {"]title[ ] [title]]"},
    {"[customfield1]-[CUSTOMFIELD5] [price] [realprice] [created] [income] [duplicates] "
     "[externalindex] [storage] [donator] [quality]"},
    {"[mint] [MATERIAL] [region] [in_use] [herdtype] [diameter] [thickness] [reversrotation] "
     "[weight] [cointype]"},
    {"[width] [height] [orientation] [nominal] [IN_USE]"},
    {"[topic] [postmark] [souvenir_sheet] [nominal]"},
    {"[author] [illustrator] [isbn] [language] [printer] [publisher] [authorsignature]"},
    {"[[title]]", true},
    {"[ye[title]ar]", true},
    {"[ [index]", true},
    {"[country] [[]]", true},
};

// The tables come from the item's own Fields(), so a pattern is built for the kind of record it is
// then filled from.
std::vector<PlaceholderTable> TablesOf(const CCollectible& item) {
    return {item.Fields().CommonPlaceholders(), item.Fields().KindPlaceholders()};
}

TEST(TitlePattern, FillsWhatReplacingOneByOneGives) {
    for (const SItemCase& item : Items()) {
        for (const SPatternCase& c : kPatterns) {
            SCOPED_TRACE(std::string(item.name) + " / " + c.pattern);
            // ReplacePlaceholders changes its argument in place, so each item needs a fresh copy
            // of the pattern.
            QString replaced = c.pattern;
            item.item->ReplacePlaceholders(replaced, PlaceholderForm::Title, nullptr);
            const std::optional<QString> filled =
                CTitlePattern(c.pattern, TablesOf(*item.item)).Fill(*item.item);
            if (filled) {
                EXPECT_EQ(*filled, replaced);
            }
            // With bracketed values and a flat pattern either outcome passes, because some
            // patterns, such as the one without placeholders, never reach such a value.
            if (c.nested) {
                EXPECT_FALSE(filled);
            } else if (item.plainValues) {
                EXPECT_TRUE(filled);
            }
        }
    }
}

TEST(TitlePattern, ValueWithABracketIsLeftToReplacing) {
    CCoin coin;
    coin.SetTitle("[year]");
    coin.Year().SetYear(1950);
    // Built once and filled twice with the title changed in between, so Fill has to read the
    // coin's values when it is called.
    const CTitlePattern pattern("#[title]", TablesOf(coin));
    // Replacing one by one could turn "#[title]" into "#[year]" and that into "#1950", which
    // filling each placeholder once would miss.
    EXPECT_FALSE(pattern.Fill(coin));
    // A closing bracket alone cannot start a placeholder, so this value goes in as it is.
    coin.SetTitle("year]");
    EXPECT_EQ(pattern.Fill(coin), "#year]");
}

TEST(TitlePattern, FullTitleDuringAReadCacheIsTheSame) {
    const std::pair<const char*, const char*> patternKeys[] = {
        {"Coin", "#[index] [nominal] [currency], [country] ([year])"},
        {"Banknote", "#[index] [nominal] [currency], [country] ([year])"},
        {"Stamp", "#[index] [nominal] [currency], [country] ([year])"},
        {"Book", "#[index]. [title], [author], [country] ([year])"},
    };
    for (const SPatternCase& c : kPatterns) {
        // The settings must stay alive while all items are checked; they are destroyed at the end
        // of each turn, before the next pattern is set.
        std::vector<std::unique_ptr<CScopedSetting>> settings;
        for (const auto& [kind, defaultPattern] : patternKeys)
            settings.push_back(std::make_unique<CScopedSetting>("CollectibleTitle", kind, c.pattern,
                                                                defaultPattern));
        for (const SItemCase& item : Items()) {
            SCOPED_TRACE(std::string(item.name) + " / " + c.pattern);
            // Taken before this turn's cache exists, so it is the title to compare with.
            const QString title = item.item->GetFullTitle();
            CAppSettings::CReadCache cache;
            EXPECT_EQ(item.item->GetFullTitle(), title);
            // Asked twice, so that a title built from anything the first call left in the cache is
            // checked as well.
            EXPECT_EQ(item.item->GetFullTitle(), title);
        }
    }
}

TEST(TitlePattern, ReadCacheForgetsThePatternOnAWrite) {
    CCoin coin;
    coin.SetCountry("Peru");
    // Alive before both writes. If it kept the first pattern, the last title would still be "A
    // Peru".
    CAppSettings::CReadCache cache;
    CScopedSetting first{"CollectibleTitle", "Coin", "A [country]",
                         "#[index] [nominal] [currency], [country] ([year])"};
    EXPECT_EQ(coin.GetFullTitle(), "A Peru");
    CScopedSetting second{"CollectibleTitle", "Coin", "B [country]",
                          "#[index] [nominal] [currency], [country] ([year])"};
    EXPECT_EQ(coin.GetFullTitle(), "B Peru");
}

} // namespace
