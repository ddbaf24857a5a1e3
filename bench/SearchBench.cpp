#include "BenchFixtures.h"

#include "search/Search.h"

namespace {

// A keyword no record holds: every field of every record is examined.
void BM_SearchNoHit(benchmark::State& state) {
    CColDoc doc;
    bench::FillCoins(doc, bench::kItems);
    const SSearchOptions options;
    for (auto _ : state)
        CSearch::Run(doc, QStringLiteral("zqxj"), options);
    state.counters["hits"] = static_cast<double>(doc.SearchResults().items.size());
}
BENCHMARK(BM_SearchNoHit)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return bench::Main(argc, argv);
}
