#include "RecordTestSupport.h"

#include "core/Coin.h"
#include "core/Country.h"
#include "core/Currency.h"
#include "core/DisplayFormats.h"
#include "core/QualityLevel.h"
#include "core/RecordLookup.h"
#include "core/Stamp.h"

#include <QDateTime>

#include <gtest/gtest.h>

#include <functional>

using namespace RecordTest;

namespace {

// The smallest concrete record, to see the common block on its own.
class CTestEntry : public CEntryBase {
public:
    void GetInfoLines(QStringList&, int, const IRecordLookup*) const override {}
    QString GetFullTitle() const override { return m_title; }
    bool ShowEditSheet(IEditSheetHost&, const SEditSheetArgs&) override { return false; }
    std::unique_ptr<CEntryBase> Clone() const override {
        return std::make_unique<CTestEntry>(*this);
    }
};

// kFixedTime appears in the stored bytes as 04 03 02 01. Without a fixed creation time the
// expected bytes could not be written down.
CTestEntry FixedEntry() {
    CTestEntry entry;
    entry.SetTitle("Ab");
    entry.SetCreated(kFixedTime);
    return entry;
}

// The change is applied to a FixedEntry before it is stored, so a case states only how it differs
// from the plain entry.
struct SStoreCase {
    const char* name;
    std::function<void(CTestEntry&)> change;
    QByteArray expected;
};

// The plain bytes are the version, the title length 2, "Ab", the creation time and a flag for
// custom fields. Comments raise the version to 5 and go before the flag, as 01 43. With a custom
// field the flag is 01 and five strings follow: field 2 is the third, 01 58, and the empty ones
// take a 00 each.
TEST(EntryBaseBlock, WritesVersion4WithoutCommentsAnd5WithThem) {
    const SStoreCase cases[] = {
        {"plain", [](CTestEntry&) {}, Hex("04 02 4162 04030201 00")},
        {"comments", [](CTestEntry& e) { e.SetComments("C"); },
         Hex("05 02 4162 04030201 01 43 00")},
        {"custom field", [](CTestEntry& e) { e.SetCustomField(2, "X"); },
         Hex("04 02 4162 04030201 01 00 00 01 58 00 00")},
    };
    for (const SStoreCase& c : cases) {
        SCOPED_TRACE(c.name);
        CTestEntry entry = FixedEntry();
        c.change(entry);
        // Both sides are turned into spaced hex so that a mismatch prints as readable bytes.
        EXPECT_EQ(Store(entry).toHex(' '), c.expected.toHex(' '));
    }
}

// The key and comments are what loading should yield. The rewritten bytes are what storing the
// loaded entry gives, whichever version was read.
struct SLoadCase {
    const char* name;
    QByteArray bytes;
    std::uint32_t key;
    QString comments;
    QByteArray rewritten;
};

// Versions 2 and 3 carry a four-byte key after the version, here 07000000 for 7, and version 2 has
// its comments before the creation time. Version 5 has no key, so the entry reports 0. Storing
// chooses the version afresh: version 3 without comments becomes 4, version 2 with comments
// becomes 5.
TEST(EntryBaseBlock, ReadsOldVersionsWithKeyAndRewritesWithout) {
    const SLoadCase cases[] = {
        {"version 2", Hex("02 07000000 02 4162 01 43 04030201 00"), 7, "C",
         Hex("05 02 4162 04030201 01 43 00")},
        {"version 3", Hex("03 07000000 02 4162 04030201 00"), 7, "", Hex("04 02 4162 04030201 00")},
        {"version 5", Hex("05 02 4162 04030201 01 43 00"), 0, "C",
         Hex("05 02 4162 04030201 01 43 00")},
    };
    for (const SLoadCase& c : cases) {
        SCOPED_TRACE(c.name);
        CTestEntry entry;
        ASSERT_TRUE(Load(entry, c.bytes));
        EXPECT_EQ(entry.GetKey(), c.key);
        EXPECT_EQ(entry.GetTitle(), "Ab");
        EXPECT_EQ(entry.GetComments(), c.comments);
        EXPECT_EQ(entry.GetCreated(), kFixedTime);
        EXPECT_EQ(Store(entry).toHex(' '), c.rewritten.toHex(' '));
    }
}

TEST(EntryBaseBlock, UnknownVersionFails) {
    // What follows the version is laid out as in version 4, so only the number 1 or 6 can make the
    // load fail.
    for (const char* bytes : {"01 02 4162 04030201 00", "06 02 4162 04030201 00"}) {
        CTestEntry entry;
        EXPECT_FALSE(Load(entry, Hex(bytes))) << bytes;
    }
}

// The two descending criteria answer 1 when the first entry belongs behind the second and 0
// otherwise, not a negative number: a has key 1 and b key 2, so a against b gives 1. Name and
// Comments are checked by sign instead.
TEST(EntryBase, CompareByCriterion) {
    CTestEntry a = FixedEntry();
    CTestEntry b = FixedEntry();
    a.SetKey(1);
    b.SetKey(2);
    b.SetTitle("B");
    a.SetComments("z");
    b.SetCreated(kFixedTime + 1);
    EXPECT_EQ(a.Compare(b, EntrySort::KeyDescending), 1);
    EXPECT_EQ(b.Compare(a, EntrySort::KeyDescending), 0);
    EXPECT_LT(a.Compare(b, EntrySort::Name).value(), 0); // "Ab" before "B": case-sensitive
    EXPECT_GT(a.Compare(b, EntrySort::Comments).value(), 0);
    EXPECT_EQ(a.Compare(b, EntrySort::CreatedNewestFirst), 1);
    EXPECT_EQ(b.Compare(a, EntrySort::CreatedNewestFirst), 0);
    // A plain entry has no country. The empty result says that the criterion was not answered,
    // which 0 could not, since 0 is a normal answer above.
    EXPECT_EQ(a.Compare(b, EntrySort::CountryExists), std::nullopt);
}

TEST(Collectible, NewItemDefaults) {
    // The clock is read before and after the item is made, which bounds the creation time without
    // assuming that both readings fall in the same second.
    const std::int64_t before = QDateTime::currentSecsSinceEpoch();
    CStamp item;
    EXPECT_EQ(item.GetQuality(), "N/A");
    EXPECT_EQ(item.GetCountry(), "N/A");
    EXPECT_EQ(item.GetCurrency(), "N/A");
    EXPECT_EQ(item.GetIndex(), 1u);
    EXPECT_EQ(item.GetDuplicates(), 0u);
    EXPECT_FALSE(item.Price().IsPriceKnown());
    EXPECT_FALSE(item.Year().IsKnown());
    EXPECT_EQ(item.GetIncomeDate(), item.GetCreated());
    EXPECT_GE(item.GetCreated(), before);
    EXPECT_LE(item.GetCreated(), QDateTime::currentSecsSinceEpoch());
}

// Numbers are stored low byte first: the price 2 is the float 0x40000000, written 00000040, and
// 1999 is 0x7cf, written cf070000. In the own block duplicates, index and income date come before
// the strings. "S" is followed by two empty strings, and the country FR lies between two values
// that are still N/A.
TEST(CollectibleBlock, FieldOrder) {
    CStamp item;
    item.SetCreated(kFixedTime);
    item.SetIncomeDate(kFixedTime);
    item.SetDuplicates(2);
    item.SetIndex(9);
    item.Price().SetPrice(2);
    item.Year().SetYear(1999);
    item.SetStorage("S");
    item.SetCountry("FR");
    EXPECT_EQ(StoreCommon(item).toHex(' '),
              Hex("04 00 04030201 00"                         // entry block
                  "01 00000000"                               // no images
                  "01 00000040 00000000 01000000 00000000"    // price
                  "01 cf070000 01000000"                      // year
                  "01 02000000 09000000 04030201 01 53 00 00" // own block
                  "03 4e2f41 02 4652 03 4e2f41")
                  .toHex(' '));
}

TEST(CollectibleBlock, UnknownVersionOfAPartFails) {
    CStamp item;
    item.SetCreated(kFixedTime);
    // With no title and no images the leading parts have fixed widths, which gives the offsets
    // below: 7 bytes of entry, 5 of images, 17 of price and 9 of year put the own block at 38. A
    // part that changes its width moves the offsets behind it.
    const QByteArray good = Store(item);
    const struct {
        const char* part;
        int offset;
        char version;
    } cases[] = {
        {"entry", 0, 6}, {"images", 7, 2}, {"price", 12, 2}, {"year", 29, 2}, {"own", 38, 2}};
    for (const auto& c : cases) {
        // A fresh copy for each case keeps one wrong version the only difference from the good
        // bytes. The entry block needs 6, because 2 to 5 are valid there, while the other parts
        // are at 1 and get 2.
        QByteArray bad = good;
        bad[c.offset] = c.version;
        CStamp loaded;
        EXPECT_FALSE(Load(loaded, bad)) << c.part;
    }
}

struct SMatchCase {
    const char* text;
    bool matchCase;
    bool expected;
};

// A coin whose full title and dates hold no digits, so that each case hits one field.
class CollectibleMatches : public ::testing::Test {
protected:
    CollectibleMatches() {
        item.SetIndex(12);
        item.SetDuplicates(3);
        item.Year().SetYear(1999);
        item.SetTitle("Obverse");
        item.SetComments("Bought\r\nat a fair");
        // Index 4 is the last of the five custom fields, so a search that stopped early would miss
        // it.
        item.SetCustomField(4, "Lot");
        item.SetCountry("France");
        item.SetCurrency("Euro");
        item.SetQuality("Fine");
        item.SetDonator("Ann");
        item.SetStorage("Box");
        item.SetExternalIndex("KM-7");
        item.AppendImage(CItemImage("Reverse side", ImageType::Png, "x"));
    }

    // The coin is searched as it stands at the call, so a test can change it between two calls.
    // The text is printed with a failure because the cases share one line of code.
    void Check(const CCoin& coin, const std::initializer_list<SMatchCase>& cases) {
        for (const SMatchCase& c : cases)
            EXPECT_EQ(coin.Matches(c.text, c.matchCase), c.expected)
                << '"' << c.text << "\" matchCase " << c.matchCase;
    }

    // Members are built in the order of declaration, so both settings are in force before item
    // exists and until after it is gone.
    CScopedSetting pattern{"CollectibleTitle", "Coin", "Coin of [country]",
                           "#[index] [nominal] [currency], [country] ([year])"};
    CScopedSetting date{"Settings", "DateFormat", "%B", "%B %d, %Y, %A"};
    CCoin item;
};

// Numbers have to match as a whole, so "1" misses index 12 and "199" misses the year, while text
// fields match on any part. "coin of fr" runs across the pattern's own words and the country, so
// only the full title can supply it.
TEST_F(CollectibleMatches, CommonFields) {
    Check(item, {
                    {"1", false, false},   // index 12 is compared whole
                    {"12", false, true},   // index
                    {"3", false, true},    // duplicates
                    {"199", false, false}, // the year is compared whole
                    {"1999", false, true},
                    {"obverse", false, true},    // title
                    {"obverse", true, false},    // match case
                    {"at a", false, true},       // comments
                    {"lot", false, true},        // custom field
                    {"coin of fr", false, true}, // full title
                    {"euro", false, true},
                    {"fine", false, true},
                    {"ann", false, true},
                    {"box", false, true},
                    {"km-7", false, true},
                    {"side", false, true}, // image title
                    {"Lyon", false, false},
                });
}

// "free" is compared whole and without regard to case, even when matchCase is set, and it still
// matches beside a known price as long as the real price is 0. Price texts are compared whole with
// their sign: "12.5 $" matches and "12.5" does not. A real price of 20 ends the match on "free".
TEST_F(CollectibleMatches, PriceAndFree) {
    Check(item, {{"free", false, true}, {"FREE", true, true}, {"Fre", false, false}});
    item.Price().SetPrice(12.5f);
    item.Price().SetRealPrice(0);
    Check(item, {{"12.5 $", false, true}, {"Free", false, true}, {"12.5", false, false}});
    item.Price().SetRealPrice(20);
    Check(item, {{"free", false, false}, {"20 $", false, true}});
}

TEST_F(CollectibleMatches, DateTexts) {
    // Noon on the 10th cannot slip into another month through a time zone offset. March comes only
    // from the creation date and July only from the income date, so the test shows that both are
    // searched.
    item.SetCreated(QDateTime(QDate(2020, 3, 10), QTime(12, 0)).toSecsSinceEpoch());
    item.SetIncomeDate(QDateTime(QDate(2020, 7, 10), QTime(12, 0)).toSecsSinceEpoch());
    Check(item, {{"march", false, true}, {"july", false, true}, {"May", false, false}});
}

TEST(CollectibleGroupText, CommonViewsAndContinent) {
    // The lambda knows only "france" while the item holds "France", so the country must reach the
    // resolver in lower case.
    CCollectible::SetContinentResolver(
        [](const QString& country) { return country == "france" ? "Europe" : ""; });
    CCoin first;
    first.SetCountry("France");
    first.SetStorage("Box");
    first.SetDonator("Ann");
    CCoin second;
    second.SetCountry("Atlantis");
    EXPECT_EQ(first.GetGroupText(ViewKind::ByContinent), "Europe");
    EXPECT_EQ(second.GetGroupText(ViewKind::ByContinent), "");
    EXPECT_EQ(first.GetGroupText(ViewKind::ByStorage), "Box");
    EXPECT_EQ(first.GetGroupText(ViewKind::ByDonator), "Ann");
    EXPECT_EQ(first.GetGroupText(ViewKind::ByYear), "");
    // Left in place, the resolver would also answer in tests that run later in the same process.
    CCollectible::SetContinentResolver({});
    EXPECT_EQ(first.GetGroupText(ViewKind::ByContinent), "");
}

// Answers the entries an item names from one country, currency and quality level.
class CFakeLookup : public IRecordLookup {
public:
    CFakeLookup() {
        country.SetTitle("France");
        country.SetComments("Republic");
        country.SetNationalBank("Banque");
        country.SetBankUrl("https://bank.example");
        currency.SetTitle("Euro");
        currency.SetNameOrigin("Europe");
        quality.SetTitle("Fine");
        quality.SetPoints(4);
        quality.SetComments("Worn");
    }
    CollectibleKind Kind() const override { return CollectibleKind::Coin; }
    int UsageCount(const CEntryBase&) const override { return 0; }
    // The result points into this object, so it is valid only as long as the lookup lives. An
    // unknown title gives nullptr, and case counts in the comparison.
    const CCountry* FindCountry(const QString& title) const override {
        return title == country.GetTitle() ? &country : nullptr;
    }
    const CCurrency* FindCurrency(const QString& title) const override {
        return title == currency.GetTitle() ? &currency : nullptr;
    }
    const CQualityLevel* FindQualityLevel(const QString& title) const override {
        return title == quality.GetTitle() ? &quality : nullptr;
    }

    CCountry country;
    CCurrency currency;
    CQualityLevel quality;
};

// A placeholder is accepted all in lower or all in upper case, so [Index] stays as text.
// [customfield1] counts from 1 and shows field 0. A \r\n and a lone \n each turn into a single br
// tag.
TEST(CollectiblePlaceholders, CommonTable) {
    CStamp item;
    item.SetTitle("Dune");
    item.SetIndex(5);
    item.SetComments("a\r\nb\nc");
    item.SetCustomField(0, "one");
    item.Price().SetPrice(2.5f);
    QString text = "[index] [INDEX] [Index] [title] [comments] [customfield1] [price] [year]";
    item.ReplacePlaceholders(text, PlaceholderForm::Title, nullptr);
    EXPECT_EQ(text, "5 5 [Index] Dune a<br>b<br>c one 2.5 $ N/A");
}

// An unknown price shows nothing (the item card's "Real price" stays empty); "Free"
// is a known price of 0; an unknown income date shows no date; -44 shows as 44 BC.
TEST(CollectiblePlaceholders, UnknownPricesAndDatesShowNothing) {
    CStamp item;
    item.Price().SetPrice(2.5f);
    item.Price().SetRealPrice(0);
    item.Price().SetRealPriceKnown(true);
    item.Year().SetYear(-44);
    item.SetIncomeDate(0);
    QString text = "[price]|[realprice]|[income]|[year]";
    item.ReplacePlaceholders(text, PlaceholderForm::Page, nullptr);
    EXPECT_EQ(text, "2.5 $|Free||44 BC");
    item.Price().SetPriceKnown(false);
    item.Price().SetRealPriceKnown(false);
    text = "[price]|[realprice]";
    item.ReplacePlaceholders(text, PlaceholderForm::Page, nullptr);
    EXPECT_EQ(text, "|");
    EXPECT_EQ(item.PriceText(), "");
    EXPECT_EQ(item.IncomeText(), "");
}

// Values are escaped but the p tags of the pattern are not. Line breaks have to become br tags
// after the escaping, because the other way round the new tags would be escaped too and show up as
// text.
TEST(CollectiblePlaceholders, PageFormEscapesValuesAndKeepsLineBreaks) {
    CStamp item;
    item.SetTitle("Tom & \"Jerry\" <1>");
    item.SetComments("<b>x</b>\r\ny");
    QString text = "<p>[title]</p>[comments]";
    item.ReplacePlaceholders(text, PlaceholderForm::Page, nullptr);
    EXPECT_EQ(text, "<p>Tom &amp; &quot;Jerry&quot; &lt;1&gt;</p>&lt;b&gt;x&lt;/b&gt;<br>y");
}

// In the Title form the placeholder is left standing: a pattern for the full title that named the
// full title would refer to itself.
TEST(CollectiblePlaceholders, FullTitleOnlyOnAPage) {
    CStamp item;
    QString without = "[full_title]";
    item.ReplacePlaceholders(without, PlaceholderForm::Title, nullptr);
    EXPECT_EQ(without, "[full_title]");
    QString with = "[FULL_TITLE]";
    item.ReplacePlaceholders(with, PlaceholderForm::Page, nullptr);
    EXPECT_EQ(with, item.GetFullTitle());
}

// A found entry replaces its placeholder even when the field is empty, as with the currency, which
// has no comments. An entry that is not found leaves the placeholder in the text.
TEST(CollectiblePlaceholders, EntriesOnlyWhenFound) {
    const QString pattern = "[country_comments]|[country_nationalbank]|[country_nationalbankurl]|"
                            "[currency_comments]|[currency_nameorigin]|[quality_comments]|"
                            "[quality_mark]";
    CFakeLookup lookup;
    CStamp item;
    item.SetCountry("France");
    item.SetCurrency("Euro");
    item.SetQuality("Fine");
    QString found = pattern;
    item.ReplacePlaceholders(found, PlaceholderForm::Title, &lookup);
    EXPECT_EQ(found, "Republic|Banque|https://bank.example||Europe|Worn|4");

    QString withoutLookup = pattern;
    item.ReplacePlaceholders(withoutLookup, PlaceholderForm::Title, nullptr);
    EXPECT_EQ(withoutLookup, pattern);

    // These are three ways to find nothing: a country the lookup does not have, no currency at
    // all, and a quality that differs from "Fine" only by case.
    item.SetCountry("Atlantis");
    item.SetCurrency("");
    item.SetQuality("fine"); // titles are compared exactly
    QString missing = pattern;
    item.ReplacePlaceholders(missing, PlaceholderForm::Title, &lookup);
    EXPECT_EQ(missing, pattern);
}

} // namespace

// The custom fields take room only once one is set; copies are their own, and a
// record whose values were emptied again equals one that never had any.
TEST(CollectibleCustomFields, CopiesAreTheirOwnAndEmptyIsEmpty) {
    CStamp fresh;
    CStamp item;
    EXPECT_TRUE(item.AllEmpty());
    item.SetCustomField(3, "Lot 7");
    EXPECT_FALSE(item.AllEmpty());
    CStamp copy = item;
    copy.SetCustomField(3, "Lot 8");
    EXPECT_EQ(item.GetCustomField(3), "Lot 7");
    EXPECT_EQ(copy.GetCustomField(3), "Lot 8");
    EXPECT_EQ(copy.GetCustomField(0), QString());
    copy = fresh;
    EXPECT_TRUE(copy.AllEmpty());
    item.SetCustomField(3, QString());
    EXPECT_TRUE(item.AllEmpty());
    EXPECT_TRUE(item == fresh);
    EXPECT_FALSE(item.Matches("Lot", false));
}
