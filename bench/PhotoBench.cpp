#include "WindowFixtures.h"

#include "cli/CollectionGenerator.h"
#include "core/Backups.h"
#include "ui/commands/CommandRegistry.h"
#include "ui/view/ColListCtrl.h"
#include "ui/view/ColView.h"
#include "ui/view/ImageBar.h"

#include <QComboBox>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QItemSelectionModel>
#include <QTimer>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

// The window on 3,000 coins with two photographs of 1600 x 1200 each (about 600 KB,
// 3.5 GB in all): what a collector with a phone has.
namespace {

constexpr int kCoins = 3000;

void Paint(QWidget& widget) {
    benchmark::DoNotOptimize(widget.grab());
}

void BM_OpenPhotosToListedWindow(benchmark::State& state) {
    for (auto _ : state) {
        const bench::CMemoryProbe memory;
        QElapsedTimer timer;
        timer.start();
        std::unique_ptr<CColApp> app = bench::OpenWindow();
        Paint(app->Frame());
        state.SetIterationTime(static_cast<double>(timer.nsecsElapsed()) / 1e9);
        state.counters["rows"] = app->Frame().View().List().RowCount();
        state.counters["peak_MiB"] = memory.PeakMiB();
        state.counters["rss_MiB"] = static_cast<double>(bench::ResidentKiB()) / 1024;
    }
}
BENCHMARK(BM_OpenPhotosToListedWindow)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

CColApp& OpenApp() {
    static CColApp* const app = [] {
        std::shared_ptr<CColApp> opened = bench::OpenWindow();
        opened->Doc().SetPrompts(nullptr); // deletions without a question
        bench::KeptUntilExit().push_back(opened);
        return opened.get();
    }();
    return *app;
}

void SelectRow(CColApp& app, int row) {
    CColListCtrl& list = app.Frame().View().ListCtrl();
    list.selectionModel()->setCurrentIndex(list.model()->index(row, 0),
                                           QItemSelectionModel::ClearAndSelect);
}

// A row chosen, its first picture shown, then its second: read from the file and
// decoded each time (a different coin every time, so nothing is decoded already).
void BM_ShowOneItemsPictures(benchmark::State& state) {
    CColApp& app = OpenApp();
    app.Doc().SetCurrentView(ViewKind::Collection, true);
    CImageBar& bar = app.Frame().View().ImageBar();
    if (!bar.isVisible())
        app.Frame().View().ToggleImageBar();
    auto* pictures = bar.findChild<QComboBox*>(QStringLiteral("imageList"));
    int row = 0;
    for (auto _ : state) {
        row = (row + 97) % kCoins;
        SelectRow(app, row);
        Paint(bar);
        pictures->setCurrentIndex(1);
        emit pictures->activated(1);
        Paint(bar);
    }
    state.counters["pictures"] = pictures->count();
}
BENCHMARK(BM_ShowOneItemsPictures)->Unit(benchmark::kMillisecond);

// One coin deleted and Save chosen, as the window does it: the backup of the file
// being replaced, then the writing. The event loop's longest pause is measured with a
// timer that asks to run every 5 ms.
void BM_SaveAfterOneChange(benchmark::State& state) {
    CColApp& app = OpenApp();
    double longestPauseMs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        app.Doc().DeleteItem(app.Doc().Items().At(0)->GetKey());
        state.ResumeTiming();
        QElapsedTimer sinceTick;
        sinceTick.start();
        qint64 longest = 0;
        QTimer ticker;
        QObject::connect(&ticker, &QTimer::timeout,
                         [&] { longest = std::max(longest, sinceTick.restart()); });
        ticker.start(5);
        app.Frame().Commands().Trigger(CommandId::FileSave);
        longest = std::max(longest, sinceTick.elapsed());
        longestPauseMs = std::max(longestPauseMs, static_cast<double>(longest));
    }
    state.counters["longest_pause_ms"] = longestPauseMs;
    state.counters["modified"] = app.Doc().IsModified();
    state.counters["file_MiB"] =
        static_cast<double>(QFile(bench::CollectionFile()).size()) / (1 << 20);
}
BENCHMARK(BM_SaveAfterOneChange)->Unit(benchmark::kMillisecond)->Iterations(3);

// The yardstick of the save: the file copied as cp copies it (copy_file_range), on the
// same disk.
void BM_CopyFileLikeCp(benchmark::State& state) {
    const QString from = bench::CollectionFile();
    const QByteArray to = QFile::encodeName(from + QStringLiteral(".copy"));
    for (auto _ : state) {
        const int in = ::open(QFile::encodeName(from).constData(), O_RDONLY);
        const int out = ::open(to.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        struct stat info {};
        ::fstat(in, &info);
        for (off_t left = info.st_size; left > 0;) {
            const ssize_t copied =
                ::copy_file_range(in, nullptr, out, nullptr, static_cast<size_t>(left), 0);
            if (copied <= 0)
                break;
            left -= copied;
        }
        ::close(out);
        ::close(in);
    }
    ::unlink(to.constData());
}
BENCHMARK(BM_CopyFileLikeCp)->Unit(benchmark::kMillisecond)->Iterations(3);

// The backup of the 3.5 GB file before a save, on the same file system. The file's time
// is moved between runs, so that each run keeps a new backup.
void BM_BackupOnTheSameFileSystem(benchmark::State& state) {
    const QString path = bench::CollectionFile();
    QDateTime when = QDateTime::currentDateTime();
    for (auto _ : state) {
        state.PauseTiming();
        ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), nullptr, 0);
        when = when.addSecs(1);
        state.ResumeTiming();
        benchmark::DoNotOptimize(Backups::KeepPrevious(path, 3, when));
    }
    state.counters["backups"] =
        static_cast<double>(Backups::List(Backups::CollectionName(path)).size());
}
BENCHMARK(BM_BackupOnTheSameFileSystem)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

int main(int argc, char** argv) {
    return bench::Main<QApplication>(argc, argv, [](const QTemporaryDir& dir) {
        qputenv("XDG_DATA_HOME", dir.filePath(QStringLiteral("data")).toUtf8());
        bench::CollectionFile() = dir.filePath(QStringLiteral("photos.col"));
        CColDoc doc;
        SGenerateSpec spec;
        spec.items = kCoins;
        spec.imagesPerItem = 2;
        spec.pictureWidth = 1600;
        spec.pictureHeight = 1200;
        GenerateCollection(doc, spec);
        doc.SaveToFile(bench::CollectionFile());
    });
}
