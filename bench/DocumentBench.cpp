/*
 * Times saving a document of kItems coins and loading it back, with the filling, and for the load
 * the writing of its file, done before the timed loop.
 */
#include "BenchFixtures.h"

#include <QFile>

namespace {

using bench::FillCoins;
using bench::kItems;
using bench::ResidentKiB;

void BM_SaveCoins(benchmark::State& state) {
    QTemporaryDir dir;
    CColDoc doc;
    FillCoins(doc, kItems);
    const QString path = dir.filePath("bench.col");
    for (auto _ : state)
        benchmark::DoNotOptimize(doc.SaveToFile(path));
    state.counters["bytes"] = static_cast<double>(QFile(path).size());
}
BENCHMARK(BM_SaveCoins)->Unit(benchmark::kMillisecond);

void BM_LoadCoins(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath("bench.col");
    {
        // Scoped so that the document that wrote the file is destroyed before the resident size is
        // read and the loading starts.
        CColDoc doc;
        FillCoins(doc, kItems);
        doc.SaveToFile(path);
    }
    const long before = ResidentKiB();
    CColDoc doc;
    for (auto _ : state)
        benchmark::DoNotOptimize(doc.LoadFromFile(path));
    state.counters["items"] = doc.Items().Count();
    // The sizes are in KiB, so a growth of 51200 shows as 50.
    state.counters["doc_rss_MiB"] = static_cast<double>(ResidentKiB() - before) / 1024;
    state.counters["total_rss_MiB"] = static_cast<double>(ResidentKiB()) / 1024;
}
BENCHMARK(BM_LoadCoins)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return bench::Main(argc, argv);
}
