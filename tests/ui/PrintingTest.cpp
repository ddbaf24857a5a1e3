/*
 * Prints and previews a coin list through the window's commands and checks the pages in the
 * resulting PDF, the dialogs asked, the progress and the errors. SPrintRig saves a collection,
 * starts the application on it and registers the print commands with callbacks that stand in for
 * the printer and setup dialogs. A test sets the rig's answers first, then triggers a command and
 * reads what the callbacks and recorders have kept. The commands hold one printer, so paper chosen
 * in one step stays for the next.
 */
#include "Fakes.h"
#include "PdfText.h"
#include "UiTestSupport.h"
#include "browse/ListModel.h"
#include "print/ListPrinter.h"
#include "ui/app/ColApp.h"
#include "ui/commands/CommandRegistry.h"
#include "ui/frame/ColMainFrame.h"
#include "ui/print/PrintCommands.h"
#include "ui/print/PrintPreviewDialog.h"
#include "ui/view/ColView.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPrinter>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

// The window on a coin collection, its print commands answering through scripted
// dialogs; the printer dialog sends the job to a PDF file.
struct SPrintRig {
    explicit SPrintRig(int coins) {
        const QString collection = settings.FilePath(QStringLiteral("coins.col"));
        // The result is kept for the test to check, as a constructor cannot report it. If saving
        // fails, the application is not started.
        opened = SaveCoins(collection, coins) && app.Start({collection});
        app.Doc().SetPrompts(&prompts);
        app.Doc().SetProgress(&progress);
        commands = std::make_unique<CPrintCommands>(app.Doc(), app.Frame(), Dialogs());
    }

    SPrintDialogs Dialogs() {
        return {[this](QPrinter& printer, int pageCount, QWidget*) {
                    // Recorded before the answer is looked at, so a cancelled dialog also leaves
                    // its page count.
                    offeredPages << pageCount;
                    if (!printAnswer)
                        return false;
                    // The .pdf suffix makes QPrinter write a PDF file instead of using a real
                    // printer.
                    printer.setOutputFileName(pdf);
                    printer.setPrintRange(range ? QPrinter::PageRange : QPrinter::AllPages);
                    if (range)
                        printer.setFromTo(range->first, range->second);
                    return true;
                },
                [this](QPrinter& printer, QWidget*) {
                    ++setupAsked;
                    printer.setPageSize(QPageSize(setupSize));
                    // Without a chosen orientation the printer keeps the one it has; only the
                    // paper size changes.
                    if (setupOrientation)
                        printer.setPageOrientation(*setupOrientation);
                    return true;
                }};
    }

    bool Trigger(CommandId id) { return app.Frame().Commands().Trigger(id); }

    // Lays out the current list on the commands' own printer, so the count follows earlier setup
    // changes. Tests that compare sizes must call it before they trigger Print Setup.
    int PagesNow() {
        return CListPrinter(app.Frame().View().List(), commands->Printer()).PageCount();
    }

    // Declared first because the default of pdf below asks it for a path, and members are
    // initialised in order. The commands come after the application and are therefore destroyed
    // before it.
    CTestSettings settings;
    SScriptedDialogs lifecycle;
    CColApp app{lifecycle.Dialogs()};
    CRecordingPrompts prompts;
    CRecordingProgress progress;
    std::unique_ptr<CPrintCommands> commands;
    bool opened = false;
    QString pdf = settings.FilePath(QStringLiteral("list.pdf"));
    bool printAnswer = true;
    std::optional<std::pair<int, int>> range;
    QList<int> offeredPages;
    int setupAsked = 0;
    QPageSize::PageSizeId setupSize = QPageSize::A5;
    std::optional<QPageLayout::Orientation> setupOrientation;
};

// Runs a modal dialog's test once it shows, and closes it if the test left it open.
template <class Dialog> void WhenShown(const std::function<void(Dialog&)>& test) {
    // Must be called before the command is triggered. The command blocks in the dialog's event
    // loop, and the timer fires there. The function is copied because the argument may be gone by
    // then.
    QTimer::singleShot(0, [test] {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        test(*dialog);
        // A dialog left open would keep the triggering command from returning. This also runs
        // after a failed check, which only leaves the test function.
        if (dialog->isVisible())
            dialog->reject();
    });
}

void TriggerAction(QWidget& dialog, const char* name) {
    auto* action = dialog.findChild<QAction*>(QString::fromLatin1(name));
    QVERIFY2(action, name);
    // A disabled action ignores trigger(), so callers notice it only by the missing effect.
    action->trigger();
}

} // namespace

class PrintingTest : public QObject {
    Q_OBJECT
private slots:
    // The printer dialog learns the page count, the job prints the chosen pages to a
    // PDF file and drives the progress indicator page by page.
    void printsThroughThePrinterDialog_data() {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        // From 0 stands for no range: the dialog then chooses all pages.
        QTest::newRow("all pages") << 0 << 0;
        QTest::newRow("page 2 only") << 2 << 2;
    }

    void printsThroughThePrinterDialog() {
        QFETCH(int, from);
        QFETCH(int, to);
        SPrintRig rig(200);
        QVERIFY(rig.opened);
        const int pages = rig.PagesNow();
        // At least three pages are needed so that page 2 has a page on either side and printing it
        // alone really leaves something out.
        QCOMPARE_GE(pages, 3);
        if (from > 0)
            rig.range = std::pair(from, to);
        QVERIFY(rig.Trigger(CommandId::Print));
        QCOMPARE(rig.offeredPages, QList<int>{pages});

        const std::optional<QStringList> texts = PdfPageTexts(rig.pdf);
        QVERIFY(texts);
        const int first = from > 0 ? from : 1;
        const int last = from > 0 ? to : pages;
        // For page 2 only this is 2 - 2 + 1 = 1 page.
        QCOMPARE(texts->size(), last - first + 1);
        // The PDF's first page is the first chosen one, hence page - first. Its text keeps the
        // number within the whole list, so the single page reads "2 of" the full count.
        for (int page = first; page <= last; ++page)
            QVERIFY(
                texts->at(page - first).contains(QStringLiteral("%1 of %2").arg(page).arg(pages)));
        // Progress covers the pages printed, not the pages of the whole list.
        QCOMPARE(rig.progress.range, last - first + 1);
        QCOMPARE(rig.progress.steps, last - first + 1);
        QVERIFY(rig.progress.ended);
        QVERIFY(rig.prompts.errors.isEmpty());
    }

    void cancelledPrinterDialogPrintsNothing() {
        SPrintRig rig(5);
        rig.printAnswer = false;
        QVERIFY(rig.Trigger(CommandId::Print));
        QCOMPARE(rig.offeredPages.size(), 1);
        QVERIFY(!QFile::exists(rig.pdf));
        QCOMPARE(rig.progress.range, -1);
    }

    // Direct printing asks nothing; a printer that cannot start is reported.
    void directPrint() {
        SPrintRig rig(5);
        // No dialog will set the output, so the file is set on the printer beforehand.
        rig.commands->Printer().setOutputFileName(rig.pdf);
        QVERIFY(rig.Trigger(CommandId::PrintDirect));
        QVERIFY(rig.offeredPages.isEmpty());
        const std::optional<QStringList> texts = PdfPageTexts(rig.pdf);
        QVERIFY(texts);
        QCOMPARE(texts->size(), 1);
        QVERIFY(texts->at(0).contains(QStringLiteral("1 of 1")));
        QVERIFY(rig.prompts.errors.isEmpty());

        // The folder "no" does not exist, so the job cannot start. Trigger() still returns true,
        // as it reports that the command ran and not that it printed.
        rig.commands->Printer().setOutputFileName(
            rig.settings.FilePath(QStringLiteral("no/x.pdf")));
        QVERIFY(rig.Trigger(CommandId::PrintDirect));
        QCOMPARE(rig.prompts.errors, QStringList{QStringLiteral("Unable to print the list.")});
    }

    // The preview pages through the job, takes a new paper size from Page Setup and
    // hands over to the printer dialog.
    void previewPagesThroughAndPrints() {
        SPrintRig rig(200);
        const int pages = rig.PagesNow();
        const int perPage =
            CListPrinter(rig.app.Frame().View().List(), rig.commands->Printer()).RowsPerPage();
        // The printer dialog is cancelled, but its page count is still recorded for the check at
        // the end.
        rig.printAnswer = false;
        WhenShown<CPrintPreviewDialog>([&](CPrintPreviewDialog& dialog) {
            QCOMPARE(dialog.PageCount(), pages);
            QCOMPARE(dialog.CurrentPage(), 1);
            QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("previewPageCount"))->text(),
                     QStringLiteral("of %1").arg(pages));
            QCOMPARE(dialog.PageWidget().accessibleDescription(),
                     QStringLiteral("Page 1 of %1, rows 1 to %2").arg(pages).arg(perPage));
            TriggerAction(dialog, "previewNext");
            QCOMPARE(dialog.CurrentPage(), 2);
            TriggerAction(dialog, "previewLast");
            QCOMPARE(dialog.CurrentPage(), pages);
            QVERIFY(!dialog.findChild<QAction*>(QStringLiteral("previewNext"))->isEnabled());
            QVERIFY(!dialog.PageWidget().grab().isNull());

            // Smaller paper holds fewer rows, so the page count grows. The preview stays on the
            // same page number, which was the last page before and no longer is.
            rig.setupSize = QPageSize::A6;
            TriggerAction(dialog, "previewPageSetup");
            QCOMPARE(rig.setupAsked, 1);
            QCOMPARE_GT(dialog.PageCount(), pages);
            QCOMPARE(dialog.CurrentPage(), pages);
            TriggerAction(dialog, "previewPrint");
        });
        QVERIFY(rig.Trigger(CommandId::PrintPreview));
        QCOMPARE(rig.offeredPages.size(), 1);
        // The dialog is offered the count for the new paper, not the one measured before the
        // preview.
        QCOMPARE_GT(rig.offeredPages[0], pages);
    }

    // Columns wider than an upright page turn it on its side, until the user turns
    // it back in Page Setup.
    void turnsThePageForWideColumns() {
        SPrintRig rig(20);
        CListModel& list = rig.app.Frame().View().List();
        // Showing every column makes the list wider than an upright page.
        for (int column = 0; column < list.Columns().Count(); ++column)
            list.SetColumnVisible(column, true);
        // Used only when Print Setup runs below, where it keeps the answer from switching to the
        // rig's default of A5.
        rig.setupSize = QPageSize::A4;
        QVERIFY(rig.Trigger(CommandId::Print));
        QCOMPARE(rig.commands->Printer().pageLayout().orientation(), QPageLayout::Landscape);
        const std::optional<QStringList> texts = PdfPageTexts(rig.pdf);
        QVERIFY(texts);
        QVERIFY(texts->value(0).contains(QStringLiteral("Page 1 of ")));

        // The columns are still too wide, so the second print would turn the page again if the
        // user's own choice did not take precedence.
        rig.setupOrientation = QPageLayout::Portrait;
        QVERIFY(rig.Trigger(CommandId::PrintSetup));
        QVERIFY(rig.Trigger(CommandId::Print));
        QCOMPARE(rig.commands->Printer().pageLayout().orientation(), QPageLayout::Portrait);
    }

    // Print Setup keeps its paper for the jobs that follow.
    void printSetupChangesTheNextJob() {
        SPrintRig rig(200);
        // Measured before the setup; larger A3 paper must then need fewer pages for the same 200
        // coins.
        const int a4Pages = rig.PagesNow();
        rig.setupSize = QPageSize::A3;
        QVERIFY(rig.Trigger(CommandId::PrintSetup));
        QCOMPARE(rig.setupAsked, 1);
        QVERIFY(rig.Trigger(CommandId::Print));
        QCOMPARE_LT(rig.offeredPages.value(0), a4Pages);
        const std::optional<QStringList> texts = PdfPageTexts(rig.pdf);
        QVERIFY(texts);
        // The offered count and the pages really written must agree, so both have to use the new
        // paper.
        QCOMPARE(texts->size(), rig.offeredPages.value(0));
    }
};

QTEST_MAIN(PrintingTest)
#include "PrintingTest.moc"
