/*
 * Holds fixed data on countries for making up collectibles: language, ISBN groups, mints, cities
 * and currencies with their years and face values, plus the origins of some currency names. Small
 * builders nest inside one large expression: Period and Subunit make currency rows, Joined and
 * Euro put rows together, and Profile wraps them with the rest of a country. CountryProfiles
 * builds that table on its first call and keeps it, so later calls share the same unchanging data.
 * The currency origins are a compile-time array and need no building.
 */
#include "cli/CountryProfiles.h"

#include <initializer_list>

namespace {

// Last year of the currencies and mints that have not ended, so they all move together when
// kLatestGeneratedYear changes. It must not fall below 2002, the latest start of a row that runs
// to it: Euro(2002) would otherwise end before it begins.
constexpr int kNow = kLatestGeneratedYear;

using Nominals = std::initializer_list<float>;

// Makes one row: a currency of one country over a span of years, with the face values of its
// coins, banknotes and stamps counted in that currency. The years are written as inclusive, so a
// reform shows as neighbours: the old British pound ends in 1970 and the decimal one starts in
// 1971. Rows may also overlap: in Brazil the Cruzeiro ends and the Cruzado begins in 1986, and
// that year belongs to both.
SCurrencyPeriod Period(const char* currency, int firstYear, int lastYear, Nominals coins,
                       Nominals banknotes, Nominals stamps, const char* issuer = "") {
    SCurrencyPeriod period;
    period.currency = QString::fromLatin1(currency);
    period.firstYear = firstYear;
    period.lastYear = lastYear;
    // An empty list means the currency has no such collectible in these years, so a user of the
    // row has to check before picking a value. The U.S. dollar row has no stamps because its cent
    // row carries them, and the Russian kopek from 1997 has coins only. The lists refer to arrays
    // that end with the caller's expression, so the row needs storage of its own for the values.
    period.coins = coins;
    // Float holds the whole values exactly, the largest here being 100000, as it does halves and
    // quarters such as 2.5 and 0.25. The euro stamp of 1.45 is the one value that is rounded, so
    // compare it with 1.45f and not with the double 1.45.
    period.banknotes = banknotes;
    period.stamps = stamps;
    period.issuer = QString::fromLatin1(issuer);
    return period;
}

// A hundredth or other fraction of the main unit, struck in the cheaper metals.
SCurrencyPeriod Subunit(const char* currency, int firstYear, int lastYear, Nominals coins,
                        Nominals banknotes, Nominals stamps) {
    // No issuer can be passed, as an issuer here goes with banknotes and every fraction in the
    // table has an empty banknote list. The values count in the fraction itself: 50 in a cent row
    // is a 50 cent coin, not 50 dollars.
    SCurrencyPeriod period = Period(currency, firstYear, lastYear, coins, banknotes, stamps);
    period.subunit = true;
    return period;
}

// Sets the regions of a finished row, replacing any it had, and works on the result of Period and
// Subunit alike. The row comes in by value, so the change touches only this copy. Two rows use it:
// the German mark of 1873 to 1923, with six states, and the Russian kopek, with Siberia.
SCurrencyPeriod WithRegions(SCurrencyPeriod period, const QStringList& regions) {
    period.regions = regions;
    return period;
}

// Puts two groups of rows in one list, the first group ahead. It is needed because a braced list
// cannot take in the rows of a vector such as Euro returns. Calls nest for more groups: Ireland
// joins three rows of pounds, shillings and pence with two of decimal money and two of the euro,
// seven in all.
std::vector<SCurrencyPeriod> Joined(std::vector<SCurrencyPeriod> first,
                                    const std::vector<SCurrencyPeriod>& then) {
    // The first list is this function's own copy, so it can grow without changing the caller's,
    // and even joining a list with itself would work.
    first.insert(first.end(), then.begin(), then.end());
    return first;
}

// The euro and its cent, from the year a country's first coins are dated.
std::vector<SCurrencyPeriod> Euro(int firstYear) {
    // A start in 1999 overlaps the old currency, which runs to 2001 in the euro countries listed
    // here. For France the year 2000 therefore matches four rows: Franc, Centime, Euro and Cent.
    // With a start in 2002, as for Germany, the old and new rows only adjoin.
    return {Period("Euro", firstYear, kNow, {1, 2}, {5, 10, 20, 50, 100, 200, 500}, {1, 1.45f, 2},
                   "European Central Bank"),
            Subunit("Cent", firstYear, kNow, {1, 2, 5, 10, 20, 50}, {}, {45, 55, 62, 70, 85, 95})};
}

// Pounds, shillings and pence, as Britain and its dominions counted before decimal money.
std::vector<SCurrencyPeriod> PoundsShillingsPence(int firstYear, int lastYear,
                                                  const char* issuer = "") {
    // All three rows cover the same years, so each year offers the three units side by side. The
    // shilling is a fraction of the pound but is not marked as a subunit: it has a banknote, the
    // ten shillings, and takes the issuer, which Subunit cannot. Each value counts in its own
    // unit, so 2.5 shillings is the half-crown and 0.5 penny the halfpenny.
    return {
        Period("Pound", firstYear, lastYear, {0.5f, 1}, {1, 5, 10}, {}, issuer),
        Period("Shilling", firstYear, lastYear, {1, 2, 2.5f, 5}, {10}, {1, 2.5f, 5, 10}, issuer),
        Subunit("Penny", firstYear, lastYear, {0.5f, 1, 3, 6}, {},
                {0.5f, 1, 1.5f, 2, 2.5f, 3, 4, 6})};
}

// Turns plain literals into Qt strings, one byte to a character. The names are therefore spelled
// without accents, as Malmo and Zurich are; an accented letter typed here in UTF-8 would come out
// as two wrong characters.
QStringList Latin(std::initializer_list<const char*> texts) {
    QStringList list;
    for (const char* text : texts)
        list << QString::fromLatin1(text);
    return list;
}

// A mint that struck the country's coins, open at either end where no year is given.
SMint Mint(const char* name, int firstYear = 0, int lastYear = kNow) {
    // To give an end but no start, pass 0 for the start, as Bordeaux does with 0 and 1878. The
    // mints need not cover all the years of the currencies: the Greek drachma starts in 1832 but
    // Athens only in 1973, so a drachma of 1950 matches no mint. Likewise Copenhagen stops in 2016
    // while the Danish krone runs on.
    return {QString::fromLatin1(name), firstYear, lastYear};
}

// Gathers one country's data. The currencies are the last argument because they are the longest,
// and they are mostly written as a braced list or a call of Joined.
SCountryProfile Profile(const char* country, const char* language,
                        std::initializer_list<const char*> isbnGroups,
                        std::initializer_list<SMint> mints,
                        std::initializer_list<const char*> cities,
                        std::vector<SCurrencyPeriod> currencies) {
    // The values fill the fields of SCountryProfile by position, so their order must follow the
    // struct's. Country and language have the same type here, as do ISBN groups and cities, and
    // the compiler would not notice such a pair being swapped. The field polymerSince is not given
    // and keeps its default until WithPolymerNotes sets it.
    return {QString::fromLatin1(country),
            QString::fromLatin1(language),
            Latin(isbnGroups),
            mints,
            Latin(cities),
            std::move(currencies)};
}

// Adds the polymer year to a finished profile, so Profile needs no argument that few countries
// use. Five are wrapped in it: the United Kingdom with 2016, Canada 2011, Australia 1988, New
// Zealand 1999 and Mexico 2002.
SCountryProfile WithPolymerNotes(SCountryProfile profile, int since) {
    profile.polymerSince = since;
    return profile;
}

// Shared by the seven English-language countries other than India, which has its own groups 81 and
// 93. The array behind the list lives as long as this variable, so the list can still be read when
// the table is built later.
const std::initializer_list<const char*> kEnglishIsbn = {"0", "1"};

// Where a country counts in a fraction, its stamps are mostly valued in it.
std::vector<SCountryProfile> MakeProfiles() {
    // States that followed one another are separate countries. Germany has rows for 1873 to 1932
    // and from 1991; the years between belong to Nazi Germany (1933 to 1945), the Federal Republic
    // (1948 to 1990) and East Germany (1949 to 1990). Gaps are possible: Austria has no row for
    // 1939 to 1944. A currency name does not pick out one row either, since Germany lists Mark
    // twice with different coins and banknotes, so country, name and year are needed together.
    return {
        Profile("U.S.A.", "English", kEnglishIsbn,
                {Mint("Philadelphia"), Mint("New Orleans", 1838, 1909), Mint("San Francisco", 1854),
                 Mint("Carson City", 1870, 1893), Mint("Denver", 1906), Mint("West Point", 1984)},
                {"New York", "Chicago", "Boston", "Philadelphia", "San Francisco"},
                {Period("Dollar", 1794, kNow, {1}, {1, 2, 5, 10, 20, 50, 100}, {}),
                 Subunit("Cent", 1793, kNow, {1, 5, 10, 25, 50}, {},
                         {1, 2, 3, 4, 5, 8, 10, 13, 15, 20, 25, 32, 50})}),
        WithPolymerNotes(
            Profile("United Kingdom", "English", kEnglishIsbn, {Mint("Royal Mint")},
                    {"London", "Edinburgh", "Manchester", "Bristol", "Glasgow"},
                    Joined(PoundsShillingsPence(1707, 1970),
                           {Period("Pound", 1971, kNow, {1, 2, 5}, {5, 10, 20, 50}, {1, 2, 5}),
                            Subunit("Penny", 1971, kNow, {1, 2, 5, 10, 20, 50}, {},
                                    {1, 2, 10, 12, 18, 20, 26, 50})})),
            2016),
        Profile("Ireland", "English", kEnglishIsbn,
                {Mint("Royal Mint", 1928, 1978), Mint("Sandyford", 1978)},
                {"Dublin", "Cork", "Galway", "Limerick"},
                Joined(PoundsShillingsPence(1928, 1970),
                       Joined({Period("Punt", 1971, 2001, {1}, {5, 10, 20, 50, 100}, {1, 2, 5}),
                               Subunit("Penny", 1971, 2001, {1, 2, 5, 10, 20, 50}, {},
                                       {1, 2, 10, 24, 28, 32, 52})},
                              Euro(2002)))),
        WithPolymerNotes(
            Profile(
                "Canada", "English", kEnglishIsbn, {Mint("Ottawa", 1908), Mint("Winnipeg", 1976)},
                {"Toronto", "Montreal", "Ottawa", "Vancouver", "Halifax"},
                {Period("Dollar", 1858, kNow, {1, 2}, {1, 2, 5, 10, 20, 50, 100}, {}),
                 Subunit("Cent", 1858, kNow, {1, 5, 10, 25, 50}, {}, {1, 2, 3, 5, 8, 10, 17, 50})}),
            2011),
        WithPolymerNotes(
            Profile("Australia", "English", kEnglishIsbn,
                    {Mint("Sydney Mint", 1855, 1926), Mint("Melbourne Mint", 1872, 1967),
                     Mint("Perth Mint", 1899), Mint("Royal Australian Mint", 1965)},
                    {"Sydney", "Melbourne", "Adelaide", "Perth", "Brisbane"},
                    Joined(PoundsShillingsPence(1910, 1965, "Commonwealth Bank of Australia"),
                           {Period("Dollar", 1966, kNow, {1, 2}, {1, 2, 5, 10, 20, 50, 100}, {}),
                            Subunit("Cent", 1966, kNow, {1, 2, 5, 10, 20, 50}, {},
                                    {4, 5, 10, 27, 30, 45, 50, 70})})),
            1988),
        WithPolymerNotes(
            Profile("New Zealand", "English", kEnglishIsbn, {Mint("Royal Mint")},
                    {"Wellington", "Auckland", "Christchurch", "Dunedin"},
                    Joined(PoundsShillingsPence(1933, 1966),
                           {Period("Dollar", 1967, kNow, {1, 2}, {1, 2, 5, 10, 20, 50, 100}, {}),
                            Subunit("Cent", 1967, kNow, {1, 2, 5, 10, 20, 50}, {},
                                    {2, 3, 5, 10, 40, 45, 80})})),
            1999),
        Profile("South Africa", "English", kEnglishIsbn, {Mint("Pretoria", 1923)},
                {"Johannesburg", "Cape Town", "Durban", "Pretoria"},
                Joined(PoundsShillingsPence(1923, 1960),
                       {Period("Rand", 1961, kNow, {1, 2, 5}, {1, 2, 5, 10, 20, 50, 100, 200}, {}),
                        Subunit("Cent", 1961, kNow, {1, 2, 5, 10, 20, 50}, {},
                                {1, 2, 5, 10, 15, 20, 50})})),
        Profile(
            "India", "English", {"81", "93"},
            {Mint("Kolkata"), Mint("Mumbai", 1829), Mint("Hyderabad", 1950), Mint("Noida", 1988)},
            {"Mumbai", "Delhi", "Kolkata", "Chennai", "Bangalore"},
            {Period("Rupee", 1835, 1934, {0.25f, 0.5f, 1}, {5, 10, 100}, {1, 2, 5},
                    "Government of India"),
             Period("Rupee", 1935, kNow, {0.5f, 1, 2, 5, 10}, {1, 2, 5, 10, 20, 50, 100, 500},
                    {1, 2, 5, 10})}),
        Profile("France", "French", {"2"},
                {Mint("Paris"), Mint("Bordeaux", 0, 1878), Mint("Strasbourg", 0, 1870),
                 Mint("Pessac", 1973)},
                {"Paris", "Lyon", "Marseille", "Bordeaux", "Lille"},
                Joined({Period("Franc", 1795, 2001, {1, 2, 5, 10, 20},
                               {5, 10, 20, 50, 100, 200, 500}, {1, 2, 3, 5}),
                        Subunit("Centime", 1795, 2001, {1, 2, 5, 10, 20, 50}, {},
                                {1, 5, 10, 15, 20, 25, 30, 40, 50, 75})},
                       Euro(1999))),
        Profile(
            "Belgium", "French", {"2", "90"}, {Mint("Brussels")},
            {"Brussels", "Antwerp", "Liege", "Ghent", "Bruges"},
            Joined({Period("Franc", 1832, 2001, {1, 5, 10, 20, 50}, {100, 500, 1000, 5000},
                           {1, 2, 5, 10}),
                    Subunit("Centime", 1832, 2001, {1, 2, 5, 10, 20, 25, 50}, {}, {5, 10, 25, 50})},
                   Euro(1999))),
        Profile(
            "Switzerland", "German", {"3"}, {Mint("Bern")},
            {"Zurich", "Bern", "Geneva", "Basel", "Lucerne"},
            {Period("Franc", 1850, kNow, {0.5f, 1, 2, 5}, {10, 20, 50, 100, 200, 1000},
                    {1, 2, 3, 5}),
             Subunit("Centime", 1850, kNow, {1, 2, 5, 10, 20}, {}, {5, 10, 20, 30, 40, 50, 85})}),
        Profile(
            "Germany", "German", {"3"},
            {Mint("Berlin"), Mint("Munich"), Mint("Stuttgart"), Mint("Karlsruhe"), Mint("Hamburg")},
            {"Berlin", "Munich", "Hamburg", "Leipzig", "Cologne", "Frankfurt"},
            Joined({WithRegions(
                        Period("Mark", 1873, 1923, {1, 2, 3, 5}, {20, 50, 100, 1000, 10000, 100000},
                               {1, 2, 3, 5}, "Reichsbank"),
                        Latin({"Bavaria", "Prussia", "Saxony", "Wurttemberg", "Baden", "Hamburg"})),
                    Subunit("Pfennig", 1873, 1923, {1, 2, 5, 10, 25, 50}, {},
                            {2, 3, 5, 10, 20, 25, 40, 50, 80}),
                    Period("Reichsmark", 1924, 1932, {1, 2, 3, 5}, {5, 10, 20, 50, 100, 1000},
                           {1, 2, 3, 5}, "Reichsbank"),
                    Subunit("Reichspfennig", 1924, 1932, {1, 2, 4, 5, 10, 50}, {},
                            {3, 5, 8, 10, 15, 25, 50}),
                    Period("Mark", 1991, 2001, {1, 2, 5}, {5, 10, 20, 50, 100, 200, 500, 1000},
                           {1, 2, 3}),
                    Subunit("Pfennig", 1991, 2001, {1, 2, 5, 10, 50}, {}, {10, 50, 80, 100, 110})},
                   Euro(2002))),
        Profile("Nazi Germany", "German", {"3"},
                {Mint("Berlin"), Mint("Munich"), Mint("Stuttgart"), Mint("Karlsruhe"),
                 Mint("Hamburg"), Mint("Vienna", 1938)},
                {"Berlin", "Munich", "Hamburg", "Leipzig", "Cologne"},
                {Period("Reichsmark", 1933, 1945, {1, 2, 5}, {5, 10, 20, 50, 100, 1000},
                        {1, 2, 3, 5}, "Reichsbank"),
                 Subunit("Reichspfennig", 1933, 1945, {1, 2, 5, 10, 50}, {},
                         {1, 3, 4, 5, 6, 8, 10, 12, 15, 25, 40})}),
        Profile("Federal Republic of Germany", "German", {"3"},
                {Mint("Munich"), Mint("Stuttgart"), Mint("Karlsruhe"), Mint("Hamburg")},
                {"Bonn", "Munich", "Hamburg", "Cologne", "Frankfurt"},
                {Period("Mark", 1948, 1990, {1, 2, 5, 10}, {5, 10, 20, 50, 100, 500, 1000},
                        {1, 2, 3, 5}, "Deutsche Bundesbank"),
                 Subunit("Pfennig", 1948, 1990, {1, 2, 5, 10, 50}, {},
                         {5, 10, 20, 30, 40, 50, 60, 80, 100})}),
        Profile(
            "East Germany", "German", {"3"}, {Mint("Berlin")},
            {"Berlin", "Leipzig", "Dresden", "Rostock"},
            {Period("Mark", 1949, 1990, {1, 2, 5, 10, 20}, {5, 10, 20, 50, 100}, {1, 2, 3},
                    "Staatsbank der DDR"),
             Subunit("Pfennig", 1949, 1990, {1, 5, 10, 20, 50}, {}, {5, 10, 20, 25, 35, 50, 70})}),
        Profile("Austria-Hungary", "German", {"3"}, {Mint("Vienna"), Mint("Kremnica")},
                {"Vienna", "Budapest", "Prague", "Trieste"},
                {Period("Krone", 1892, 1918, {1, 2, 5, 10, 20, 100}, {10, 20, 50, 100, 1000},
                        {1, 2, 5, 10}, "Austro-Hungarian Bank")}),
        Profile("Austria", "German", {"3"}, {Mint("Vienna")},
                {"Vienna", "Graz", "Salzburg", "Innsbruck", "Linz"},
                Joined({Period("Schilling", 1925, 1938, {0.5f, 1, 2, 5}, {5, 10, 20, 50, 100},
                               {1, 2, 5, 10}),
                        Subunit("Groschen", 1925, 1938, {1, 2, 5, 10}, {}, {1, 2, 5, 10, 24, 64}),
                        Period("Schilling", 1945, 2001, {1, 5, 10, 20},
                               {20, 50, 100, 500, 1000, 5000}, {1, 2, 5, 10, 20}),
                        Subunit("Groschen", 1945, 2001, {1, 2, 5, 10, 50}, {}, {10, 20, 50, 80})},
                       Euro(2002))),
        Profile("Italy", "Italian", {"88"},
                {Mint("Rome"), Mint("Milan", 0, 1892), Mint("Turin", 0, 1870)},
                {"Rome", "Milan", "Florence", "Naples", "Turin", "Venice"},
                Joined({Period("Lira", 1861, 2001, {1, 2, 5, 10, 20, 50, 100, 200, 500, 1000},
                               {1000, 2000, 5000, 10000, 50000, 100000},
                               {1, 5, 10, 25, 50, 100, 200, 500, 750})},
                       Euro(2002))),
        Profile("Spain", "Spanish", {"84"}, {Mint("Madrid")},
                {"Madrid", "Barcelona", "Seville", "Valencia", "Bilbao"},
                Joined({Period("Peseta", 1869, 2001, {1, 2, 5, 10, 25, 50, 100, 200, 500},
                               {100, 200, 500, 1000, 2000, 5000, 10000}, {1, 2, 5, 10, 20, 50})},
                       Euro(1999))),
        Profile(
            "Portugal", "Portuguese", {"972"}, {Mint("Lisbon")},
            {"Lisbon", "Porto", "Coimbra", "Braga"},
            Joined({Period("Escudo", 1911, 2001, {1, 2.5f, 5, 10, 20, 25, 50, 100, 200},
                           {20, 50, 100, 500, 1000, 5000, 10000}, {1, 2, 5, 10}),
                    Subunit("Centavo", 1911, 2001, {1, 2, 5, 10, 20, 50}, {}, {5, 10, 15, 25, 50})},
                   Euro(2002))),
        Profile("Netherlands", "Dutch", {"90"}, {Mint("Utrecht")},
                {"Amsterdam", "Rotterdam", "The Hague", "Utrecht"},
                Joined({Period("Gulden", 1817, 2001, {1, 2.5f, 5, 10}, {10, 25, 50, 100, 250, 1000},
                               {1, 2.5f, 5, 10}),
                        Subunit("Cent", 1817, 2001, {0.5f, 1, 2.5f, 5, 10, 25}, {},
                                {5, 10, 15, 25, 50, 70, 80})},
                       Euro(1999))),
        Profile("Sweden", "Swedish", {"91"}, {Mint("Stockholm", 0, 1973), Mint("Eskilstuna", 1974)},
                {"Stockholm", "Gothenburg", "Malmo", "Uppsala"},
                {Period("Krona", 1873, kNow, {1, 2, 5, 10}, {5, 10, 20, 50, 100, 500, 1000},
                        {1, 2, 5, 10})}),
        Profile("Norway", "Norwegian", {"82"}, {Mint("Kongsberg")},
                {"Oslo", "Bergen", "Trondheim", "Stavanger"},
                {Period("Krone", 1875, kNow, {1, 5, 10, 20}, {5, 10, 50, 100, 200, 500, 1000},
                        {1, 2, 5, 10})}),
        Profile("Denmark", "Danish", {"87"}, {Mint("Copenhagen", 0, 2016)},
                {"Copenhagen", "Aarhus", "Odense", "Aalborg"},
                {Period("Krone", 1875, kNow, {1, 2, 5, 10, 20}, {5, 10, 20, 50, 100, 500, 1000},
                        {1, 2, 5, 10})}),
        Profile("Finland", "Finnish", {"951", "952"},
                {Mint("Helsinki", 0, 1992), Mint("Vantaa", 1993)},
                {"Helsinki", "Turku", "Tampere", "Oulu"},
                Joined({Period("Markkaa", 1860, 2001, {1, 5, 10}, {5, 10, 50, 100, 500, 1000},
                               {1, 2, 5, 10})},
                       Euro(1999))),
        Profile("Poland", "Polish", {"83"}, {Mint("Warsaw")},
                {"Warsaw", "Krakow", "Gdansk", "Poznan", "Wroclaw"},
                {Period("Zloty", 1924, 1939, {1, 2, 5, 10}, {2, 5, 10, 20, 50, 100}, {1, 2, 3},
                        "Bank Polski"),
                 Period("Zloty", 1945, kNow, {1, 2, 5, 10, 20}, {10, 20, 50, 100, 200, 500},
                        {1, 2, 5, 10})}),
        Profile("Czechoslovakia", "Czech", {"80"}, {Mint("Kremnica")},
                {"Prague", "Brno", "Bratislava", "Ostrava"},
                {Period("Koruna", 1919, 1992, {1, 2, 5, 10, 20, 50}, {10, 20, 50, 100, 500, 1000},
                        {1, 2, 3, 5}, "State Bank of Czechoslovakia")}),
        Profile("Czech Republic", "Czech", {"80"}, {Mint("Jablonec nad Nisou")},
                {"Prague", "Brno", "Ostrava", "Plzen"},
                {Period("Koruna", 1993, kNow, {1, 2, 5, 10, 20, 50},
                        {100, 200, 500, 1000, 2000, 5000}, {5, 8, 10, 20})}),
        Profile("Hungary", "Hungarian", {"963"}, {Mint("Budapest")},
                {"Budapest", "Debrecen", "Szeged", "Pecs"},
                {Period("Forint", 1946, kNow, {1, 2, 5, 10, 20, 50, 100, 200},
                        {10, 20, 50, 100, 500, 1000, 5000, 10000, 20000}, {1, 2, 3, 5, 10})}),
        Profile("Greece", "Greek", {"960"}, {Mint("Athens", 1973)},
                {"Athens", "Thessaloniki", "Patras"},
                Joined({Period("Drachma", 1832, 2001, {1, 2, 5, 10, 20, 50, 100},
                               {50, 100, 500, 1000, 5000, 10000}, {1, 2, 5, 10})},
                       Euro(2002))),
        Profile("Russian Empire", "Russian", {"5"},
                {Mint("Saint Petersburg", 1724), Mint("Moscow", 0, 1810),
                 Mint("Ekaterinburg", 1726, 1876)},
                {"Saint Petersburg", "Moscow", "Kiev", "Odessa", "Riga"},
                {Period("Ruble", 1704, 1917, {1}, {1, 3, 5, 10, 25, 100, 500}, {},
                        "State Bank of the Russian Empire"),
                 WithRegions(Subunit("Kopek", 1704, 1917, {1, 2, 3, 5, 10, 15, 20, 50}, {},
                                     {1, 2, 3, 4, 5, 7, 10, 14, 20, 35, 70}),
                             Latin({"Siberia"}))}),
        Profile("U.S.S.R.", "Russian", {"5"}, {Mint("Leningrad"), Mint("Moscow", 1942)},
                {"Moscow", "Leningrad", "Kiev", "Minsk", "Tbilisi"},
                {Period("Ruble", 1922, 1991, {1}, {1, 3, 5, 10, 25, 50, 100}, {},
                        "State Bank of the USSR"),
                 Subunit("Kopek", 1922, 1991, {1, 2, 3, 5, 10, 15, 20, 50}, {},
                         {1, 2, 3, 4, 5, 6, 10, 20, 40})}),
        Profile("Russian Federation", "Russian", {"5"}, {Mint("Moscow"), Mint("Saint Petersburg")},
                {"Moscow", "Saint Petersburg", "Kazan", "Novosibirsk"},
                {Period("Ruble", 1992, kNow, {1, 2, 5, 10}, {10, 50, 100, 500, 1000, 5000},
                        {10, 15, 20, 25, 50}),
                 Subunit("Kopek", 1997, kNow, {1, 5, 10, 50}, {}, {})}),
        Profile("Japan", "Japanese", {"4"},
                {Mint("Osaka"), Mint("Tokyo", 1929), Mint("Hiroshima", 1945)},
                {"Tokyo", "Osaka", "Kyoto", "Nagoya", "Sapporo"},
                {Period("Yen", 1870, kNow, {1, 5, 10, 50, 100, 500}, {1000, 2000, 5000, 10000},
                        {1, 2, 5, 10, 20, 50, 80, 100})}),
        WithPolymerNotes(Profile("Mexico", "Spanish", {"968", "970", "607"}, {Mint("Mexico City")},
                                 {"Mexico City", "Guadalajara", "Puebla", "Monterrey"},
                                 {Period("Peso", 1863, kNow, {1, 2, 5, 10, 20, 50, 100},
                                         {10, 20, 50, 100, 200, 500, 1000}, {1, 2, 5, 10}),
                                  Subunit("Centavo", 1863, kNow, {1, 5, 10, 20, 25, 50}, {},
                                          {1, 2, 5, 10, 20, 40, 50})}),
                         2002),
        Profile(
            "Argentina", "Spanish", {"950", "987"}, {Mint("Buenos Aires")},
            {"Buenos Aires", "Cordoba", "Rosario", "Mendoza"},
            {Period("Peso", 1881, 1984, {1, 5, 10, 50, 100}, {1, 5, 10, 50, 100, 500, 1000},
                    {1, 5, 10, 20}),
             Period("Austral", 1985, 1991, {1, 5, 10}, {1, 5, 10, 50, 100, 500, 1000, 10000}, {}),
             Period("Peso", 1992, kNow, {1, 2, 5, 10}, {2, 5, 10, 20, 50, 100, 1000}, {1, 2, 5})}),
        Profile("Brazil", "Portuguese", {"85"}, {Mint("Rio de Janeiro")},
                {"Rio de Janeiro", "Sao Paulo", "Salvador", "Recife"},
                {Period("Cruzeiro", 1942, 1986, {1, 2, 5, 10, 20, 50, 100},
                        {1, 5, 10, 50, 100, 500, 1000, 5000, 10000}, {1, 2, 5, 10, 20}),
                 Period("Cruzado", 1986, 1989, {1, 5, 10}, {10, 50, 100, 500, 1000, 5000, 10000},
                        {1, 2, 5, 10}),
                 Period("Real", 1994, kNow, {1}, {2, 5, 10, 20, 50, 100, 200}, {1, 2, 3}),
                 Subunit("Centavo", 1994, kNow, {1, 5, 10, 25, 50}, {}, {5, 10, 20, 50})}),
    };
}

// Names and origins as the built-in currency table gives them.
constexpr SBuiltinCurrency kCurrenciesBeyondBuiltin[] = {
    {"Groschen", "From the Latin denarius grossus: thick penny"},
    {"Kopek", "Russian kopyo: spear, after the rider with a spear on the first coins"},
    {"Penny", "Old English penig"},
    {"Pfennig", "German form of penny"},
    {"Reichsmark", "German: mark of the Reich"},
    {"Reichspfennig", "German: pfennig of the Reich"},
    {"Schilling", "German form of shilling"},
};

} // namespace

// Gives a view of the table, not a copy. The view stays valid after the call because the vector is
// static and const, so its elements neither move nor change while the program runs.
std::span<const SCountryProfile> CountryProfiles() {
    // The first call builds the table and later ones reuse it. The language makes this
    // initialisation happen once even when threads call at the same time.
    static const std::vector<SCountryProfile> profiles = MakeProfiles();
    return profiles;
}

// Gives names and origins for seven currencies, each of which some profile above uses. A name must
// be spelled as in those rows, for example Pfennig, if the two are to be matched by name.
std::span<const SBuiltinCurrency> CurrenciesBeyondBuiltin() {
    // The array is a constant with static lifetime, so the view outlives the call and nothing is
    // built at run time.
    return kCurrenciesBeyondBuiltin;
}
