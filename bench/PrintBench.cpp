#include "BenchFixtures.h"

#include "browse/ListModel.h"
#include "ui/print/PrintPreviewDialog.h"

#include <QApplication>
#include <QPrinter>

// Print Preview of 100,000 coins: from the command to the first page painted.
namespace {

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
        CPrintPreviewDialog dialog(list, printer, {});
        dialog.show();
        benchmark::DoNotOptimize(dialog.grab());
        pages = dialog.PageCount();
    }
    state.counters["rows"] = list.RowCount();
    state.counters["pages"] = pages;
}
BENCHMARK(BM_PrintPreviewFirstPage)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return bench::Main<QApplication>(argc, argv);
}
