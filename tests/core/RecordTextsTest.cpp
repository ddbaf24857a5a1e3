#include "RecordTestSupport.h"

#include "core/Banknote.h"
#include "core/Book.h"
#include "core/Coin.h"
#include "core/DisplayFormats.h"
#include "core/Poster.h"
#include "core/Stamp.h"

#include <gtest/gtest.h>

#include <functional>

using namespace RecordTest;

namespace {

// The function builds the item and returns only its title, so one table can hold different kinds.
struct STitleCase {
    const char* name;
    std::function<QString()> title;
    const char* expected;
};

TEST(CollectibleFullTitle, DefaultPatterns) {
    // These cases need the default patterns to be in force, which is why tests that change a
    // pattern must restore it.
    const STitleCase cases[] = {
        {"coin without year",
         [] {
             // Without a year the whole " ([year])" part is dropped, leaving "#7 0.5 Euro, France"
             // with no empty brackets or trailing space.
             CCoin coin;
             coin.SetIndex(7);
             coin.SetNominal(0.5f);
             coin.SetCurrency("Euro");
             coin.SetCountry("France");
             return coin.GetFullTitle();
         },
         "#7 0.5 Euro, France"},
        {"coin with year",
         [] {
             // The index was not set and starts at 1, and the unset currency and country show as
             // "N/A". The nominal 2 is written without decimals.
             CCoin coin;
             coin.SetNominal(2);
             coin.Year().SetYear(2001);
             return coin.GetFullTitle();
         },
         "#1 2 N/A, N/A (2001)"},
        {"new banknote", [] { return CBanknote().GetFullTitle(); }, "#1 0 N/A, N/A"},
        {"new stamp", [] { return CStamp().GetFullTitle(); }, "#1 1 N/A, N/A"},
        {"book",
         [] {
             // Books and posters use a pattern of their own with a dot after the index and title,
             // author and country in place of the nominal and currency.
             CBook book;
             book.SetIndex(3);
             book.SetTitle("Dune");
             book.SetAuthor("Herbert");
             book.SetCountry("USA");
             book.Year().SetYear(1965);
             return book.GetFullTitle();
         },
         "#3. Dune, Herbert, USA (1965)"},
        {"poster without year",
         [] {
             CPoster poster;
             poster.SetTitle("Dune");
             poster.SetAuthor("Herbert");
             return poster.GetFullTitle();
         },
         "#1. Dune, Herbert, N/A"},
    };
    for (const STitleCase& c : cases)
        EXPECT_EQ(c.title(), c.expected) << c.name;
}

TEST(CollectibleFullTitle, PatternFromSettingsWithKindPlaceholders) {
    // The object needs a name: an unnamed one would be destroyed at the end of this statement and
    // put the default back before the title is built. The last argument is that default, not the
    // value found before.
    CScopedSetting pattern{"CollectibleTitle", "Coin", "[MINT] [Mint] [cointype] ([year])",
                           "#[index] [nominal] [currency], [country] ([year])"};
    CCoin coin;
    coin.SetMint("Paris");
    coin.SetCoinTypeFromText("NCLT");
    // A placeholder is recognised all in capitals or all in small letters. [MINT] becomes "Paris",
    // the mixed [Mint] stays as it is, and the missing year removes its brackets with the space
    // before them.
    EXPECT_EQ(coin.GetFullTitle(), "Paris [Mint] NCLT");
}

// The function changes the text in place, so one signature fits all kinds.
struct SPlaceholderCase {
    const char* name;
    std::function<void(QString&)> replace;
    const char* pattern;
    const char* expected;
};

TEST(CollectiblePlaceholders, EachKindFillsItsOwn) {
    const SPlaceholderCase cases[] = {
        {"coin",
         [](QString& text) {
             // The values differ from each other, so a placeholder filled from the wrong field
             // shows up. Whole numbers lose their decimals, as with thickness "1", while 21.25
             // keeps both.
             CCoin coin;
             coin.SetNominal(0.5f);
             coin.SetMint("M");
             coin.SetMaterial("Cu");
             coin.SetRegion("R");
             coin.SetHerdType("Reeded");
             coin.SetDiameter(21.25f);
             coin.SetThickness(1);
             coin.SetReversRotation(90);
             coin.SetWeight(3.5f);
             coin.SetCoinType(CoinType::Commemorative);
             coin.ReplacePlaceholders(text, PlaceholderForm::Title, nullptr);
         },
         "[nominal]|[mint]|[material]|[region]|[IN_USE]|[herdtype]|[diameter]|[thickness]|"
         "[reversrotation]|[weight]|[cointype]",
         "0.5|M|Cu|R|Yes|Reeded|21.25|1|90|3.5|Commemorative"},
        {"banknote",
         [](QString& text) {
             // Orientation is not set here: a banknote is "Landscape" until SetPortrait is called.
             CBanknote note;
             note.SetInUse(false);
             note.SetWidth(150);
             note.SetHeight(70.5f);
             note.ReplacePlaceholders(text, PlaceholderForm::Title, nullptr);
         },
         "[in_use]|[width]|[height]|[orientation]", "No|150|70.5|Landscape"},
        {"book",
         [](QString& text) {
             CBook book;
             book.SetAuthor("A");
             book.SetIllustrator("I");
             book.SetIsbn("9");
             book.SetLanguage("L");
             book.SetPrinter("P");
             book.SetPublisher("U");
             book.SetAuthorSignature(true);
             book.ReplacePlaceholders(text, PlaceholderForm::Title, nullptr);
         },
         "[author]|[illustrator]|[isbn]|[language]|[printer]|[publisher]|[authorsignature]",
         "A|I|9|L|P|U|Yes"},
        {"stamp",
         [](QString& text) {
             CStamp stamp;
             stamp.SetTopic("Birds");
             stamp.SetPostmark("Oslo");
             stamp.ReplacePlaceholders(text, PlaceholderForm::Title, nullptr);
         },
         "[nominal]|[topic]|[postmark]|[souvenir_sheet]", "1|Birds|Oslo|No"},
    };
    for (const SPlaceholderCase& c : cases) {
        // Each case works on its own copy of the pattern, since the replacement overwrites it.
        QString text = c.pattern;
        c.replace(text);
        EXPECT_EQ(text, c.expected) << c.name;
    }
}

// The expected lines are a function of the stamp because its title and income date are known only
// once it exists.
struct SInfoCase {
    const char* name;
    std::function<void(CStamp&)> change;
    int maxCount;
    std::function<QStringList(const CStamp&)> expected;
};

TEST(CollectibleInfoLines, StampFillsUpToTheMaximum) {
    auto income = [](const CStamp& s) {
        return "Income: " + DisplayFormats::Date(s.GetIncomeDate());
    };
    const SInfoCase cases[] = {
        {"quality and comments fill three lines",
         [](CStamp& s) {
             s.SetQuality("Fine");
             s.SetComments("Two\r\nlines");
         },
         3,
         [](const CStamp& s) {
             return QStringList{s.GetFullTitle(), "Quality: Fine", "Comments: Two lines"};
         }},
        {"sheet line follows when room remains",
         [](CStamp& s) {
             s.SetQuality("");
             s.SetSouvenirSheet(true);
         },
         3,
         [&](const CStamp& s) {
             return QStringList{s.GetFullTitle(), "This stamp is placed in souvenir sheet",
                                income(s)};
         }},
        {"income with donator and price",
         [](CStamp& s) {
             s.SetDonator("Ann");
             s.Price().SetPrice(12.5f);
         },
         10,
         [&](const CStamp& s) {
             return QStringList{s.GetFullTitle(), "Quality: N/A",
                                "This stamp without souvenir sheet",
                                income(s) + " From Ann For 12.5 $"};
         }},
    };
    for (const SInfoCase& c : cases) {
        CStamp stamp;
        // A date the tests can tell from the unknown one.
        stamp.SetIncomeDate(86400 * 400);
        c.change(stamp);
        QStringList lines;
        stamp.GetInfoLines(lines, c.maxCount, nullptr);
        EXPECT_EQ(lines, c.expected(stamp)) << c.name;
    }
}

// An unknown income date shows no date: the line names the donator and the price only,
// and is left out when it has neither.
TEST(CollectibleInfoLines, AnUnknownIncomeDateShowsNoDate) {
    CStamp stamp;
    stamp.SetQuality("");
    stamp.SetIncomeDate(0);
    QStringList lines;
    stamp.GetInfoLines(lines, 10, nullptr);
    EXPECT_EQ(lines, (QStringList{stamp.GetFullTitle(), "This stamp without souvenir sheet"}));
    stamp.SetDonator("Ann");
    stamp.Price().SetPrice(0);
    stamp.Price().SetPriceKnown(true);
    lines.clear();
    stamp.GetInfoLines(lines, 10, nullptr);
    EXPECT_EQ(lines.back(), "Income: From Ann For Free");
}

TEST(CollectibleInfoLines, MoneyAndPrinted) {
    // Banknotes have no sheet line, so the income follows the comments directly.
    CBanknote note;
    note.SetComments("Crisp");
    QStringList lines;
    note.GetInfoLines(lines, 10, nullptr);
    EXPECT_EQ(lines, (QStringList{note.GetFullTitle(), "Quality: N/A", "Comments: Crisp",
                                  "Income: " + note.IncomeText()}));

    CBook book;
    book.SetPublisher("Chilton");
    book.SetPrinter("Press");
    QStringList bookLines;
    // The limit counts the title too, so publisher and printer take the two places left.
    book.GetInfoLines(bookLines, 3, nullptr);
    EXPECT_EQ(bookLines,
              (QStringList{book.GetFullTitle(), "Publisher: Chilton", "Printer: Press"}));
}

struct SKindMatchCase {
    const char* text;
    bool matchCase;
    bool expected;
};

// The searched text and the case setting go into the failure message, because all the checks share
// one line of code.
void CheckMatches(const CCollectible& item, std::initializer_list<SKindMatchCase> cases) {
    for (const SKindMatchCase& c : cases)
        EXPECT_EQ(item.Matches(c.text, c.matchCase), c.expected)
            << '"' << c.text << "\" matchCase " << c.matchCase;
}

TEST(CollectibleKindMatches, OwnFields) {
    // Titles without the nominal, so that it matches only through its own test.
    const QString moneyPattern = "#[index] [nominal] [currency], [country] ([year])";
    // With the usual pattern the nominal would be part of the title, and a search for "0." would
    // find it there. "[title]" keeps it out, so the whole-value rule can be seen.
    CScopedSetting coinPattern{"CollectibleTitle", "Coin", "[title]", moneyPattern};
    CScopedSetting stampPattern{"CollectibleTitle", "Stamp", "[title]", moneyPattern};
    CCoin coin;
    coin.SetNominal(0.5f);
    coin.SetMint("Paris");
    coin.SetHerdType("Reeded");
    coin.SetDiameter(21.25f);
    // The nominal is compared as text, so "0.50" does not match 0.5 although the numbers are
    // equal. Text fields match on a part, as "eed" does in "Reeded", and case counts only when
    // asked for.
    CheckMatches(coin, {{"0.5", false, true},
                        {"0.50", false, false}, // the nominal is compared whole
                        {"0.", false, false},
                        {"paris", false, true},
                        {"paris", true, false},
                        {"eed", false, true},
                        {"21.2", false, true}}); // measures are searched as contained text

    CBanknote note;
    note.SetWidth(152.5f);
    note.SetPortrait();
    // "52." is found inside 152.5. The orientation is not searched, so "portrait" finds nothing
    // even though it is set.
    CheckMatches(note, {{"52.", false, true}, {"portrait", false, false}});

    CStamp stamp;
    stamp.SetNominal(0.45f);
    stamp.SetTopic("Birds");
    // The stamp's nominal follows the same rule as the coin's: "0.45" matches and its beginning
    // "0.4" does not.
    CheckMatches(stamp, {{"0.45", false, true}, {"0.4", false, false}, {"bird", false, true}});

    CPoster poster;
    poster.SetIsbn("978-3");
    poster.SetLanguage("German");
    CheckMatches(poster, {{"978", false, true}, {"GERMAN", false, true}, {"GERMAN", true, false}});
}

TEST(CollectibleGroupText, KindViews) {
    CCoin coin;
    coin.SetMaterial("Silver");
    coin.SetMint("Paris");
    coin.SetRegion("Alsace");
    coin.SetStorage("Box");
    CBook book;
    book.SetAuthor("A");
    book.SetIllustrator("I");
    book.SetLanguage("L");
    book.SetPrinter("P");
    book.SetPublisher("U");
    book.SetDonator("Ann");
    // The table holds references, which avoids copying items of different kinds into one base
    // type; both items must therefore be declared before it.
    const struct {
        const CCollectible& item;
        ViewKind view;
        const char* expected;
    } cases[] = {
        {coin, ViewKind::ByMaterial, "Silver"}, {coin, ViewKind::ByMint, "Paris"},
        {coin, ViewKind::ByRegion, "Alsace"},   {coin, ViewKind::ByStorage, "Box"},
        {coin, ViewKind::ByAuthor, ""},         {book, ViewKind::ByAuthor, "A"},
        {book, ViewKind::ByIllustrator, "I"},   {book, ViewKind::ByLanguage, "L"},
        {book, ViewKind::ByPrinter, "P"},       {book, ViewKind::ByPublisher, "U"},
        {book, ViewKind::ByDonator, "Ann"},     {book, ViewKind::ByMint, ""},
    };
    // A view by a field that the kind lacks gives an empty text, as with a coin by author or a
    // book by mint, rather than "N/A".
    for (const auto& c : cases)
        EXPECT_EQ(c.item.GetGroupText(c.view), c.expected) << static_cast<int>(c.view);
}

TEST(CoinTypeText, FromTextAndNumber) {
    const struct {
        const char* text;
        CoinType expected;
    } texts[] = {
        {"commemorative", CoinType::Commemorative},     {"COMMEMORATIVE", CoinType::Commemorative},
        {"nclt", CoinType::NonCirculatingLegalTender},  {"Regular", CoinType::Regular},
        {"Proof", CoinType::NonCirculatingLegalTender}, // unknown text leaves the type as it was
        {"", CoinType::NonCirculatingLegalTender},
    };
    for (const auto& c : texts) {
        CCoin coin;
        // Starts from a type other than the default, so that text which changes nothing can be
        // told from text that resets to regular. "Proof" and the empty text must leave NCLT in
        // place.
        coin.SetCoinType(CoinType::NonCirculatingLegalTender);
        coin.SetCoinTypeFromText(c.text);
        EXPECT_EQ(coin.GetCoinType(), c.expected) << c.text;
    }
    // Numbers behave differently from text: one outside the known values, such as 3 or -1, gives
    // regular.
    const struct {
        std::int32_t number;
        CoinType expected;
        const char* name;
    } numbers[] = {
        {1, CoinType::Commemorative, "Commemorative"},
        {2, CoinType::NonCirculatingLegalTender, "NCLT"},
        {3, CoinType::Regular, "Regular"},
        {-1, CoinType::Regular, "Regular"},
    };
    for (const auto& c : numbers) {
        CCoin coin;
        coin.SetCoinTypeFromNumber(c.number);
        EXPECT_EQ(coin.GetCoinType(), c.expected) << c.number;
        // The name of type 2 is the short form "NCLT", which SetCoinTypeFromText accepts in either
        // case, so names can be turned back into types.
        EXPECT_EQ(coin.CoinTypeName(), c.name);
    }
}

} // namespace
