/*
 * Times two waits in a real window that both benchmarks share. The prepare step in main writes the
 * same coins as a collection and as an XML export, and only then do the benchmarks run. The import
 * benchmark replaces the file and preview steps of the exchange dialogs with its own functions and
 * reports the time itself. The search benchmark drives the dialog's own widgets and pauses the
 * timing around its setup and its return to the collection view.
 */
#include "BenchFixtures.h"

#include "browse/ListModel.h"
#include "exchange/CollectionExport.h"
#include "ui/app/ColApp.h"
#include "ui/dialogs/ExchangeCommands.h"
#include "ui/dialogs/ImportDialog.h"
#include "ui/dialogs/SearchDialog.h"
#include "ui/frame/ColMainFrame.h"
#include "ui/view/ColListCtrl.h"
#include "ui/view/ColView.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QPushButton>

#include <memory>

// The import preview and the Search dialog on 100,000 coins, offscreen: what a user
// waits for after choosing the file or clicking Find.
namespace {

struct SFiles {
    QString collection;
    QString exported;
};

SFiles& Files() {
    static SFiles files;
    return files;
}

// The first call opens the window, so the collection file must have been written by then.
// KeptUntilExit holds the owning pointer and the static is a plain one, so the window must not be
// used once that list is cleared.
CColApp& OpenApp() {
    static CColApp* const app = [] {
        auto opened = std::make_shared<CColApp>();
        opened->Start({Files().collection});
        opened->Frame().resize(1280, 800);
        opened->ShowFrame();
        QCoreApplication::processEvents();
        bench::KeptUntilExit().push_back(opened);
        return opened.get();
    }();
    return *app;
}

// From the chosen file to the painted preview of every item in it.
void BM_ImportPreviewShown(benchmark::State& state) {
    CColApp& app = OpenApp();
    QElapsedTimer timer;
    int rows = 0;
    SExchangeDialogs dialogs = StandardExchangeDialogs();
    dialogs.importFile = [](QWidget*, const QString&) { return Files().exported; };
    double built = 0;
    // Stands in for running the dialog modally. It reads the timer that the loop starts just
    // before Import, first with the dialog built and again once it is painted, and answers as a
    // cancelled dialog would.
    dialogs.preview = [&](CImportDialog& dialog) {
        built += static_cast<double>(timer.nsecsElapsed()) / 1e6;
        dialog.show();
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(dialog.grab());
        state.SetIterationTime(static_cast<double>(timer.nsecsElapsed()) / 1e9);
        rows = dialog.ListCtrl().model()->rowCount();
        return int(QDialog::Rejected);
    };
    CExchangeCommands commands(app.Doc(), app.Frame(), dialogs);
    for (auto _ : state) {
        timer.start();
        commands.Import();
    }
    // The build times were summed over the passes, so they are divided by their number: 900 ms
    // over 3 passes gives 300.
    state.counters["rows"] = rows;
    // Read and parsed, the preview made but not yet shown.
    state.counters["built_ms"] = built / static_cast<double>(state.iterations());
}
BENCHMARK(BM_ImportPreviewShown)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// From the click on Find to the painted Search Results list, with no hit.
void BM_SearchFromDialogNoHit(benchmark::State& state) {
    CColApp& app = OpenApp();
    CColListCtrl& list = app.Frame().View().ListCtrl();
    for (auto _ : state) {
        state.PauseTiming();
        CSearchDialog dialog(app.Doc(), &app.Frame());
        dialog.show();
        dialog.findChild<QComboBox*>(QStringLiteral("keyword"))
            ->setEditText(QStringLiteral("no such text anywhere"));
        auto* find = dialog.findChild<QPushButton*>(QStringLiteral("find"));
        // Handles the events that showing the dialog left behind, so that they are not charged to
        // the click.
        QCoreApplication::processEvents();
        state.ResumeTiming();
        find->click();
        benchmark::DoNotOptimize(list.viewport()->grab());
        state.PauseTiming();
        // Read before the view is switched back, while the list still shows the search's result.
        state.counters["rows"] = app.Frame().View().List().RowCount();
        app.Doc().SetCurrentView(ViewKind::Collection, true);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SearchFromDialogNoHit)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return bench::Main<QApplication>(argc, argv, [](const QTemporaryDir& dir) {
        Files() = {dir.filePath(QStringLiteral("coins.col")),
                   dir.filePath(QStringLiteral("coins.xml"))};
        {
            CColDoc doc;
            bench::FillCoins(doc, bench::kItems);
            doc.SaveToFile(Files().collection);
            CollectionExport::Run(doc, Files().exported);
        }
    });
}
