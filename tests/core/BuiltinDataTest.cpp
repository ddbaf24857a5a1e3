/*
 * Pins the built-in tables of quality levels, countries and currencies to expected contents, so
 * that an accidental edit of the data fails a test. Each test fetches a table through its function
 * and checks its size, order and texts. Long texts are compared by their beginning, short ones
 * whole. Countries are checked against one common default and a list of exceptions, which avoids
 * repeating every row. Oddities such as a trailing space, a repeated name or rows out of order are
 * expected as they stand.
 */
#include "core/BuiltinData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string_view>
#include <vector>

namespace {

using namespace std::string_view_literals;

// One row of a quality scale as the test wants it. The views point at string literals, which live
// as long as the program, so copying rows into vectors is fine.
struct SExpectedLevel {
    std::string_view name;
    int points;
    std::string_view beginning; // the whole text for "N/A" and the printed kinds
};

// Rows stand in the order the scale must have, from the most points down to N/A with 0, because
// the test compares them by position.
constexpr SExpectedLevel kCoinLevels[] = {
    {"MS-70", 70,
     "The perfect coin. Has very attractive sharp strike and original luster of the highest "
     "quality for the date and mint."},
    {"MS-69", 69,
     "Must have very attractive sharp strike and full original luster for the date and mint, with "
     "no more than two small non-detracting contact marks or flaws."},
    {"MS-68", 68,
     "Attractive sharp strike and full original luster for the date and mint, with no more than "
     "four light scattered contact marks or flaws."},
    {"MS-67", 67, "Has full original luster and sharp strike for date and mint."},
    {"MS-66", 66, "Must have above average quality of strike and full original mint luster"},
    {"MS-65", 65, "Shows an attractive high quality of luster and strike for the date and mint."},
    {"MS-64", 64, "Has at least average luster and strike for the type."},
    {"MS-63", 63, "Mint luster may be slightly impaired."},
    {"MS-62", 62, "An impaired or dull luster may be evident."},
    {"MS-61", 61, "Mint luster may be diminished or noticeably impaired"},
    {"MS-60", 60, "Unattractive, dull or washed out mint luster may mark this coin."},
    {"N/A", 0, "Quality is unspecified for given coin."},
};

// The space at the end of "Extremely Fine " belongs to the name and is compared with it; trimming
// it here would fail the test. Unlike the coin scale, the points do not match any number in the
// name.
constexpr SExpectedLevel kBanknoteLevels[] = {
    {"Uncirculated", 50,
     "A perfectly preserved note, never mishandled by the issuing authority, a bank teller, the "
     "public or a collector."},
    {"About Uncirculated", 45, "A virtually perfect note, with some minor handling."},
    {"Extremely Fine ", 40, "A very attractive note, with light handling."},
    {"Very Fine", 30, "An attractive note, but with more evidence of handling and wear."},
    {"Fine", 25,
     "A note which shows considerable circulation, with many folds, creases and wrinkling."},
    {"Very Good", 20, "A well used note, abused but still intact."},
    {"Good", 15, "A well worn and heavily used note."},
    {"Fair", 10, "A totally limp, dirty and very well used note."},
    {"Poor", 5, "A \"rag\" with severe damage because of wear, staining, pieces missing"},
    {"N/A", 0, "Quality is unspecified for given banknote."},
};

// Gives the scale that posters, stamps and books share, falling in steps of 10 from 70; only the
// N/A text differs. An empty beginning means that the description itself has to be empty. The
// argument is kept as a view, so its text must outlive the result.
std::vector<SExpectedLevel> PrintedLevels(std::string_view unspecified) {
    return {{"Extremely Fine ", 70, ""},
            {"Very Fine", 60, ""},
            {"Fine", 50, ""},
            {"Very Good", 40, ""},
            {"Good", 30, ""},
            {"Fair", 20, ""},
            {"Poor", 10, ""},
            {"N/A", 0, unspecified}};
}

TEST(BuiltinData, QualityScales) {
    const struct {
        CollectibleKind kind;
        std::vector<SExpectedLevel> levels;
        bool paragraphs; // descriptions go on past their quoted beginning
    } cases[] = {
        {CollectibleKind::Coin, {std::begin(kCoinLevels), std::end(kCoinLevels)}, true},
        {CollectibleKind::Banknote, {std::begin(kBanknoteLevels), std::end(kBanknoteLevels)}, true},
        {CollectibleKind::Poster, PrintedLevels("Quality is unspecified for given poster."), false},
        {CollectibleKind::Stamp, PrintedLevels("Quality is unspecified for given stamp."), false},
        {CollectibleKind::Book, PrintedLevels("Quality is unspecified for given book."), false},
    };
    for (const auto& c : cases) {
        const auto scale = BuiltinQualityScale(c.kind);
        // Both lists are read with the same index below, so unequal sizes have to stop the test
        // here.
        ASSERT_EQ(scale.size(), c.levels.size()) << static_cast<int>(c.kind);
        for (size_t i = 0; i < scale.size(); ++i) {
            const auto& expected = c.levels[i];
            const std::string_view description = scale[i].description;
            SCOPED_TRACE(expected.name);
            EXPECT_EQ(scale[i].name, expected.name);
            EXPECT_EQ(scale[i].points, expected.points);
            // This alone is weak for an empty beginning, which every text starts with. The size
            // and equality checks below settle those rows.
            EXPECT_TRUE(description.starts_with(expected.beginning)) << description;
            // Line breaks in these descriptions are a bare newline, unlike those in the origin of
            // the currency Real.
            EXPECT_EQ(description.find('\r'), std::string_view::npos);
            // A full description must go on for more than 40 characters past its beginning, so one
            // cut off after the quoted part fails. For MS-63 the beginning has 37 characters, so
            // the text needs at least 78. N/A and the printed kinds must match to the last
            // character.
            if (c.paragraphs && expected.name != "N/A")
                EXPECT_GT(description.size(), expected.beginning.size() + 40);
            else
                EXPECT_EQ(description, expected.beginning);
        }
    }
}

TEST(BuiltinData, CountryOrderAndNames) {
    const auto countries = BuiltinCountries();
    // Asserted first, since front and back need a table that is not empty.
    ASSERT_EQ(countries.size(), 265u);
    EXPECT_EQ(countries.front().name, "Afghanistan"sv);
    EXPECT_EQ(countries.back().name, "Zimbabwe"sv);

    std::vector<std::string_view> names;
    for (const auto& country : countries)
        names.push_back(country.name);
    const auto eritrea = std::find(names.begin(), names.end(), "Eritrea");
    // Ensures that the three entries after Eritrea exist before they are read, and stops the test
    // when the name was not found.
    ASSERT_LE(eritrea + 4, names.end());
    // By spelling both names belong before Eritrea, as "Ea" sorts before "Er". Their place after
    // it is part of the expected order.
    EXPECT_EQ(eritrea[1], "East Germany");
    EXPECT_EQ(eritrea[2], "East Timor");
    EXPECT_EQ(eritrea[3], "Estonia");

    EXPECT_EQ(std::count(names.begin(), names.end(), ""), 0);
    // A set drops repeats, so equal sizes mean that no country is listed twice.
    EXPECT_EQ(std::set<std::string_view>(names.begin(), names.end()).size(), names.size());

    // Apart from the two East rows the table is in byte order.
    std::erase_if(names,
                  [](std::string_view n) { return n == "East Germany" || n == "East Timor"; });
    // The two rows are removed only after the checks of their position and of duplicates, which
    // need the full list.
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));

    // Names with commas, an apostrophe, brackets or dots have to keep exactly this spelling.
    for (const char* name : {"Guinea, Republic of", "Cote d'Ivoire (Ivory Coast)",
                             "Micronesia, Federated States of", "Virgin Islands (U.S.A.)"})
        EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
}

TEST(BuiltinData, CountryExistenceAndYears) {
    // The value that both years hold for any country not listed below, and that listed ones hold
    // where no year is given.
    constexpr int kU = -20000;
    // Only countries that differ from the default of exists 1 and both years kU are listed.
    // Czechoslovakia, for example, has exists 0 and the years 1918 to 1992, while Armenia differs
    // only in its first year.
    const struct {
        std::string_view name;
        int exists;
        int firstYear;
        int lastYear;
    } exceptions[] = {
        {"Armenia", 1, 1991, kU},
        {"Azerbaijan", 1, 1991, kU},
        {"Belarus", 1, 1991, kU},
        {"Estonia", 1, 1991, kU},
        {"Georgia", 1, 1991, kU},
        {"Kazakhstan", 1, 1991, kU},
        {"Kyrgyzstan", 1, 1991, kU},
        {"Latvia", 1, 1991, kU},
        {"Lithuania", 1, 1991, kU},
        {"Moldova", 1, 1991, kU},
        {"Russian Federation", 1, 1991, kU},
        {"Tajikistan", 1, 1991, kU},
        {"Turkmenistan", 1, 1991, kU},
        {"Ukraine", 1, 1991, kU},
        {"Uzbekistan", 1, 1991, kU},
        {"Austria-Hungary", 0, kU, kU},
        {"Czech Republic", 1, 1993, kU},
        {"Czechoslovakia", 0, 1918, 1992},
        {"East Germany", 0, 1949, 1990},
        {"Federal Republic of Germany", 0, 1945, 1990},
        {"German Democratic Republic", 0, 1945, 1990},
        {"Habsburg Empire", 0, kU, kU},
        {"Hong Kong", 0, 1897, 1997},
        {"Mauritania", 1, 1960, kU},
        {"Nazi Germany", 0, 1933, 1945},
        {"Nevis", 1, 1983, kU},
        {"North Korea", 1, 1945, kU},
        {"Russian Empire", 0, 1700, 1917},
        {"Serbia", 1, 2006, kU},
        {"Serbia and Montenegro", 0, 2003, 2006},
        {"Somalia", 1, 1960, kU},
        {"Somaliland Protectorate", 0, 1884, 1960},
        {"Transkei", 0, 1959, 1994},
        {"Transnistria", 1, 1990, kU},
        {"U.S.S.R.", 0, 1922, 1991},
        {"United Nations", 1, 1945, kU},
        {"Yugoslavia", 0, kU, kU},
    };
    size_t matched = 0;
    for (const auto& country : BuiltinCountries()) {
        SCOPED_TRACE(country.name);
        const auto it = std::find_if(std::begin(exceptions), std::end(exceptions),
                                     [&](const auto& e) { return e.name == country.name; });
        // The iterator is read below only when this is true; at the end of the array there is no
        // row behind it.
        const bool exception = it != std::end(exceptions);
        // Adds 1 for a country found in the list and 0 otherwise.
        matched += exception;
        EXPECT_EQ(country.exists, exception ? it->exists : 1);
        EXPECT_EQ(country.firstYear, exception ? it->firstYear : kU);
        EXPECT_EQ(country.lastYear, exception ? it->lastYear : kU);
    }
    // Without this, a misspelt row in the list would match no country and go unnoticed. It relies
    // on country names being unique, which the order test checks.
    EXPECT_EQ(matched, std::size(exceptions));
}

TEST(BuiltinData, Currencies) {
    const auto currencies = BuiltinCurrencies();
    ASSERT_EQ(currencies.size(), 86u);
    EXPECT_EQ(currencies.front().name, "Afghani"sv);
    EXPECT_EQ(currencies.back().name, "Zloty"sv);

    std::vector<std::string_view> names;
    std::vector<std::string_view> withoutOrigin;
    std::vector<std::string_view> forintOrigins;
    for (const auto& currency : currencies) {
        const std::string_view name = currency.name;
        EXPECT_FALSE(name.empty());
        names.push_back(name);
        // The origin is a C string that may be empty but must not be null, since its first
        // character is read directly.
        if (*currency.nameOrigin == '\0')
            withoutOrigin.push_back(name);
        if (name == "Forint")
            forintOrigins.push_back(currency.nameOrigin);
    }
    // Equal neighbours still count as sorted, so the two Forint rows pass. There is no check for
    // duplicates here, as there is for countries.
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
    const std::vector<std::string_view> expectedWithout = {
        "Baht", "Birr", "Boliviano", "Cedi", "Dong",  "Fil", "Forint",  "Krona", "Kwanza",
        "Kyat", "Lari", "Lat",       "Lek",  "Litus", "Oro", "Ringgit", "Yuan"};
    // The names were collected in table order, so this compares order as well as content. Forint
    // appears once, because only one of its two rows lacks an origin.
    EXPECT_EQ(withoutOrigin, expectedWithout);
    // The size is asserted before both entries are read. The row without an origin has to come
    // first, so a search by name that stops at the first match finds that one.
    ASSERT_EQ(forintOrigins.size(), 2u);
    EXPECT_TRUE(forintOrigins[0].empty());
    EXPECT_FALSE(forintOrigins[1].empty());

    const std::pair<std::string_view, std::string_view> quoted[] = {
        {"Gulden", "Dutch: Golden"},
        {"Zloty", "Polish: Golden"},
        {"Dalasi", "A Gambian native name"}};
    for (const auto& [name, origin] : quoted) {
        const auto it = std::find_if(currencies.begin(), currencies.end(),
                                     [&](const auto& c) { return c.name == name; });
        // A missing name stops the test here, before the end iterator would be read.
        ASSERT_NE(it, currencies.end()) << name;
        EXPECT_EQ(it->nameOrigin, origin);
    }
    // The suffix on the literal makes this compare characters; two plain char pointers would be
    // compared by address.
    const auto real = std::find_if(currencies.begin(), currencies.end(),
                                   [](const auto& c) { return c.name == "Real"sv; });
    ASSERT_NE(real, currencies.end());
    // This origin text keeps its carriage return and newline pairs, so turning them into bare
    // newlines would fail here.
    EXPECT_NE(std::string_view(real->nameOrigin).find("\r\n"), std::string_view::npos);
}

} // namespace
