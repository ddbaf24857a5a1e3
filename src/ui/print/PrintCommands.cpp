/*
 * Runs the four print commands of the main list on one shared printer. Each command first calls
 * TurnPage(), which sets the orientation the columns need until the user has picked one in Page
 * Setup. Print and direct print end in PrintJob(), while an accepted preview goes on to Print().
 * Pagination is never kept here: a new CListPrinter is built from the shown list and the printer
 * whenever pages are counted or printed.
 */
#include "ui/print/PrintCommands.h"

#include "browse/ListModel.h"
#include "core/ColDoc.h"
#include "print/ListPrinter.h"
#include "ui/commands/CommandRegistry.h"
#include "ui/frame/ColMainFrame.h"
#include "ui/view/ColView.h"
#include "ui/view/WaitCursor.h"

#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>

SPrintDialogs StandardPrintDialogs() {
    return {[](QPrinter& printer, int pageCount, QWidget* parent) {
                QPrintDialog dialog(&printer, parent);
                dialog.setMinMax(1, pageCount);
                return dialog.exec() == QDialog::Accepted;
            },
            [](QPrinter& printer, QWidget* parent) {
                QPageSetupDialog dialog(&printer, parent);
                return dialog.exec() == QDialog::Accepted;
            }};
}

// The handlers capture this object and live in the frame's registry, so no print command may run
// after it is destroyed.
CPrintCommands::CPrintCommands(CColDoc& doc, CColMainFrame& frame, SPrintDialogs dialogs)
    : m_doc(doc), m_frame(frame), m_dialogs(std::move(dialogs)) {
    CCommandRegistry& commands = frame.Commands();
    commands.SetHandler(CommandId::Print, [this] { this->Print(); });
    commands.SetHandler(CommandId::PrintDirect, [this] { this->PrintDirect(); });
    commands.SetHandler(CommandId::PrintPreview, [this] { Preview(); });
    commands.SetHandler(CommandId::PrintSetup, [this] { this->PrintSetup(); });
}

CPrintCommands::~CPrintCommands() = default;

QPrinter& CPrintCommands::Printer() {
    if (!m_printer)
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *m_printer;
}

void CPrintCommands::Print() {
    TurnPage();
    QPrinter& printer = Printer();
    // This count only bounds the dialog's page range. PrintJob() counts again, since the dialog
    // may have changed the paper.
    const int pages = CListPrinter(m_frame.View().ShownList(), printer).PageCount();
    if (m_dialogs.print(printer, pages, &m_frame))
        PrintJob();
}

void CPrintCommands::PrintDirect() {
    TurnPage();
    // The shared printer keeps the range of an earlier Print(), which would otherwise limit this
    // job too.
    Printer().setPrintRange(QPrinter::AllPages);
    PrintJob();
}

void CPrintCommands::Preview() {
    TurnPage();
    // Page Setup goes through PageSetup() here as well, so an orientation changed from the preview
    // is remembered.
    CPrintPreviewDialog dialog(
        m_frame.View().ShownList(), Printer(),
        [this](QPrinter& printer, QWidget* parent) { return PageSetup(printer, parent); },
        &m_frame);
    if (dialog.exec() == QDialog::Accepted)
        Print();
}

void CPrintCommands::PrintSetup() {
    TurnPage();
    PageSetup(Printer(), &m_frame);
}

void CPrintCommands::TurnPage() {
    if (m_orientationChosen)
        return;
    QPrinter& printer = Printer();
    printer.setPageOrientation(
        CListPrinter::Orientation(m_frame.View().ShownList(), PrintedColumns::Shown, printer));
}

bool CPrintCommands::PageSetup(QPrinter& printer, QWidget* parent) {
    const QPageLayout::Orientation before = printer.pageLayout().orientation();
    if (!m_dialogs.pageSetup(printer, parent))
        return false;
    // Accepting the dialog without turning the page leaves the automatic orientation in force.
    if (printer.pageLayout().orientation() != before)
        m_orientationChosen = true;
    return true;
}

void CPrintCommands::PrintJob() {
    QPrinter& printer = Printer();
    const CListModel& list = m_frame.View().ShownList();
    const CListPrinter job(list, printer);
    int first = 1;
    int last = job.PageCount();
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        first = printer.fromPage();
        last = printer.toPage();
    }
    bool printed = false;
    {
        IProgress* progress = m_doc.Progress();
        // The steps are the pages of the range that exist: pages 3 to 12 of a 10-page list give 10
        // - 3 + 1 = 8. A range that starts past the end would come out negative and counts as 0.
        if (progress)
            progress->Start(std::max(0, std::min(last, job.PageCount()) - first + 1));
        // Lives until the inner block closes, so the wait cursor is gone before an error message
        // can appear.
        CWaitCursor wait;
        printed = job.Print(printer, first, last, [progress] {
            if (progress)
                progress->Step();
        });
        if (progress)
            progress->End();
    }
    if (printed)
        m_frame.ShowStatus(
            QCoreApplication::translate("CPrintCommands", "Printed %1").arg(RowsText(list)));
    else if (m_doc.Prompts())
        m_doc.Prompts()->ShowError(
            QCoreApplication::translate("CPrintCommands", "Unable to print the list."));
}
