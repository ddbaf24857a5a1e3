#include "BenchFixtures.h"

#include "core/ItemList.h"
#include "exchange/CollectionExport.h"
#include "exchange/FileImport.h"
#include "ui/dialogs/ImportMappingDialog.h"

#include <QApplication>

// The field mapping of a spreadsheet of 100,000 rows, offscreen: what a user waits for
// between choosing the file and choosing the columns.
namespace {

QString& CsvPath() {
    static QString path;
    return path;
}

QString& XlsxPath() {
    static QString path;
    return path;
}

// Read, matched by name, every sample and warning found, the step painted.
void MappingShown(benchmark::State& state, const QString& path, ImportType type) {
    const CItemList coins(CollectibleKind::Coin);
    int rows = 0;
    int warnings = 0;
    for (auto _ : state) {
        SImportSource source;
        benchmark::DoNotOptimize(FileImport::ReadSource(path, type, {}, source));
        CImportMappingDialog dialog(coins, source, path);
        dialog.show();
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(dialog.grab());
        rows = source.table.RowCount();
        warnings = static_cast<int>(dialog.Mapping().Warnings().size());
    }
    state.counters["rows"] = rows;
    state.counters["warnings"] = warnings;
}
void BM_CsvMappingShown(benchmark::State& state) {
    MappingShown(state, CsvPath(), ImportType::Csv);
}
BENCHMARK(BM_CsvMappingShown)->Unit(benchmark::kMillisecond)->Iterations(3);

// The same coins as an Excel workbook of our export: every field, numbers and dates typed.
void BM_XlsxMappingShown(benchmark::State& state) {
    MappingShown(state, XlsxPath(), ImportType::Spreadsheet);
}
BENCHMARK(BM_XlsxMappingShown)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv) {
    return bench::Main<QApplication>(argc, argv, [](const QTemporaryDir& dir) {
        CsvPath() = dir.filePath(QStringLiteral("coins.csv"));
        bench::WriteSpreadsheetCsv(CsvPath(), bench::kItems);
        XlsxPath() = dir.filePath(QStringLiteral("coins.xlsx"));
        CColDoc doc;
        bench::FillCoins(doc, bench::kItems);
        CollectionExport::Run(doc, XlsxPath());
    });
}
