/*
 * Generates collections from fixed seeds and checks that they are believable: currencies,
 * nominals, mints, languages and years have to fit the country of the item. Generated runs
 * GenerateCollection on an empty document, and the helpers look up the built-in tables and country
 * profiles that the items are held against. Some tests instead use facts written out here, so that
 * an error in the tables themselves can show, and others check the tables without generating
 * anything. The item tests rely on each country having both a built-in row and a profile.
 */
#include "CliFixture.h"

#include "cli/CollectionGenerator.h"
#include "cli/CountryProfiles.h"
#include "cli/ItemOrigins.h"
#include "cli/LanguageProfiles.h"
#include "core/Banknote.h"
#include "core/Book.h"
#include "core/Coin.h"
#include "core/Country.h"
#include "core/Currency.h"
#include "core/KindNames.h"
#include "core/Poster.h"
#include "core/Stamp.h"

#include <algorithm>
#include <functional>
#include <optional>

namespace {

// The loops run over this list alone, so a new kind is tested only after it has been added here.
constexpr CollectibleKind kKinds[] = {CollectibleKind::Coin, CollectibleKind::Banknote,
                                      CollectibleKind::Poster, CollectibleKind::Stamp,
                                      CollectibleKind::Book};
// Fixed seeds let a failure be repeated; Trace puts kind and seed into the failure message.
constexpr std::uint32_t kSeeds[] = {1, 7, 2024};
constexpr int kItems = 300;

// The document owns its items, so the caller has to keep the returned pointer for as long as it
// uses references obtained from At().
std::unique_ptr<CColDoc> Generated(CollectibleKind kind, std::uint32_t seed, int items = kItems) {
    auto doc = std::make_unique<CColDoc>();
    SGenerateSpec spec;
    spec.kind = kind;
    spec.items = items;
    spec.seed = seed;
    GenerateCollection(*doc, spec);
    return doc;
}

std::string Trace(CollectibleKind kind, std::uint32_t seed) {
    return KindKey(static_cast<int>(kind)).toStdString() + " seed " + std::to_string(seed);
}

// Returns a copy of the row, or nothing for a name the table lacks. The comparison is exact, case
// included.
std::optional<SBuiltinCountry> BuiltinCountry(const QString& name) {
    for (const SBuiltinCountry& row : BuiltinCountries())
        if (name == QString::fromUtf8(row.name))
            return row;
    return std::nullopt;
}

bool IsBuiltinCurrency(const QString& name) {
    return std::ranges::any_of(BuiltinCurrencies(), [&](const SBuiltinCurrency& row) {
        return name == QString::fromUtf8(row.name);
    });
}

// The counterpart of IsBuiltinCurrency for the currencies the generator adds. The two tables must
// not overlap, which the last test checks.
bool IsCurrencyBeyondBuiltin(const QString& name) {
    return std::ranges::any_of(CurrenciesBeyondBuiltin(), [&](const SBuiltinCurrency& row) {
        return name == QString::fromUtf8(row.name);
    });
}

// Returns null for a country without a profile. The pointer leads into the data that
// CountryProfiles() hands out, so it is valid only as long as that data is.
const SCountryProfile* ProfileOf(const QString& country) {
    for (const SCountryProfile& profile : CountryProfiles())
        if (profile.country == country)
            return &profile;
    return nullptr;
}

// Whether the year lies within the years the built-in table gives the country.
bool WithinExistence(const SBuiltinCountry& row, int year) {
    // Both ends are inclusive, and an end marked as not given is open. With a first year of 1949
    // and no last year, 1949 and 2000 are accepted and 1948 is not.
    return (row.firstYear == CCountry::kYearNotGiven || year >= row.firstYear) &&
           (row.lastYear == CCountry::kYearNotGiven || year <= row.lastYear);
}

// A period of the country in the item's currency that takes in its year and issued its
// nominal in its kind.
bool FitsACurrencyPeriod(const SCountryProfile& profile, const CCollectible& item) {
    const CItemYear& year = item.Year();
    // Currency, year and nominal must all match within the same period. If a currency had the
    // periods 1950 to 1969 and 1970 to 2001, an item of 1960 with a nominal found only in the
    // second would fail. An unknown year drops the year condition alone. The result of NominalOf
    // is dereferenced unchecked, so this may be called only for kinds that have a nominal.
    return std::ranges::any_of(profile.currencies, [&](const SCurrencyPeriod& period) {
        const auto& nominals = NominalsOf(item.Kind(), period);
        return period.currency == item.GetCurrency() &&
               (!year.IsKnown() ||
                (year.GetYear() >= period.firstYear && year.GetYear() <= period.lastYear)) &&
               std::ranges::find(nominals, *NominalOf(item)) != nominals.end();
    });
}

// The two searches may be satisfied by different periods, so a gap between periods counts as
// inside. With periods 1900 to 1920 and 1930 to 1950, the year 1925 passes and 1899 does not. That
// is enough for books and posters, which name no currency.
bool WithinCurrencySpan(const SCountryProfile& profile, int year) {
    return std::ranges::any_of(
               profile.currencies,
               [&](const SCurrencyPeriod& period) { return year >= period.firstYear; }) &&
           std::ranges::any_of(profile.currencies, [&](const SCurrencyPeriod& period) {
               return year <= period.lastYear;
           });
}

// What the kinds' own fields must show of the item's country.
void ExpectKindFieldsFitTheCountry(const CCollectible& item, const SCountryProfile& profile) {
    // The casts below are unchecked and rely on Kind() agreeing with the actual class of the item.
    switch (item.Kind()) {
    case CollectibleKind::Coin: {
        const QString& mint = static_cast<const CCoin&>(item).GetMint();
        const CItemYear& year = item.Year();
        // A coin may lack a mint. If it names one, the mint must belong to the country and have
        // been at work in the year of the coin; for an undated coin the name suffices.
        EXPECT_TRUE(mint.isEmpty() ||
                    std::ranges::any_of(profile.mints,
                                        [&](const SMint& m) {
                                            return m.name == mint &&
                                                   (!year.IsKnown() ||
                                                    (m.firstYear <= year.GetYear() &&
                                                     year.GetYear() <= m.lastYear));
                                        }))
            << mint.toStdString();
        break;
    }
    case CollectibleKind::Banknote:
        // For banknotes the mint field carries the issuer, which must be given.
        EXPECT_FALSE(static_cast<const CBanknote&>(item).GetMint().isEmpty())
            << "no issuer for " << profile.country.toStdString();
        break;
    case CollectibleKind::Poster:
    case CollectibleKind::Book: {
        const auto& printed = static_cast<const CPrintedItem&>(item);
        EXPECT_EQ(printed.GetLanguage(), profile.language);
        EXPECT_FALSE(printed.GetAuthor().isEmpty());
        break;
    }
    // Nothing further to check here: the nominal and currency of a stamp are covered by
    // FitsACurrencyPeriod.
    case CollectibleKind::Stamp:
        break;
    }
}

} // namespace

using CollectionGeneratorTest = CliFixture;

TEST_F(CollectionGeneratorTest, EveryItemFitsItsCountryCurrencyAndYears) {
    for (const CollectibleKind kind : kKinds) {
        for (const std::uint32_t seed : kSeeds) {
            SCOPED_TRACE(Trace(kind, seed));
            const auto doc = Generated(kind, seed);
            // Fatal because the loop below fetches exactly this many items by index.
            ASSERT_EQ(doc->Items().Count(), kItems);
            for (int i = 0; i < kItems; ++i) {
                const CCollectible& item = *doc->Items().At(i);
                const QString& country = item.GetCountry();
                SCOPED_TRACE(country.toStdString() + ", " + item.GetCurrency().toStdString() +
                             ", " + std::to_string(item.Year().GetYear()));
                // Names used by an item must also be entries in the lists of the same document, or
                // the item would refer to nothing.
                EXPECT_TRUE(doc->FindCountry(country));
                EXPECT_TRUE(doc->FindQualityLevel(item.GetQuality()))
                    << item.GetQuality().toStdString();
                const std::optional<SBuiltinCountry> row = BuiltinCountry(country);
                const SCountryProfile* profile = ProfileOf(country);
                // Both are dereferenced further down, so a country missing from either table ends
                // the test here.
                ASSERT_TRUE(row && profile);
                const CItemYear& year = item.Year();
                if (year.IsKnown()) {
                    EXPECT_TRUE(WithinExistence(*row, year.GetYear()));
                    EXPECT_LE(year.GetYear(), kLatestGeneratedYear);
                }
                if (KindHasCurrencies(kind)) {
                    EXPECT_TRUE(doc->FindCurrency(item.GetCurrency()));
                    EXPECT_TRUE(FitsACurrencyPeriod(*profile, item)) << *NominalOf(item);
                } else {
                    // What a new item holds: these kinds name no currency.
                    EXPECT_EQ(item.GetCurrency(), CBook().GetCurrency());
                    EXPECT_TRUE(!year.IsKnown() || WithinCurrencySpan(*profile, year.GetYear()));
                }
                ExpectKindFieldsFitTheCountry(item, *profile);
            }
        }
    }
}

// Facts a collector knows, held against the generated money and stamps rather than
// against the profiles they were drawn from.
TEST_F(CollectionGeneratorTest, MoneyKeepsToHistory) {
    // A fact as a predicate that is true when it holds or does not concern the item. The year is
    // empty for undated items, which facts about years let pass.
    struct SFact {
        const char* what;
        std::function<bool(const CCollectible&, std::optional<int> year)> holds;
    };
    // These helpers return lambdas that outlive the call, so they capture by value. The country,
    // currency and material names are kept as bare pointers, which is fine for the string literals
    // passed in below.
    const auto countryPays = [](const char* country, QStringList currencies) {
        return [=](const CCollectible& item, std::optional<int>) {
            return item.GetCountry() != QLatin1String(country) ||
                   currencies.contains(item.GetCurrency());
        };
    };
    // Both years are inclusive: a schilling dated 2001 passes, one dated 2002 fails.
    const auto currencyYears = [](const char* currency, int first, int last) {
        return [=](const CCollectible& item, std::optional<int> year) {
            return item.GetCurrency() != QLatin1String(currency) || !year ||
                   (*year >= first && *year <= last);
        };
    };
    const auto materialFrom = [](const char* material, int first) {
        return [=](const CCollectible& item, std::optional<int> year) {
            // The cast gives null for an item that is not a CMoneyItem, and such an item passes,
            // since it has no material to judge.
            const auto* money = dynamic_cast<const CMoneyItem*>(&item);
            return !money || money->GetMaterial() != QLatin1String(material) || !year ||
                   *year >= first;
        };
    };
    const SFact facts[] = {
        {"the U.S.A. pay in dollars and cents", countryPays("U.S.A.", {"Dollar", "Cent"})},
        {"the U.S.S.R. paid in rubles and kopeks", countryPays("U.S.S.R.", {"Ruble", "Kopek"})},
        {"Japan pays in yen", countryPays("Japan", {"Yen"})},
        {"Britain pays in pounds, shillings and pence",
         countryPays("United Kingdom", {"Pound", "Shilling", "Penny"})},
        {"the euro is dated from 1999 on", currencyYears("Euro", 1999, kLatestGeneratedYear)},
        {"the reichsmark ran from 1924 to 1945", currencyYears("Reichsmark", 1924, 1945)},
        {"the schilling ended with the euro", currencyYears("Schilling", 1925, 2001)},
        {"no bimetallic coin before 1990", materialFrom("Bimetallic", 1990)},
        {"no polymer note before 1988", materialFrom("Polymer", 1988)},
    };
    for (const CollectibleKind kind :
         {CollectibleKind::Coin, CollectibleKind::Banknote, CollectibleKind::Stamp}) {
        for (const std::uint32_t seed : kSeeds) {
            SCOPED_TRACE(Trace(kind, seed));
            const auto doc = Generated(kind, seed);
            for (int i = 0; i < doc->Items().Count(); ++i) {
                const CCollectible& item = *doc->Items().At(i);
                const CItemYear& year = item.Year();
                // GetYear() is used as a date only when the year is known, so that a placeholder
                // is not measured against the limits.
                const std::optional<int> known =
                    year.IsKnown() ? std::optional<int>(year.GetYear()) : std::nullopt;
                for (const SFact& fact : facts)
                    EXPECT_TRUE(fact.holds(item, known))
                        << fact.what << ": " << item.GetCountry().toStdString() << ", "
                        << item.GetCurrency().toStdString() << ", " << year.GetYear();
            }
        }
    }
}

TEST_F(CollectionGeneratorTest, BooksCarryValidIsbnsOfTheirCountryFromTheYearIsbnsBegan) {
    for (const std::uint32_t seed : kSeeds) {
        SCOPED_TRACE(seed);
        const auto doc = Generated(CollectibleKind::Book, seed);
        int withIsbn = 0;
        for (int i = 0; i < doc->Items().Count(); ++i) {
            const auto& book = static_cast<const CBook&>(*doc->Items().At(i));
            const QString& isbn = book.GetIsbn();
            // Books without an ISBN are allowed; the count after the loop keeps this skip from
            // hiding a generator that writes hardly any.
            if (isbn.isEmpty())
                continue;
            ++withIsbn;
            EXPECT_TRUE(IsbnChecks(isbn)) << isbn.toStdString();
            const QStringList parts = isbn.split(u'-');
            // Prefix, group, publisher, title and check digit, as in 978-3-16-148410-0. The check
            // is fatal because parts[1] is read below.
            ASSERT_EQ(parts.size(), 5) << isbn.toStdString();
            EXPECT_EQ(parts[0], "978");
            EXPECT_TRUE(ProfileOf(book.GetCountry())->isbnGroups.contains(parts[1]))
                << isbn.toStdString() << " from " << book.GetCountry().toStdString();
            EXPECT_TRUE(!book.Year().IsKnown() || book.Year().GetYear() >= 1970)
                << isbn.toStdString() << " in " << book.Year().GetYear();
        }
        // With 300 books this asks for more than 60 with an ISBN for each seed, not on average.
        EXPECT_GT(withIsbn, kItems / 5);
    }
}

TEST_F(CollectionGeneratorTest, GradesLeanToTheMiddleOfTheKindsScale) {
    for (const CollectibleKind kind : kKinds) {
        SCOPED_TRACE(Trace(kind, 1));
        const auto scale = BuiltinQualityScale(kind);
        // Counts are compared here, so a larger sample of 2000 is drawn to keep chance from
        // blurring the proportions.
        const auto doc = Generated(kind, 1, 2000);
        std::vector<int> counts(scale.size());
        for (int i = 0; i < doc->Items().Count(); ++i) {
            const QString& quality = doc->Items().At(i)->GetQuality();
            const auto level = std::ranges::find_if(scale, [&](const SBuiltinQuality& row) {
                return quality == QString::fromUtf8(row.name);
            });
            // Without a match the position computed below would be one past the end of the counts.
            ASSERT_NE(level, scale.end()) << quality.toStdString();
            ++counts[static_cast<std::size_t>(level - scale.begin())];
        }
        // The last level is "N/A"; the graded ones come before it.
        const std::size_t graded = scale.size() - 1;
        // For a scale of eight levels, graded is 7, so the middle is level 3 and the outermost
        // graded levels are 0 and 6. The middle one must occur more than twice as often as either
        // of them.
        const int middle = counts[graded / 2];
        EXPECT_GT(middle, 2 * counts.front());
        EXPECT_GT(middle, 2 * counts[graded - 1]);
        EXPECT_GT(counts.back(), 0);
        // Items without a grade must occur but stay rare: fewer than 200 of the 2000.
        EXPECT_LT(counts.back(), doc->Items().Count() / 10);
    }
}

TEST_F(CollectionGeneratorTest, ProfilesNameBuiltinEntriesWithinTheirYears) {
    for (const SCountryProfile& profile : CountryProfiles()) {
        SCOPED_TRACE(profile.country.toStdString());
        const std::optional<SBuiltinCountry> row = BuiltinCountry(profile.country);
        ASSERT_TRUE(row);
        EXPECT_FALSE(profile.mints.empty());
        EXPECT_FALSE(profile.cities.isEmpty());
        EXPECT_FALSE(profile.isbnGroups.isEmpty());
        EXPECT_FALSE(profile.currencies.empty());
        const SLanguageProfile& language = LanguageProfileOf(profile.language);
        // LanguageProfileOf returns a reference and cannot report a missing language by null, so
        // the name is compared to make sure the right profile came back.
        EXPECT_EQ(language.language, profile.language);
        for (const SCurrencyPeriod& period : profile.currencies) {
            SCOPED_TRACE(period.currency.toStdString());
            EXPECT_TRUE(IsBuiltinCurrency(period.currency) ||
                        IsCurrencyBeyondBuiltin(period.currency));
            EXPECT_LE(period.firstYear, period.lastYear);
            EXPECT_LE(period.lastYear, kLatestGeneratedYear);
            EXPECT_TRUE(WithinExistence(*row, period.firstYear));
            EXPECT_TRUE(WithinExistence(*row, period.lastYear));
            // A period must have nominals for at least one of the three kinds; otherwise no item
            // could be drawn from it.
            EXPECT_FALSE(period.coins.empty() && period.banknotes.empty() && period.stamps.empty());
            // Fails only when a period has banknotes while neither the period nor the built-in row
            // of the country names an issuer. Generated banknotes are required to show one, so one
            // of the two must be filled.
            EXPECT_FALSE(!period.banknotes.empty() && period.issuer.isEmpty() &&
                         QString::fromUtf8(row->bankName).isEmpty())
                << "banknotes without an issuer";
        }
    }
}

TEST_F(CollectionGeneratorTest, LanguageProfilesPairWomensFamilyNames) {
    for (const SCountryProfile& country : CountryProfiles()) {
        const SLanguageProfile& language = LanguageProfileOf(country.language);
        SCOPED_TRACE(language.language.toStdString());
        EXPECT_FALSE(language.womensNames.isEmpty());
        EXPECT_FALSE(language.mensNames.isEmpty());
        EXPECT_FALSE(language.publishers.isEmpty());
        EXPECT_FALSE(language.printers.isEmpty());
        // An empty list is allowed. Otherwise both lists need the same length, so that each family
        // name has a counterpart at the same position.
        EXPECT_TRUE(language.womensFamilyNames.isEmpty() ||
                    language.womensFamilyNames.size() == language.familyNames.size());
    }
}

TEST_F(CollectionGeneratorTest, AddedCurrenciesAreListedOnceAmongTheBuiltinOnesSorted) {
    for (const CollectibleKind kind : kKinds) {
        SCOPED_TRACE(Trace(kind, 1));
        // One item is enough, as only the currency list of the document is examined.
        const auto doc = Generated(kind, 1, 1);
        const CEntryList& currencies = doc->Currencies();
        // Kinds without currencies must not receive the added ones either.
        if (!KindHasCurrencies(kind)) {
            EXPECT_TRUE(currencies.IsEmpty());
            continue;
        }
        // The exact total, together with the check below that no added name is built in, rules out
        // a currency entered from both tables.
        EXPECT_EQ(currencies.Count(),
                  static_cast<int>(BuiltinCurrencies().size() + CurrenciesBeyondBuiltin().size()));
        for (const SBuiltinCurrency& row : CurrenciesBeyondBuiltin()) {
            const QString name = QString::fromUtf8(row.name);
            EXPECT_FALSE(IsBuiltinCurrency(name)) << row.name;
            // The cast leaves a null result null, so the fatal check after it still catches a name
            // that is not in the list.
            const auto* currency = static_cast<const CCurrency*>(currencies.FindByName(name));
            ASSERT_TRUE(currency) << row.name;
            EXPECT_EQ(currency->GetNameOrigin(), QString::fromUtf8(row.nameOrigin));
            // Added entries carry the same creation time as the first entry of the list and so do
            // not stand out from the built-in ones.
            EXPECT_EQ(currency->GetCreated(), currencies.At(0)->GetCreated());
        }
        // Comparing neighbours is enough to prove the whole list sorted. QString::compare goes by
        // character code, not by the rules of a language, and upper case counts as different from
        // lower case.
        for (int i = 1; i < currencies.Count(); ++i)
            EXPECT_LE(currencies.At(i - 1)->GetTitle().compare(currencies.At(i)->GetTitle()), 0);
    }
}
