#include "WindowFixtures.h"

#include "core/Currency.h"
#include "core/QualityLevel.h"
#include "ui/app/ColApp.h"
#include "ui/commands/CommandRegistry.h"
#include "ui/frame/ColMainFrame.h"
#include "ui/sheets/ItemSheet.h"
#include "ui/view/ColListCtrl.h"
#include "ui/view/ColView.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTimer>

#include <functional>
#include <memory>

// The edit sheet of a coin in a collection of 100,000 coins, in the real window.
namespace {

CColApp& OpenApp() {
    static std::unique_ptr<CColApp> app = [] {
        auto opened = std::make_unique<CColApp>();
        opened->Start({bench::CollectionFile()});
        opened->Frame().resize(1280, 800);
        opened->ShowFrame();
        opened->Doc().SetCurrentView(ViewKind::Collection, true);
        opened->Frame().View().ListCtrl().SelectRow(500);
        QCoreApplication::processEvents();
        return opened;
    }();
    return *app;
}

// Runs the Edit command; the action runs on the sheet as soon as it is on the screen.
void EditWithSheet(CColApp& app, const std::function<void(CItemSheet&)>& action) {
    QTimer::singleShot(0, [&action] {
        if (auto* sheet = qobject_cast<CItemSheet*>(QApplication::activeModalWidget()))
            action(*sheet);
    });
    app.Frame().Commands().Trigger(CommandId::Edit);
}

void BM_OpenCoinSheet(benchmark::State& state) {
    CColApp& app = OpenApp();
    for (auto _ : state) {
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
BENCHMARK(BM_OpenCoinSheet)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_OkWithOneChangedFieldToRefreshedList(benchmark::State& state) {
    CColApp& app = OpenApp();
    CColListCtrl& list = app.Frame().View().ListCtrl();
    int round = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        EditWithSheet(app, [&](CItemSheet& sheet) {
            sheet.findChild<QComboBox*>(QStringLiteral("mint"))
                ->setEditText(QStringLiteral("Mint %1").arg(++round));
            timer.start();
            sheet.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        });
        benchmark::DoNotOptimize(list.viewport()->grab());
        state.SetIterationTime(static_cast<double>(timer.nsecsElapsed()) / 1e9);
    }
}
BENCHMARK(BM_OkWithOneChangedFieldToRefreshedList)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);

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
