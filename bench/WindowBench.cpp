#include "WindowFixtures.h"

#include "browse/ListModel.h"
#include "ui/app/ColApp.h"
#include "ui/frame/ColMainFrame.h"
#include "ui/view/ColListCtrl.h"
#include "ui/view/ColView.h"
#include "ui/view/ListTableModel.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QPixmap>

#include <fstream>
#include <memory>
#include <string>

// The window on 100,000 coins, offscreen: what a user waits for.
namespace {

// Finds the line that starts with VmRSS: and reads the number after those six characters; stol()
// skips the blanks before it and stops at the unit. The result is 0 where the file or the line
// does not exist.
long ResidentKiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stol(line.substr(6));
    return 0;
}

// Paints the whole window as the screen would show it.
void Paint(QWidget& window) {
    benchmark::DoNotOptimize(window.grab());
}

void BM_OpenToPaintedWindow(benchmark::State& state) {
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        std::unique_ptr<CColApp> app = bench::OpenWindow();
        Paint(app->Frame());
        // The time is taken before the window is destroyed at the end of the pass, so closing it
        // does not count. Nanoseconds become seconds: 250,000,000 gives 0.25.
        state.SetIterationTime(static_cast<double>(timer.nsecsElapsed()) / 1e9);
        state.counters["rss_MiB"] = static_cast<double>(ResidentKiB()) / 1024;
    }
}
BENCHMARK(BM_OpenToPaintedWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

CColApp& OpenApp() {
    return bench::SharedWindow();
}

void BM_SwitchViewThroughTree(benchmark::State& state) {
    CColApp& app = OpenApp();
    CColView& view = app.Frame().View();
    const auto target = static_cast<ViewKind>(state.range(0));
    for (auto _ : state) {
        app.Doc().SetCurrentView(target, true);
        Paint(*view.ListCtrl().viewport());
        // The row count is read while the target view is still shown. Going to Statistics,
        // untimed, makes the next pass a real change of view again.
        state.PauseTiming();
        state.counters["rows"] = view.List().RowCount();
        app.Doc().SetCurrentView(ViewKind::Statistics, true);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SwitchViewThroughTree)
    ->ArgName("view")
    ->Arg(static_cast<int>(ViewKind::Collection))
    ->Arg(static_cast<int>(ViewKind::ByCountry))
    ->Arg(static_cast<int>(ViewKind::ByYear))
    ->Arg(static_cast<int>(ViewKind::Countries))
    ->Unit(benchmark::kMillisecond);

void BM_HeaderClickSort(benchmark::State& state) {
    CColApp& app = OpenApp();
    app.Doc().SetCurrentView(ViewKind::Collection, true);
    CColListCtrl& list = app.Frame().View().ListCtrl();
    // The Collection view has to be set by now, since the position is looked up among the columns
    // of the list as it stands.
    const int column =
        app.Frame().View().List().Columns().Find(static_cast<ColumnId>(state.range(0))).value();
    for (auto _ : state) {
        // Emitting the header's signal starts the sort without a mouse event.
        emit list.horizontalHeader()->sectionClicked(column);
        Paint(*list.viewport());
    }
}
BENCHMARK(BM_HeaderClickSort)
    ->ArgName("column")
    ->Arg(static_cast<int>(ColumnId::Country))
    ->Arg(static_cast<int>(ColumnId::Year))
    ->Arg(static_cast<int>(ColumnId::Price))
    ->Unit(benchmark::kMillisecond);

void BM_PaintOneScreenOfRows(benchmark::State& state) {
    CColApp& app = OpenApp();
    app.Doc().SetCurrentView(ViewKind::Collection, true);
    CColListCtrl& list = app.Frame().View().ListCtrl();
    // Made once outside the loop, so the passes paint into an existing pixmap and do not time its
    // creation.
    QPixmap target(list.viewport()->size());
    for (auto _ : state)
        list.viewport()->render(&target);
    // Whole rows only: 710 pixels at 20 a row give 35. The lower bound of 1 prevents a division by
    // zero.
    state.counters["rows_shown"] =
        list.viewport()->height() / std::max(1, list.verticalHeader()->defaultSectionSize());
    state.counters["rss_MiB"] = static_cast<double>(ResidentKiB()) / 1024;
}
BENCHMARK(BM_PaintOneScreenOfRows)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return bench::WindowMain(argc, argv,
                             [](CColDoc& doc) { bench::FillCoins(doc, bench::kItems); });
}
