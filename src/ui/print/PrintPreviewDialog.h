#pragma once

#include <QDialog>
#include <QWidget>

#include <functional>
#include <memory>

class CListModel;
class CListPrinter;
class QAction;
class QLabel;
class QPrinter;
class QScrollArea;
class QSpinBox;

// One page of the preview, drawn by the list printer at the preview's scale.
class CPreviewPage : public QWidget {
    Q_OBJECT
public:
    explicit CPreviewPage(QWidget* parent = nullptr);

    void Show(const CListPrinter& printer, int page, double zoom);
    int Page() const { return m_page; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const CListPrinter* m_printer = nullptr;
    int m_page = 1;
    // Screen pixels per device unit of the printer.
    double m_zoom = 1;
};

// The pages of a print job as they will print, one at a time. Only the page shown
// is drawn, so the first page of a list of any length shows at once. Accepted when
// the user asks to print.
class CPrintPreviewDialog : public QDialog {
    Q_OBJECT
public:
    // Page Setup runs pageSetup on the printer; true when it changed the page.
    using PageSetup = std::function<bool(QPrinter&, QWidget*)>;

    CPrintPreviewDialog(const CListModel& list, QPrinter& printer, PageSetup pageSetup,
                        QWidget* parent = nullptr);
    ~CPrintPreviewDialog() override;

    int PageCount() const;
    int CurrentPage() const { return m_page->Page(); }
    void ShowPage(int page);
    CPreviewPage& PageWidget() { return *m_page; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Fit { None, Width, Page };

    void BuildToolBar();
    void Paginate();
    void SetFit(Fit fit);
    void Zoom(double factor);
    // Shows a page without moving the view.
    void Present(int page);
    double FittedZoom() const;

    const CListModel& m_list;
    QPrinter& m_printer;
    PageSetup m_pageSetup;
    std::unique_ptr<CListPrinter> m_listPrinter;
    QScrollArea* m_scroll;
    CPreviewPage* m_page;
    QSpinBox* m_pageNumber;
    QLabel* m_pageCount;
    QAction* m_first = nullptr;
    QAction* m_previous = nullptr;
    QAction* m_next = nullptr;
    QAction* m_last = nullptr;
    QAction* m_fitWidth = nullptr;
    QAction* m_fitPage = nullptr;
    Fit m_fit = Fit::Page;
    double m_zoom = 1;
};
