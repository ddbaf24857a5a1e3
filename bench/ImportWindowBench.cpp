#include "BenchFixtures.h"

#include "core/ItemList.h"
#include "exchange/CollectionExport.h"
#include "exchange/FileImport.h"
#include "exchange/ImportItems.h"
#include "exchange/SheetWriter.h"
#include "ui/dialogs/ImportMappingDialog.h"

#include <QApplication>

// The field mapping of a spreadsheet of 100,000 rows, as a text table and as a workbook, offscreen:
// what a user waits for between choosing the file and choosing the columns.
namespace {

QString& CsvPath() {
    static QString path;
    return path;
}

QString& XlsxPath() {
    static QString path;
    return path;
}

QString& ExportXlsxPath() {
    static QString path;
    return path;
}

// The coins of the text table as a spreadsheet program saves them in a workbook:
// numbers and dates typed, the texts as they are.
void WriteSpreadsheetXlsx(const QString& path, int rows) {
    using Type = SSheetCell::Type;
    const std::unique_ptr<CSheetWriter> writer = CSheetWriter::Xlsx(path);
    writer->StartSheet(QStringLiteral("Coins"),
                       {QStringLiteral("Country"), QStringLiteral("Denomination"),
                        QStringLiteral("Currency"), QStringLiteral("Year"),
                        QStringLiteral("Purchase Price"), QStringLiteral("Bought on"),
                        QStringLiteral("Grade"), QStringLiteral("Mint"), QStringLiteral("Weight"),
                        QStringLiteral("Notes")});
    const char* countries[] = {"Spain", "France", "Peru", "Japan", "Canada", "Italy", "Chile"};
    const auto text = [](const QString& value) { return SSheetCell{Type::Text, value, 0, 0}; };
    const auto number = [](double value) { return SSheetCell{Type::Number, {}, value, 0}; };
    for (int i = 0; i < rows; ++i) {
        SSheetCell year = number(1800 + i % 220);
        if (i % 97 == 0)
            year = text(QString::number(i % 300 + 1) + QStringLiteral(" BC"));
        else if (i % 1000 == 1)
            year = text(QStringLiteral("circa 1900"));
        const QDateTime bought(QDate(1990 + i % 30, 1 + i % 9, 1 + i % 28), QTime(0, 0));
        const SSheetCell cells[] = {
            text(QString::fromLatin1(countries[i % 7])),
            number(i % 50 + 0.5),
            text(QStringLiteral("Peseta")),
            year,
            number(i % 2000 + (10 + i % 90) / 100.0),
            {Type::Date, {}, 0, bought.toSecsSinceEpoch()},
            text(QStringLiteral("Very Fine")),
            text(QStringLiteral("Royal Mint")),
            number(4.5),
            i % 4 == 0 ? text(QStringLiteral("Bought at the fair; slight scratch\non the reverse"))
                       : SSheetCell{},
        };
        writer->Row(cells);
    }
    writer->Finish();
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

// The workbook's reading alone, without the mapping.
void XlsxRead(benchmark::State& state, const QString& path) {
    int rows = 0;
    for (auto _ : state) {
        SImportSource source;
        benchmark::DoNotOptimize(FileImport::ReadSource(path, ImportType::Spreadsheet, {}, source));
        rows = source.table.RowCount();
    }
    state.counters["rows"] = rows;
}

// The same coins as a workbook.
void BM_XlsxRead(benchmark::State& state) {
    XlsxRead(state, XlsxPath());
}
BENCHMARK(BM_XlsxRead)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_XlsxMappingShown(benchmark::State& state) {
    MappingShown(state, XlsxPath(), ImportType::Spreadsheet);
}
BENCHMARK(BM_XlsxMappingShown)->Unit(benchmark::kMillisecond)->Iterations(3);

// Our own export of 100,000 coins: every field of the kind, 31 columns.
void BM_ExportXlsxRead(benchmark::State& state) {
    XlsxRead(state, ExportXlsxPath());
}
BENCHMARK(BM_ExportXlsxRead)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ExportXlsxMappingShown(benchmark::State& state) {
    MappingShown(state, ExportXlsxPath(), ImportType::Spreadsheet);
}
BENCHMARK(BM_ExportXlsxMappingShown)->Unit(benchmark::kMillisecond)->Iterations(3);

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
        XlsxPath() = dir.filePath(QStringLiteral("coins.xlsx"));
        WriteSpreadsheetXlsx(XlsxPath(), bench::kItems);
        ExportXlsxPath() = dir.filePath(QStringLiteral("export.xlsx"));
        CColDoc doc;
        bench::FillCoins(doc, bench::kItems);
        CollectionExport::Run(doc, ExportXlsxPath());
    });
}
