#include "WindowFixtures.h"

#include "core/Currency.h"
#include "core/QualityLevel.h"
#include "ui/app/ColApp.h"
#include "ui/commands/CommandRegistry.h"
#include "ui/frame/ColMainFrame.h"
#include "ui/sheets/ItemSheet.h"
#include "ui/view/ColListCtrl.h"
#include "ui/view/ColView.h"
#include "ui/view/ListTableModel.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTimer>

#include <functional>
#include <memory>
#include <numeric>
#include <vector>

// The edit sheet of a coin in a collection of 100,000 coins, in the real window.
namespace {

CColApp& OpenApp() {
    return bench::SharedWindow([](CColApp& app) {
        app.Doc().SetCurrentView(ViewKind::Collection, true);
        QCoreApplication::processEvents();
    });
}

// Runs the Edit command; the action runs on the sheet as soon as it is on the screen.
void EditWithSheet(CColApp& app, const std::function<void(CItemSheet&)>& action) {
    QTimer::singleShot(0, [&action] {
        if (auto* sheet = qobject_cast<CItemSheet*>(QApplication::activeModalWidget()))
            action(*sheet);
    });
    app.Frame().Commands().Trigger(CommandId::Edit);
}

// One coin's row chosen.
void SelectOneRow(CColApp& app) {
    app.Frame().View().ListCtrl().SelectRow(500);
}

// The first 10,000 rows of the list chosen, as Shift and a click would.
constexpr int kSelectedItems = 10000;
void SelectManyRows(CColApp& app) {
    std::vector<int> rows(kSelectedItems);
    std::iota(rows.begin(), rows.end(), 0);
    app.Frame().View().ListCtrl().SelectRows(rows);
    app.Frame().View().ListCtrl().selectionModel()->setCurrentIndex(
        app.Frame().View().ListAdapter().index(0, 0), QItemSelectionModel::NoUpdate);
}

using Selection = void (*)(CColApp&);

// From the Edit command to the sheet on the screen, over the rows chosen.
void TimeOpening(benchmark::State& state, Selection select) {
    CColApp& app = OpenApp();
    for (auto _ : state) {
        select(app);
        QElapsedTimer timer;
        timer.start();
        qint64 elapsed = 0;
        int pages = 0;
        EditWithSheet(app, [&](CItemSheet& sheet) {
            elapsed = timer.nsecsElapsed();
            pages = sheet.Tabs().count();
            sheet.reject();
        });
        state.SetIterationTime(static_cast<double>(elapsed) / 1e9);
        state.counters["pages"] = pages;
    }
}

// From OK with one field changed to the list painted again, over the rows chosen.
void TimeOk(benchmark::State& state, Selection select, const char* field) {
    CColApp& app = OpenApp();
    CColListCtrl& list = app.Frame().View().ListCtrl();
    int round = 0;
    for (auto _ : state) {
        select(app);
        QElapsedTimer timer;
        EditWithSheet(app, [&](CItemSheet& sheet) {
            sheet.findChild<QComboBox*>(QLatin1String(field))
                ->setEditText(QStringLiteral("Value %1").arg(++round));
            timer.start();
            sheet.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        });
        benchmark::DoNotOptimize(list.viewport()->grab());
        state.SetIterationTime(static_cast<double>(timer.nsecsElapsed()) / 1e9);
    }
}

void BM_OpenCoinSheet(benchmark::State& state) {
    TimeOpening(state, SelectOneRow);
}
BENCHMARK(BM_OpenCoinSheet)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_OkWithOneChangedFieldToRefreshedList(benchmark::State& state) {
    TimeOk(state, SelectOneRow, "mint");
}
BENCHMARK(BM_OkWithOneChangedFieldToRefreshedList)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);

// One sheet for 10,000 coins.
void BM_OpenSheetOfManyItems(benchmark::State& state) {
    TimeOpening(state, SelectManyRows);
}
BENCHMARK(BM_OpenSheetOfManyItems)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// One field written to 10,000 coins, refresh of the list included.
void BM_OkForManyItemsToRefreshedList(benchmark::State& state) {
    TimeOk(state, SelectManyRows, "storage");
}
BENCHMARK(BM_OkForManyItemsToRefreshedList)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

// The coins of the shared fixture, with the lists and custom field values a
// collection in use has, so every page of the sheet has something to fill.
void FillCollection(CColDoc& doc) {
    bench::FillCoins(doc, bench::kItems);
    doc.AddBuiltinQualityScale();
    for (const char* name : {"Peseta", "Franc"}) {
        auto currency = std::make_unique<CCurrency>();
        currency->SetTitle(QString::fromLatin1(name));
        doc.Currencies().Append(std::move(currency));
    }
    CItemList& items = doc.Items();
    for (int i = 0; i < items.Count(); ++i) {
        auto& coin = static_cast<CCoin&>(*items.At(i));
        coin.SetHerdType(i % 2 ? QStringLiteral("Reeded") : QStringLiteral("Plain"));
        coin.SetRegion(QStringLiteral("Region %1").arg(i % 40));
        coin.SetCustomField(0, QStringLiteral("Slab %1").arg(i % 25));
    }
}

} // namespace

int main(int argc, char** argv) {
    return bench::WindowMain(argc, argv, FillCollection);
}
