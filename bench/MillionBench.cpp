#include "WindowFixtures.h"

#include "browse/ListModel.h"
#include "ui/view/ColListCtrl.h"
#include "ui/view/ColView.h"

#include <QElapsedTimer>
#include <QHeaderView>
#include <QProcess>

#include <memory>

// A million coins as vellumark-cli generate makes them, in the window offscreen and
// in the document alone: opening, and sorting by a header click. The peak is the
// resident size of the whole process while the pass ran.
namespace {

constexpr int kMillion = 1'000'000;

void CountPeak(benchmark::State& state, const bench::CMemoryProbe& probe) {
    state.counters["peak_MiB"] = static_cast<double>(bench::StatusKiB("VmHWM:")) / 1024;
    state.counters["rise_MiB"] = probe.PeakMiB();
}

void BM_MillionOpenToListedWindow(benchmark::State& state) {
    for (auto _ : state) {
        const bench::CMemoryProbe probe;
        QElapsedTimer timer;
        timer.start();
        std::unique_ptr<CColApp> app = bench::OpenWindow();
        CColListCtrl& list = app->Frame().View().ListCtrl();
        benchmark::DoNotOptimize(list.viewport()->grab());
        state.SetIterationTime(static_cast<double>(timer.nsecsElapsed()) / 1e9);
        CountPeak(state, probe);
        state.counters["rows"] = app->Frame().View().List().RowCount();
    }
}
BENCHMARK(BM_MillionOpenToListedWindow)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

void BM_MillionLoadDocument(benchmark::State& state) {
    for (auto _ : state) {
        const bench::CMemoryProbe probe;
        auto doc = std::make_unique<CColDoc>();
        benchmark::DoNotOptimize(doc->LoadFromFile(bench::CollectionFile()));
        state.PauseTiming();
        CountPeak(state, probe);
        state.counters["held_MiB"] = probe.HeldMiB();
        state.counters["items"] = doc->Items().Count();
        doc.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_MillionLoadDocument)->Unit(benchmark::kMillisecond)->Iterations(3);

CColApp& OpenApp() {
    static std::unique_ptr<CColApp>* app = [] {
        auto* kept = new std::unique_ptr<CColApp>(bench::OpenWindow());
        bench::KeptUntilExit().emplace_back(
            kept, [](void* p) { delete static_cast<std::unique_ptr<CColApp>*>(p); });
        return kept;
    }();
    return **app;
}

// A click on the header of the column: the list sorted and its rows painted.
void BM_MillionHeaderClickSort(benchmark::State& state) {
    CColApp& app = OpenApp();
    CColListCtrl& list = app.Frame().View().ListCtrl();
    const int column =
        app.Frame().View().List().Columns().Find(static_cast<ColumnId>(state.range(0))).value();
    for (auto _ : state) {
        emit list.horizontalHeader()->sectionClicked(column);
        benchmark::DoNotOptimize(list.viewport()->grab());
    }
}
BENCHMARK(BM_MillionHeaderClickSort)
    ->ArgName("column")
    ->Arg(static_cast<int>(ColumnId::Country))
    ->Arg(static_cast<int>(ColumnId::Year))
    ->Arg(static_cast<int>(ColumnId::Price))
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return bench::Main<QApplication>(argc, argv, [](const QTemporaryDir& dir) {
        bench::CollectionFile() = dir.filePath(QStringLiteral("million.col"));
        const int code = QProcess::execute(QStringLiteral(VELLUMARK_CLI_PATH),
                                           {QStringLiteral("generate"), QStringLiteral("--kind"),
                                            QStringLiteral("coin"), QStringLiteral("--items"),
                                            QString::number(kMillion), bench::CollectionFile()});
        if (code != 0)
            qFatal("vellumark-cli generate failed");
    });
}
