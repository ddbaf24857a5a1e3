/*
 * Times the statistics of a coin collection: the summary lines, the grouped rows of thirteen views
 * and the histogram data of two. Coins() builds the collection once, on its first call, with
 * CCoinMaker drawing values from the same title lists that fill the collection's own lists. It
 * also installs the continent lookup. The benchmarks share that collection and fetch it before
 * their loops, which keeps the building out of the time. They are registered at run time, so
 * main() has to do that before it hands over to bench::Main().
 */
#include "BenchFixtures.h"

#include "browse/Statistics.h"
#include "core/Collection.h"

#include <QDateTime>
#include <QHash>

#include <random>
#include <utility>

namespace {

constexpr int kItems = 100000;
const char* const kContinents[] = {"Africa",        "Asia",          "Europe",
                                   "North America", "South America", "Oceania"};

// The list must not be empty. With 120 texts, a draw of 0.5 is squared to 0.25 and picks index 30,
// so half of the draws land in the first quarter of the list.
QString Pick(std::mt19937& random, const QStringList& texts) {
    // Squared uniform draws favour the first texts, as real collections do.
    std::uniform_real_distribution<double> unit(0, 1);
    const double u = unit(random);
    return texts[static_cast<qsizetype>(u * u * double(texts.size()))];
}

// Counts from 1, so 120 countries are Country 1 to Country 120.
QStringList Numbered(const char* pattern, int count) {
    QStringList texts;
    for (int i = 0; i < count; ++i)
        texts << QString::fromLatin1(pattern).arg(i + 1);
    return texts;
}

// The list creates the entry itself, so this one function serves lists of different entry types.
void AddEntries(CEntryList& list, const QStringList& titles) {
    for (const QString& title : titles) {
        auto entry = list.CreateElement();
        entry->SetTitle(title);
        list.Append(std::move(entry));
    }
}

// Stands in for the continents database: a table lookup per country.
void InstallContinents(const QStringList& countries) {
    // Keys are stored in lower case and looked up exactly as the resolver receives them; a text
    // without an entry gives an empty string. Continents are dealt out in turn, so Country 1 and
    // Country 7 both get Africa, and 120 countries make 20 for each continent. The resolver holds
    // its own copy of the table, so it stays usable after this function returns.
    QHash<QString, QString> table;
    for (qsizetype i = 0; i < countries.size(); ++i)
        table.insert(countries[i].toLower(), QString::fromLatin1(kContinents[i % 6]));
    CCollectible::SetContinentResolver(
        [table](const QString& country) { return table.value(country); });
}

// Fills coins with values drawn from the lists and ranges of a realistic collection.
class CCoinMaker {
public:
    // QTime() stands for midnight here, and the bounds are in local time, so the generated dates
    // depend on the time zone of the machine. Both bounds can be drawn.
    CCoinMaker(QStringList countries, QStringList currencies, QStringList qualities)
        : m_countries(std::move(countries)), m_currencies(std::move(currencies)),
          m_qualities(std::move(qualities)),
          m_income(QDateTime(QDate(1975, 1, 1), QTime()).toSecsSinceEpoch(),
                   QDateTime(QDate(2024, 12, 31), QTime()).toSecsSinceEpoch()) {}

    // The number i alone decides the index, the title, the spelling of the storage and which
    // region a coin may get; the rest comes from the seeded engine. Coins have to be made in the
    // same order to come out the same, because each one continues the sequence where the last
    // stopped.
    std::unique_ptr<CCoin> Make(int i) {
        auto coin = std::make_unique<CCoin>();
        coin->SetIndex(static_cast<std::uint32_t>(i + 1));
        coin->SetTitle(QStringLiteral("Coin %1").arg(i));
        coin->SetCountry(Pick(m_random, m_countries));
        coin->SetCurrency(Pick(m_random, m_currencies));
        coin->SetQuality(Pick(m_random, m_qualities));
        // Mixed case spellings of the same storage, as users type them.
        const QString storage = QStringLiteral("Album %1").arg(Percent() * 2);
        // Every seventh coin, starting with coin 0, has its storage in capitals, such as ALBUM 42
        // beside Album 42.
        coin->SetStorage(i % 7 ? storage : storage.toUpper());
        // The second draw happens only for the 40 in 100 coins that are not from the auction
        // house, so coins use up different numbers of draws.
        coin->SetDonator(Percent() < 60 ? QStringLiteral("Auction house")
                                        : QStringLiteral("Donator %1").arg(Percent()));
        coin->SetMint(QStringLiteral("Mint %1").arg(Percent() % 25));
        coin->SetMaterial(Percent() < 50 ? QStringLiteral("Silver") : QStringLiteral("Copper"));
        coin->SetRegion(Percent() < 80 ? QString() : QStringLiteral("Region %1").arg(i % 40));
        // Powers of two from 0.25 to 32: a draw of 13 gives 13 % 8 = 5, then 32 / 4 = 8.
        coin->SetNominal(float(1 << (Percent() % 8)) / 4);
        coin->SetInUse(Percent() < 30);
        coin->SetCoinType(static_cast<CoinType>(Percent() % 3));
        if (Percent() >= 5)
            coin->Year().SetYear(m_year(m_random));
        if (Percent() < 70)
            coin->Price().SetPrice(float(Percent()) + 0.25f);
        if (Percent() < 40)
            coin->Price().SetRealPrice(float(Percent()) * 1.5f);
        coin->SetIncomeDate(m_income(m_random));
        return coin;
    }

private:
    int Percent() { return m_percent(m_random); }

    QStringList m_countries;
    QStringList m_currencies;
    QStringList m_qualities;
    std::mt19937 m_random{7};
    std::uniform_int_distribution<int> m_percent{0, 99};
    std::uniform_int_distribution<int> m_year{1500, 2024};
    std::uniform_int_distribution<std::int64_t> m_income;
};

// 100,000 coins with a realistic spread of lists, years, prices and income dates.
const CCollection& Coins() {
    static const CCollection* const collection = [] {
        auto* coins = new CCollection;
        coins->SetKind(CollectibleKind::Coin);
        const QStringList countries = Numbered("Country %1", 120);
        const QStringList currencies = Numbered("Currency %1", 60);
        // Order matters, since Pick() favours the front: UNC goes to about 35 in 100 coins and
        // Poor to about 6.
        const QStringList qualities = {"UNC", "AU", "XF", "VF", "F", "VG", "G", "Poor"};
        AddEntries(coins->Countries(), countries);
        AddEntries(coins->Currencies(), currencies);
        AddEntries(coins->QualityLevels(), qualities);
        InstallContinents(countries);
        CCoinMaker maker(countries, currencies, qualities);
        for (int i = 0; i < kItems; ++i)
            coins->Items().Append(maker.Make(i));
        return coins;
    }();
    return *collection;
}

void BM_StatisticsLines(benchmark::State& state) {
    const CCollection& coins = Coins();
    for (auto _ : state)
        benchmark::DoNotOptimize(StatisticsLines(coins));
}

void BM_GroupRows(benchmark::State& state, ViewKind view) {
    const CCollection& coins = Coins();
    for (auto _ : state)
        benchmark::DoNotOptimize(GroupRows(coins, view));
    // Grouped once more after the loop just to count the rows, so this call is not in the time.
    state.counters["rows"] = static_cast<double>(GroupRows(coins, view).size());
}

void BM_HistogramData(benchmark::State& state, ViewKind view) {
    const CCollection& coins = Coins();
    for (auto _ : state)
        benchmark::DoNotOptimize(HistogramData(coins, view));
}

void RegisterBenchmarks() {
    benchmark::RegisterBenchmark("StatisticsLines", BM_StatisticsLines)
        ->Unit(benchmark::kMillisecond);
    const std::pair<const char*, ViewKind> groupings[] = {
        {"ByCountry", ViewKind::ByCountry},
        {"ByYear", ViewKind::ByYear},
        {"ByQuality", ViewKind::ByQuality},
        {"ByNominal", ViewKind::ByNominal},
        {"ByCurrencyName", ViewKind::ByCurrencyName},
        {"ByCentury", ViewKind::ByCentury},
        {"ByStorage", ViewKind::ByStorage},
        {"ByIncomeYear", ViewKind::ByIncomeYear},
        {"ByDonator", ViewKind::ByDonator},
        {"ByMaterial", ViewKind::ByMaterial},
        {"ByMint", ViewKind::ByMint},
        {"ByRegion", ViewKind::ByRegion},
        {"ByContinent", ViewKind::ByContinent},
    };
    for (const auto& [name, view] : groupings)
        benchmark::RegisterBenchmark((std::string("GroupRows/") + name).c_str(), BM_GroupRows, view)
            ->Unit(benchmark::kMillisecond);
    // The loop over pairs gives each run its own name, such as HistogramData/ByYear, and passes
    // the view on as an extra argument.
    for (const auto& [name, view] :
         {std::pair{"ByYear", ViewKind::ByYear}, std::pair{"ByIncomeYear", ViewKind::ByIncomeYear}})
        benchmark::RegisterBenchmark((std::string("HistogramData/") + name).c_str(),
                                     BM_HistogramData, view)
            ->Unit(benchmark::kMillisecond);
}

} // namespace

int main(int argc, char** argv) {
    RegisterBenchmarks();
    return bench::Main(argc, argv);
}
