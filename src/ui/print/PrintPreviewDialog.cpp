/*
 * Shows a print job one page at a time, drawn by the same CListPrinter code that prints it.
 * Paginate() builds the list printer, and Present() picks the page, works out the zoom and passes
 * both to the page widget, which keeps the current page number. Toolbar actions, the page box and
 * viewport resizes all lead to Present(). The page widget holds only a pointer to the list
 * printer, so each Paginate() must be followed by Present() before the next paint.
 */
#include "ui/print/PrintPreviewDialog.h"

#include "print/ListPrinter.h"
#include "ui/view/Pictures.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QPrinter>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The grey desk around the page.
constexpr int kPageGap = 24;
const QColor kDeskColour(118, 124, 132);
// Zooming out uses the inverse, 1 / 1.25 = 0.8, so one step in and one step out cancel unless a
// limit cuts in.
constexpr double kZoomStep = 1.25;
// Zoom limits, as parts of the page's real size on the screen.
constexpr double kMinZoom = 0.1;
constexpr double kMaxZoom = 4;
constexpr QSize kInitialSize(860, 980);

// Qt asks the factory about objects of many classes; a null answer leaves the others to their own
// factories. The isWidgetType() test is what makes the cast below valid.
QAccessibleInterface* PreviewPageAccessible(const QString& className, QObject* object) {
    if (className == QLatin1StringView("CPreviewPage") && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Graphic);
    return nullptr;
}

} // namespace

CPreviewPage::CPreviewPage(QWidget* parent) : QWidget(parent) {
    // A static initialiser runs once per process, so further pages don't install the factory
    // again.
    [[maybe_unused]] static const bool accessibleInstalled = [] {
        QAccessible::installFactory(PreviewPageAccessible);
        return true;
    }();
    setObjectName(QStringLiteral("previewPage"));
    setAccessibleName(tr("Page preview"));
    // Qt then skips erasing the background, which requires paintEvent() to fill the whole widget
    // on each call.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// Keeps the address of the printer for later paints, so the caller must keep it alive until
// another one is shown.
void CPreviewPage::Show(const CListPrinter& printer, int page, double zoom) {
    m_printer = &printer;
    m_page = page;
    m_zoom = zoom;
    // The fixed size is what the scroll area scrolls over once the page is larger than the
    // viewport.
    setFixedSize((QSizeF(printer.PageSize()) * zoom).toSize());
    // Rows are counted from 1 for the reader: a FirstRow() of 40 with 25 rows on the page reads
    // "rows 41 to 65".
    const int first = printer.FirstRow(page) + 1;
    const int rows = printer.RowsOn(page);
    setAccessibleDescription(rows > 0
                                 ? tr("Page %1 of %2, rows %3 to %4")
                                       .arg(page)
                                       .arg(printer.PageCount())
                                       .arg(first)
                                       .arg(first + rows - 1)
                                 : tr("Page %1 of %2, no rows").arg(page).arg(printer.PageCount()));
    update();
}

void CPreviewPage::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    // Before the first Show() there is no printer, and the widget stays a white sheet.
    if (!m_printer)
        return;
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    // PrintPage() can draw in printer units; the painter scales them to screen pixels.
    painter.scale(m_zoom, m_zoom);
    m_printer->PrintPage(painter, m_page);
}

// The order of the steps counts: BuildToolBar() needs the dialog's layout and creates the actions
// that ShowPage() enables, and Paginate() makes the list printer that ShowPage() reads.
CPrintPreviewDialog::CPrintPreviewDialog(const CListModel& list, QPrinter& printer,
                                         PageSetup pageSetup, QWidget* parent)
    : QDialog(parent), m_list(list), m_printer(printer), m_pageSetup(std::move(pageSetup)),
      m_scroll(new QScrollArea), m_page(new CPreviewPage), m_pageNumber(new QSpinBox),
      m_pageCount(new QLabel) {
    setObjectName(QStringLiteral("printPreview"));
    setWindowTitle(tr("Print Preview"));
    setWindowFlag(Qt::WindowMaximizeButtonHint);

    auto* desk = new QWidget;
    desk->setObjectName(QStringLiteral("previewDesk"));
    desk->setAutoFillBackground(true);
    QPalette palette = desk->palette();
    palette.setColor(QPalette::Window, kDeskColour);
    desk->setPalette(palette);
    auto* deskLayout = new QVBoxLayout(desk);
    deskLayout->setContentsMargins(kPageGap, kPageGap, kPageGap, kPageGap);
    deskLayout->addWidget(m_page, 0, Qt::AlignCenter);
    m_scroll->setObjectName(QStringLiteral("previewPages"));
    m_scroll->setAccessibleName(tr("Pages"));
    m_scroll->setWidget(desk);
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->viewport()->installEventFilter(this);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    BuildToolBar();
    layout->addWidget(m_scroll, 1);

    Paginate();
    const QRect screen = this->screen()->availableGeometry();
    // At most nine tenths of the free screen: with 1920 x 1040 available the bound is 1728 x 936,
    // so the dialog opens at 860 x 936.
    resize(kInitialSize.boundedTo(screen.size() * 9 / 10));
    ShowPage(1);
}

CPrintPreviewDialog::~CPrintPreviewDialog() = default;

void CPrintPreviewDialog::BuildToolBar() {
    auto* bar = new QToolBar;
    bar->setObjectName(QStringLiteral("previewToolbar"));
    bar->setAccessibleName(tr("Print Preview toolbar"));
    bar->setIconSize(QSize(20, 20));
    // Low-priority actions show their picture alone.
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // Goes in before the scroll area is added, which puts the bar on top.
    static_cast<QVBoxLayout*>(layout())->addWidget(bar);

    const auto add = [this, bar](const QString& name, const QString& text, const char* icon,
                                 const QKeySequence& keys, auto slot) {
        QAction* action = bar->addAction(DataIcon(QString::fromLatin1(icon)), text);
        action->setObjectName(name);
        action->setShortcut(keys);
        if (!keys.isEmpty())
            action->setToolTip(text + QStringLiteral(" (") +
                               keys.toString(QKeySequence::NativeText) + u')');
        connect(action, &QAction::triggered, this, slot);
        return action;
    };
    // Same as add(), with the low priority that drops the text beside the icon.
    const auto addPicture = [&add](auto&&... args) {
        QAction* action = add(args...);
        action->setPriority(QAction::LowPriority);
        return action;
    };
    // Printing is left to the caller, which sees the dialog accepted.
    add(QStringLiteral("previewPrint"), tr("Print..."), "print", QKeySequence::Print,
        [this] { accept(); });
    add(QStringLiteral("previewPageSetup"), tr("Page Setup..."), "print-setup", {}, [this] {
        // The new layout may have fewer pages. Present() clamps the number, so page 12 of a list
        // that now has 9 pages becomes page 9.
        if (m_pageSetup && m_pageSetup(m_printer, this)) {
            Paginate();
            Present(CurrentPage());
        }
    });
    bar->addSeparator();

    m_first = addPicture(QStringLiteral("previewFirst"), tr("First Page"), "page-first",
                         QKeySequence(Qt::CTRL | Qt::Key_Home), [this] { ShowPage(1); });
    m_previous = addPicture(QStringLiteral("previewPrevious"), tr("Previous Page"), "page-previous",
                            QKeySequence(Qt::Key_PageUp), [this] { ShowPage(CurrentPage() - 1); });
    m_pageNumber->setObjectName(QStringLiteral("previewPageNumber"));
    m_pageNumber->setAccessibleName(tr("Page"));
    m_pageNumber->setButtonSymbols(QAbstractSpinBox::NoButtons);
    m_pageNumber->setAlignment(Qt::AlignRight);
    // Without this, typing 12 would first jump to page 1.
    m_pageNumber->setKeyboardTracking(false);
    connect(m_pageNumber, &QSpinBox::valueChanged, this, &CPrintPreviewDialog::ShowPage);
    bar->addWidget(m_pageNumber);
    m_pageCount->setObjectName(QStringLiteral("previewPageCount"));
    m_pageCount->setContentsMargins(6, 0, 6, 0);
    bar->addWidget(m_pageCount);
    m_next = addPicture(QStringLiteral("previewNext"), tr("Next Page"), "page-next",
                        QKeySequence(Qt::Key_PageDown), [this] { ShowPage(CurrentPage() + 1); });
    m_last = addPicture(QStringLiteral("previewLast"), tr("Last Page"), "page-last",
                        QKeySequence(Qt::CTRL | Qt::Key_End), [this] { ShowPage(PageCount()); });
    bar->addSeparator();

    m_fitWidth = addPicture(QStringLiteral("previewFitWidth"), tr("Fit Width"), "fit-width",
                            QKeySequence(), [this] { SetFit(Fit::Width); });
    m_fitPage = addPicture(QStringLiteral("previewFitPage"), tr("Fit Page"), "fit-page",
                           QKeySequence(), [this] { SetFit(Fit::Page); });
    m_fitWidth->setCheckable(true);
    m_fitPage->setCheckable(true);
    // Matches the initial m_fit. Setting the check does not emit triggered, so SetFit() is not run
    // here, before a list printer exists.
    m_fitPage->setChecked(true);
    addPicture(QStringLiteral("previewZoomOut"), tr("Zoom Out"), "zoom-out",
               QKeySequence(QKeySequence::ZoomOut), [this] { Zoom(1 / kZoomStep); });
    addPicture(QStringLiteral("previewZoomIn"), tr("Zoom In"), "zoom-in",
               QKeySequence(QKeySequence::ZoomIn), [this] { Zoom(kZoomStep); });

    auto* spacer = new QWidget;
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    bar->addWidget(spacer);
    add(QStringLiteral("previewClose"), tr("Close"), "cancel", QKeySequence(),
        [this] { reject(); });
}

int CPrintPreviewDialog::PageCount() const {
    return m_listPrinter->PageCount();
}

// Replaces the list printer, which leaves the page widget pointing at the old one until Present()
// is called.
void CPrintPreviewDialog::Paginate() {
    m_listPrinter = std::make_unique<CListPrinter>(m_list, m_printer);
    // A new range can change the box's value, and the signal would call ShowPage() in the middle
    // of the update.
    const QSignalBlocker blocker(m_pageNumber);
    m_pageNumber->setRange(1, PageCount());
    m_pageCount->setText(tr("of %1").arg(PageCount()));
}

// Turning to a page starts at its top; resizing, zooming and Page Setup use Present() and leave
// the scroll position alone.
void CPrintPreviewDialog::ShowPage(int page) {
    Present(page);
    m_scroll->verticalScrollBar()->setValue(0);
}

// Out-of-range numbers are allowed, so Previous and Next can pass the current page minus or plus
// one unchecked. The clamp itself needs a PageCount() of at least 1.
void CPrintPreviewDialog::Present(int page) {
    page = std::clamp(page, 1, PageCount());
    {
        // Keeps setValue() from coming back through ShowPage() and scrolling to the top.
        const QSignalBlocker blocker(m_pageNumber);
        m_pageNumber->setValue(page);
    }
    if (m_fit != Fit::None)
        m_zoom = FittedZoom();
    m_page->Show(*m_listPrinter, page, m_zoom);
    m_first->setEnabled(page > 1);
    m_previous->setEnabled(page > 1);
    m_next->setEnabled(page < PageCount());
    m_last->setEnabled(page < PageCount());
}

// Gives the scale at which the page and its margins fill the viewport. With 848 x 1048 pixels the
// room is 800 x 1000; a page of 4000 x 8000 units then fits whole at min(0.2, 0.125) = 0.125, and
// by width, with a 16 pixel scroll bar, at 784 / 4000 = 0.196.
double CPrintPreviewDialog::FittedZoom() const {
    const QSize page = m_listPrinter->PageSize();
    const QSize room = m_scroll->viewport()->size() - QSize(2 * kPageGap, 2 * kPageGap);
    // With no room or an empty page the old zoom stays, which also avoids dividing by zero.
    if (page.isEmpty() || room.isEmpty())
        return m_zoom;
    if (m_fit == Fit::Width) {
        // Room for the scroll bar that the taller page will need.
        const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        return std::max(1, room.width() - bar) / static_cast<double>(page.width());
    }
    return std::min(room.width() / static_cast<double>(page.width()),
                    room.height() / static_cast<double>(page.height()));
}

// Sets both checks itself because a click on a checkable action toggles it: choosing Fit Page
// twice would otherwise leave it unchecked while still in force.
void CPrintPreviewDialog::SetFit(Fit fit) {
    m_fit = fit;
    m_fitWidth->setChecked(fit == Fit::Width);
    m_fitPage->setChecked(fit == Fit::Page);
    Present(CurrentPage());
}

// Starts from the zoom in use, a fitted one included, then drops the fit so that Present() does
// not compute it anew. On a 96 dpi screen with a 1200 dpi printer the real size is 0.08, so the
// zoom stays between 0.008 and 0.32.
void CPrintPreviewDialog::Zoom(double factor) {
    // The page's real size on this screen.
    const double real = logicalDpiX() / static_cast<double>(m_printer.logicalDpiX());
    m_zoom = std::clamp(m_zoom * factor, real * kMinZoom, real * kMaxZoom);
    SetFit(Fit::None);
}

// A fitted page follows the window's size, while a zoom set by hand stays. The event is passed on
// so the scroll area still handles its own resize.
bool CPrintPreviewDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_scroll->viewport() && event->type() == QEvent::Resize && m_fit != Fit::None)
        Present(CurrentPage());
    return QDialog::eventFilter(watched, event);
}
