/*
 * Times two ways from a coin collection to pages: the preview dialog up to its first painted page,
 * and the command-line print to a PDF. The preview works on a document filled in memory, while the
 * PDF run reads the collection file that main() saves in the temporary folder, so that setup has
 * to come before the benchmarks.
 */
#include "BenchFixtures.h"

#include "browse/ListModel.h"
#include "cli/CliApp.h"
#include "print/ListPrinter.h"
#include "ui/print/PrintPreviewDialog.h"

#include <QApplication>
#include <QPrinter>

#include <sstream>

namespace {

QString& Folder() {
    static QString folder;
    return folder;
}

QString CollectionFile() {
    return Folder() + QStringLiteral("/coins.col");
}

// Print Preview of 100,000 coins: from the command to the first page painted.
void BM_PrintPreviewFirstPage(benchmark::State& state) {
    CColDoc doc;
    bench::FillCoins(doc, bench::kItems);
    CListModel list(doc);
    list.Fill(ViewKind::Collection);
    QPrinter printer(QPrinter::HighResolution);
    // The same pages as on paper, without a printer installed.
    printer.setOutputFormat(QPrinter::PdfFormat);
    int pages = 0;
    for (auto _ : state) {
        // The orientation is set before the dialog is built on the printer, and choosing it counts
        // in the time.
        printer.setPageOrientation(CListPrinter::Orientation(list, PrintedColumns::Shown, printer));
        CPrintPreviewDialog dialog(list, printer, {});
        dialog.show();
        benchmark::DoNotOptimize(dialog.grab());
        pages = dialog.PageCount();
    }
    state.counters["rows"] = list.RowCount();
    state.counters["pages"] = pages;
}
BENCHMARK(BM_PrintPreviewFirstPage)->Unit(benchmark::kMillisecond);

// vellumark-cli print of 100,000 coins: loading, laying out and writing every page.
void BM_PrintCollectionToPdf(benchmark::State& state) {
    const std::string pdf = (Folder() + QStringLiteral("/coins.pdf")).toStdString();
    for (auto _ : state) {
        std::ostringstream out;
        std::ostringstream err;
        // Runs inside this process with its output caught in streams, so the error text can serve
        // as the benchmark's message on failure.
        const int code = RunCli({"print", CollectionFile().toStdString(), "-o", pdf}, out, err);
        if (code != kExitOk)
            state.SkipWithError(err.str().c_str());
    }
}
BENCHMARK(BM_PrintCollectionToPdf)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv) {
    return bench::Main<QApplication>(argc, argv, [](const QTemporaryDir& dir) {
        // Must come first, as CollectionFile() builds its path from it.
        Folder() = dir.path();
        CColDoc doc;
        bench::FillCoins(doc, bench::kItems);
        doc.SaveToFile(CollectionFile());
    });
}
