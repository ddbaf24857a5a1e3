#include "BenchFixtures.h"
#include "Fakes.h"

#include "browse/ListModel.h"
#include "exchange/XmlImport.h"
#include "ui/app/ColApp.h"
#include "ui/frame/ColMainFrame.h"
#include "ui/view/ColListCtrl.h"
#include "ui/view/ColView.h"

#include <QApplication>
#include <QHeaderView>

#include <malloc.h>

#include <memory>
#include <vector>

// Undo and redo on 100,000 coins: the price of a step, and what a user waits for
// after Ctrl+Z in the window, offscreen.
namespace {

using bench::FillCoins;
using bench::kItems;

constexpr int kUndoLimit = 100;

QString& CollectionFile() {
    static QString path;
    return path;
}

// Bytes the heap has handed out and not taken back.
double HeapBytes() {
    return static_cast<double>(mallinfo2().uordblks);
}

// An item's sheet confirmed with a new storage typed in.
void ChangeStorage(CColDoc& doc, int position, const QString& storage) {
    CFakeSheets sheets;
    sheets.fill = [&storage](CEntryBase& item) {
        static_cast<CCollectible&>(item).SetStorage(storage);
    };
    doc.SetEditSheetHost(&sheets);
    doc.EditItem(doc.Items().At(position)->GetKey(), {});
    doc.SetEditSheetHost(nullptr);
}

// One edit of one item with its step, against the same edit with no history kept.
void BM_EditStep(benchmark::State& state) {
    CColDoc doc;
    FillCoins(doc, kItems);
    doc.SetUndoLimit(static_cast<int>(state.range(0)));
    int edit = 0;
    for (auto _ : state) {
        ++edit;
        ChangeStorage(doc, (edit * 7919) % kItems, QString::number(edit));
    }
    state.counters["steps"] = doc.History().Count();
}
BENCHMARK(BM_EditStep)->ArgName("limit")->Arg(0)->Arg(kUndoLimit)->Unit(benchmark::kMicrosecond);

// The heap held by 100 steps that each edited one coin, less the former states of
// the coins they keep.
void BM_MemoryOf100EditSteps(benchmark::State& state) {
    for (auto _ : state) {
        CColDoc doc;
        FillCoins(doc, kItems);
        doc.SetUndoLimit(kUndoLimit);
        // What one coin's former state costs: a copy of it.
        const double beforeCopies = HeapBytes();
        std::vector<std::unique_ptr<CCollectible>> copies;
        for (int i = 0; i < kUndoLimit; ++i)
            copies.push_back(doc.Items().CopyAt(i * 997));
        const double itemsBytes = HeapBytes() - beforeCopies;
        copies.clear();

        const double before = HeapBytes();
        for (int i = 0; i < kUndoLimit; ++i)
            ChangeStorage(doc, i * 997, QStringLiteral("Safe %1").arg(i));
        const double steps = HeapBytes() - before;
        state.counters["steps"] = doc.History().Count();
        state.counters["heap_KiB"] = steps / 1024;
        state.counters["edited_items_KiB"] = itemsBytes / 1024;
        state.counters["beyond_items_KiB"] = (steps - itemsBytes) / 1024;
    }
}
BENCHMARK(BM_MemoryOf100EditSteps)->Unit(benchmark::kMillisecond)->Iterations(1);

CColApp& OpenApp() {
    static CColApp* const app = [] {
        CAppSettings::Write(Settings::UndoLimit, kUndoLimit);
        auto opened = std::make_shared<CColApp>();
        opened->Start({CollectionFile()});
        opened->Frame().resize(1280, 800);
        opened->ShowFrame();
        // No question before the deletion.
        opened->Doc().SetPrompts(nullptr);
        QCoreApplication::processEvents();
        bench::KeptUntilExit().push_back(opened);
        return opened.get();
    }();
    return *app;
}

// Undo, then the painted list with the restored rows selected.
void Show(CColApp& app) {
    QCoreApplication::processEvents();
    benchmark::DoNotOptimize(app.Frame().View().ListCtrl().viewport()->grab());
}

// Deletes every tenth coin, then times its undo or its redo with the refresh.
void TimeDeleting10000(benchmark::State& state, CColApp& app) {
    CColDoc& doc = app.Doc();
    const bool redo = state.range(0) != 0;
    std::vector<std::uint32_t> keys;
    for (int i = 0; i < doc.Items().Count(); i += 10)
        keys.push_back(doc.Items().At(i)->GetKey());
    for (auto _ : state) {
        state.PauseTiming();
        doc.DeleteItems(keys);
        if (redo)
            doc.Undo();
        Show(app);
        state.ResumeTiming();
        redo ? doc.Redo() : doc.Undo();
        Show(app);
        state.PauseTiming();
        state.counters["items"] = doc.Items().Count();
        state.counters["selected"] =
            app.Frame().View().ListCtrl().selectionModel()->selectedRows().size();
        if (redo)
            doc.Undo();
        state.ResumeTiming();
    }
}
void BM_UndoRedoDeleting10000(benchmark::State& state) {
    CColApp& app = OpenApp();
    app.Doc().SetCurrentView(ViewKind::Collection, true);
    TimeDeleting10000(state, app);
}
BENCHMARK(BM_UndoRedoDeleting10000)
    ->ArgName("redo")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

// Imports 100,000 coins into the open collection, then times the undo with the refresh.
void BM_UndoImporting100000(benchmark::State& state) {
    CColApp& app = OpenApp();
    CColDoc& doc = app.Doc();
    doc.SetCurrentView(ViewKind::Collection, true);
    for (auto _ : state) {
        state.PauseTiming();
        CColDoc imported;
        FillCoins(imported, kItems);
        XmlImport::AddItems(doc, imported, false);
        Show(app);
        state.ResumeTiming();
        doc.Undo();
        Show(app);
        state.PauseTiming();
        state.counters["items"] = doc.Items().Count();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_UndoImporting100000)->Unit(benchmark::kMillisecond)->Iterations(3);

// The same with the list sorted by country: the refresh puts the rows in that order
// again. Last, as the sort stays with the list.
void BM_UndoRedoDeleting10000Sorted(benchmark::State& state) {
    CColApp& app = OpenApp();
    app.Doc().SetCurrentView(ViewKind::Collection, true);
    CColView& view = app.Frame().View();
    emit view.ListCtrl().horizontalHeader()->sectionClicked(
        view.List().Columns().Find(ColumnId::Country).value());
    TimeDeleting10000(state, app);
}
BENCHMARK(BM_UndoRedoDeleting10000Sorted)
    ->ArgName("redo")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

} // namespace

int main(int argc, char** argv) {
    return bench::Main<QApplication>(argc, argv, [](const QTemporaryDir& dir) {
        CollectionFile() = dir.filePath(QStringLiteral("coins.col"));
        CColDoc doc;
        FillCoins(doc, kItems);
        doc.SaveToFile(CollectionFile());
    });
}
