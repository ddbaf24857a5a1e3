#include "BenchFixtures.h"

#include "exchange/CollectionExport.h"
#include "exchange/XmlImport.h"

#include <QFile>

namespace {

using bench::FillCoins;
using bench::kItems;

void ExportCoins(benchmark::State& state, const char* extension) {
    QTemporaryDir dir;
    CColDoc doc;
    FillCoins(doc, kItems);
    const QString path = dir.filePath(QStringLiteral("export") + QLatin1StringView(extension));
    for (auto _ : state)
        benchmark::DoNotOptimize(CollectionExport::Run(doc, path));
    state.counters["MiB"] = static_cast<double>(QFile(path).size()) / (1 << 20);
}
BENCHMARK_CAPTURE(ExportCoins, Xml, ".xml")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ExportCoins, Csv, ".csv")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ExportCoins, Xlsx, ".xlsx")->Unit(benchmark::kMillisecond);

void BM_ImportXmlCoins(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("export.xml"));
    {
        CColDoc source;
        FillCoins(source, kItems);
        CollectionExport::Run(source, path);
    }
    CColDoc doc;
    doc.SetKind(CollectibleKind::Coin);
    for (auto _ : state) {
        // A new collection for each pass, so that no pass reads into the items of the one before.
        CCollection imported;
        benchmark::DoNotOptimize(XmlImport::ReadFile(doc, path, imported));
    }
}
BENCHMARK(BM_ImportXmlCoins)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return bench::Main(argc, argv);
}
