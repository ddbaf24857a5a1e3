#include "BenchFixtures.h"

#include "exchange/FileImport.h"

#include <QFileInfo>

// The memory a text table takes while it is read for the mapping step, against the
// size of its file: the peak of the pass and what the table holds after it.
namespace {

QString& CsvPath() {
    static QString path;
    return path;
}

void BM_ReadCsvTable(benchmark::State& state) {
    const double fileMiB = static_cast<double>(QFileInfo(CsvPath()).size()) / (1 << 20);
    double peak = 0;
    double held = 0;
    int rows = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto source = std::make_unique<SImportSource>();
        const bench::CMemoryProbe probe;
        state.ResumeTiming();
        benchmark::DoNotOptimize(FileImport::ReadSource(CsvPath(), ImportType::Csv, {}, *source));
        state.PauseTiming();
        peak = probe.PeakMiB();
        held = probe.HeldMiB();
        rows = source->table.RowCount();
        source.reset();
        state.ResumeTiming();
    }
    state.counters["rows"] = rows;
    state.counters["file_MiB"] = fileMiB;
    state.counters["peak_MiB"] = peak;
    state.counters["peak_per_file"] = peak / fileMiB;
    state.counters["held_per_file"] = held / fileMiB;
}
BENCHMARK(BM_ReadCsvTable)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv) {
    return bench::Main(argc, argv, [](const QTemporaryDir& dir) {
        CsvPath() = dir.filePath(QStringLiteral("coins.csv"));
        bench::WriteSpreadsheetCsv(CsvPath(), 1'000'000);
    });
}
