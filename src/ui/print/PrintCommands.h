#pragma once

#include "ui/print/PrintPreviewDialog.h"

#include <functional>
#include <memory>

class CColDoc;
class CColMainFrame;
class QPrinter;

// The dialogs of printing; the tests put scripted answers in their place.
struct SPrintDialogs {
    // The printer dialog for a job of pageCount pages; false when cancelled.
    std::function<bool(QPrinter&, int pageCount, QWidget*)> print;
    // Paper, orientation and margins; false when cancelled.
    CPrintPreviewDialog::PageSetup pageSetup;
};

// The real dialogs.
SPrintDialogs StandardPrintDialogs();

// Print, direct print, Print Preview and Print Setup of the main list. One printer
// keeps its settings for the whole run; each job paginates the list anew, on a page
// turned as its columns need until the user turns the page in Page Setup.
class CPrintCommands {
public:
    CPrintCommands(CColDoc& doc, CColMainFrame& frame,
                   SPrintDialogs dialogs = StandardPrintDialogs());
    ~CPrintCommands();

    // Made when first needed: finding the printers can take a moment.
    QPrinter& Printer();

    void Print();
    void PrintDirect();
    void Preview();
    void PrintSetup();

private:
    // Prints the pages the printer's range names, driving the progress indicator.
    void PrintJob();
    // Landscape when the columns the list shows are wider than an upright page.
    void TurnPage();
    // Page Setup; an orientation the user changes there is kept for the run.
    bool PageSetup(QPrinter& printer, QWidget* parent);

    CColDoc& m_doc;
    CColMainFrame& m_frame;
    SPrintDialogs m_dialogs;
    std::unique_ptr<QPrinter> m_printer;
    bool m_orientationChosen = false;
};
