/*
 * Times the list model alone, without a window, on a generated coin collection: switching views,
 * sorting by a column and running a filter. Coins() builds the collection on its first call and
 * hands the same const document to each benchmark, which puts a CListModel of its own over it. The
 * timed passes end in ReadVisibleCells(), so producing the first cells counts too. The data stays
 * in memory, so main() passes no setup step.
 */
#include "BenchFixtures.h"

#include "browse/ListModel.h"
#include "core/Coin.h"
#include "core/ColDoc.h"
#include "core/Contact.h"
#include "core/Country.h"
#include "core/Currency.h"
#include "core/QualityLevel.h"

#include <random>

namespace {

constexpr int kVisibleRows = 50;

// Titles count from 0, so 200 countries are Country 0 to Country 199; Coins() builds the texts of
// its coins with the same patterns.
template <class T> void AddEntries(CEntryList& list, const QString& pattern, int count) {
    for (int i = 0; i < count; ++i) {
        auto entry = std::make_unique<T>();
        entry->SetTitle(pattern.arg(i));
        list.Append(std::move(entry));
    }
}

// A coin collection with realistic spread: skewed countries, years, prices and
// income dates, some without year, some duplicates and commemoratives.
const CColDoc& Coins() {
    static const std::unique_ptr<CColDoc> doc = [] {
        auto made = std::make_unique<CColDoc>();
        made->SetKind(CollectibleKind::Coin);
        AddEntries<CCountry>(made->Countries(), QStringLiteral("Country %1"), 200);
        AddEntries<CCurrency>(made->Currencies(), QStringLiteral("Currency %1"), 80);
        AddEntries<CQualityLevel>(made->QualityLevels(), QStringLiteral("Grade %1"), 8);
        AddEntries<CContact>(made->Contacts(), QStringLiteral("Collector %1"), 30);
        // The fixed seed makes the draws repeat from run to run. One engine feeds all the
        // distributions, so adding, dropping or moving a draw changes the coins that follow.
        std::mt19937 random(7);
        std::geometric_distribution<int> country(0.03);
        std::normal_distribution<double> year(1950, 60);
        std::lognormal_distribution<double> price(2.5, 1.2);
        std::uniform_int_distribution<std::int64_t> income(946684800, 1700000000);
        std::uniform_int_distribution<int> percent(0, 99);
        for (int i = 0; i < bench::kItems; ++i) {
            auto coin = std::make_unique<CCoin>();
            coin->SetIndex(static_cast<std::uint32_t>(i + 1));
            // Low numbers are the most frequent and the average is about 32; the rare draws past
            // 199 are folded into Country 199, the last title in the list.
            coin->SetCountry(QStringLiteral("Country %1").arg(std::min(country(random), 199)));
            coin->SetCurrency(QStringLiteral("Currency %1").arg(percent(random) % 80));
            coin->SetQuality(QStringLiteral("Grade %1").arg(percent(random) % 8));
            // The numbers run to 39 but the contacts end at Collector 29, so about a fifth of the
            // coins name a donator without an entry in that list.
            coin->SetDonator(QStringLiteral("Collector %1").arg(percent(random) % 40));
            coin->SetStorage(QStringLiteral("Album %1").arg(i / 500));
            coin->SetNominal(static_cast<float>(percent(random) % 20) / 2);
            // About 5 coins in 100 stay without a year. The clamp gathers outliers at the ends: a
            // draw of 2071.4 becomes 2024.
            if (percent(random) >= 5)
                coin->Year().SetYear(std::clamp(static_cast<int>(year(random)), 1500, 2024));
            // One coin in ten gets no price; the others are rounded to cents, so 12.3456 becomes
            // 1235 hundredths and then 12.35.
            if (percent(random) >= 10)
                coin->Price().SetPrice(static_cast<float>(std::round(price(random) * 100) / 100));
            coin->SetIncomeDate(income(random));
            coin->SetDuplicates(percent(random) < 8 ? 1 : 0);
            coin->SetCoinTypeFromNumber(percent(random) < 6 ? 1 : 0);
            if (percent(random) < 25)
                coin->SetComments(QStringLiteral("Bought at the spring fair,\r\nslight scratch."));
            made->Items().Append(std::move(coin));
        }
        return made;
    }();
    return *doc;
}

// What a list window shows first: the cells of its top rows.
void ReadVisibleCells(const CListModel& model) {
    // A view with fewer rows than kVisibleRows is read to its end: with 8 rows the loop stops
    // after row 7.
    for (int row = 0; row < std::min(model.RowCount(), kVisibleRows); ++row) {
        benchmark::DoNotOptimize(model.RowIcon(row));
        for (int column = 0; column < model.ColumnCount(); ++column)
            benchmark::DoNotOptimize(model.Cell(row, column));
    }
}

// Each pass fills the Deleted view first, so the second fill has to change the view; both fills
// are in the time. The model is left on the requested view, so the row count after the loop
// belongs to that view.
void BM_SwitchView(benchmark::State& state) {
    const CColDoc& doc = Coins();
    const auto view = static_cast<ViewKind>(state.range(0));
    CListModel model(doc, doc.SearchResults());
    for (auto _ : state) {
        model.Fill(ViewKind::Deleted);
        model.Fill(view);
        ReadVisibleCells(model);
    }
    state.counters["rows"] = model.RowCount();
}
BENCHMARK(BM_SwitchView)
    ->ArgName("view")
    ->Arg(static_cast<int>(ViewKind::Collection))
    ->Arg(static_cast<int>(ViewKind::WithoutYear))
    ->Arg(static_cast<int>(ViewKind::Duplicates))
    ->Arg(static_cast<int>(ViewKind::Commemorative))
    ->Arg(static_cast<int>(ViewKind::Currencies))
    ->Arg(static_cast<int>(ViewKind::Countries))
    ->Arg(static_cast<int>(ViewKind::QualityLevels))
    ->Arg(static_cast<int>(ViewKind::Contacts))
    ->Unit(benchmark::kMillisecond);

// Each pass sorts the rows from their source order.
void BM_SortCollection(benchmark::State& state) {
    const CColDoc& doc = Coins();
    const auto column = static_cast<ColumnId>(state.range(0));
    const bool ascending = state.range(1) != 0;
    CListModel model(doc, doc.SearchResults());
    model.Fill(ViewKind::Collection);
    // The id is turned into a position among the model's columns; value() relies on the Collection
    // view having that column.
    const int dataColumn = model.Columns().Find(column).value();
    for (auto _ : state) {
        state.PauseTiming();
        model.Refresh();
        state.ResumeTiming();
        model.SortByColumn(dataColumn, ascending);
        ReadVisibleCells(model);
    }
}
BENCHMARK(BM_SortCollection)
    ->ArgNames({"column", "ascending"})
    ->ArgsProduct({{static_cast<int>(ColumnId::Country), static_cast<int>(ColumnId::Year),
                    static_cast<int>(ColumnId::Price), static_cast<int>(ColumnId::Income)},
                   {1, 0}})
    ->Unit(benchmark::kMillisecond);

// A whole filter pass over the collection list, without the window. Cold: the texts
// the filter compares are made on the way, as after a fill; warm: they are made.
void BM_FilterPass(benchmark::State& state) {
    const CColDoc& doc = Coins();
    const bool cold = state.range(0) != 0;
    const CListFilter filter = CListFilter::Parse(QStringLiteral("\"country 7\" year:1930-1939"));
    CListModel model(doc, doc.SearchResults());
    model.Fill(ViewKind::Collection);
    for (auto _ : state) {
        if (cold) {
            // Dropping the filter and refreshing, both untimed, undo the previous pass, so the
            // next one starts from unfiltered rows.
            state.PauseTiming();
            model.SetFilter({});
            model.Refresh();
            state.ResumeTiming();
        }
        model.SetFilter(filter);
        model.FinishFilter();
        ReadVisibleCells(model);
    }
    state.counters["rows"] = model.RowCount();
    state.counters["snapshot_MiB"] =
        static_cast<double>(model.FilterTextBytes()) / (1024.0 * 1024.0);
}
BENCHMARK(BM_FilterPass)->ArgName("cold")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return bench::Main(argc, argv);
}
