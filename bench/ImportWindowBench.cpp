#include "BenchFixtures.h"

#include "core/ItemList.h"
#include "exchange/FileImport.h"
#include "exchange/ImportItems.h"
#include "ui/dialogs/ImportMappingDialog.h"

#include <QApplication>

// The field mapping of a spreadsheet of 100,000 rows, offscreen: what a user waits for
// between choosing the file and choosing the columns.
namespace {

QString& CsvPath() {
    static QString path;
    return path;
}

// Read, matched by name, every sample and warning found, the step painted.
void BM_CsvMappingShown(benchmark::State& state) {
    const CItemList coins(CollectibleKind::Coin);
    int rows = 0;
    int warnings = 0;
    for (auto _ : state) {
        SImportSource source;
        benchmark::DoNotOptimize(FileImport::ReadSource(CsvPath(), ImportType::Csv, {}, source));
        CImportMappingDialog dialog(coins, source, CsvPath());
        dialog.show();
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(dialog.grab());
        rows = source.table.RowCount();
        warnings = static_cast<int>(dialog.Mapping().Warnings().size());
    }
    state.counters["rows"] = rows;
    state.counters["warnings"] = warnings;
}
BENCHMARK(BM_CsvMappingShown)->Unit(benchmark::kMillisecond)->Iterations(3);

// A collector's spreadsheet of 200 coins, from choosing the file to the items built:
// read, the step shown with its samples, warnings and countries, the items made.
void BM_CollectorSheetMovesIn(benchmark::State& state, const char* file) {
    const QString path = QStringLiteral(VELLUMARK_TEST_DATA_DIR "/") + QLatin1StringView(file);
    int items = 0;
    for (auto _ : state) {
        CItemList coins(CollectibleKind::Coin);
        SImportSource source;
        benchmark::DoNotOptimize(FileImport::ReadSource(path, ImportType::Csv, {}, source));
        CImportMappingDialog dialog(coins, source, path);
        dialog.show();
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(dialog.grab());
        items = ImportItems::Build(dialog.Mapping(), coins).items;
    }
    state.counters["items"] = items;
}
BENCHMARK_CAPTURE(BM_CollectorSheetMovesIn, English, "csv/collector-en.csv")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CollectorSheetMovesIn, German, "csv/collector-de.csv")
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return bench::Main<QApplication>(argc, argv, [](const QTemporaryDir& dir) {
        CsvPath() = dir.filePath(QStringLiteral("coins.csv"));
        bench::WriteSpreadsheetCsv(CsvPath(), bench::kItems);
    });
}
