/*
 * Stores a size for each dock state and puts it back when the state changes. ApplySize sets the
 * size for the current state and resizeEvent records new ones, with m_applying keeping the first
 * from feeding the second.
 */
#include "ui/frame/SizingBar.h"

#include <QMainWindow>
#include <QResizeEvent>
#include <QScopedValueRollback>

namespace {

bool IsSide(Qt::DockWidgetArea area) {
    return area == Qt::LeftDockWidgetArea || area == Qt::RightDockWidgetArea;
}

} // namespace

CSizingBar::CSizingBar(const QString& title, QMainWindow& frame)
    : QDockWidget(title), m_frame(frame) {
    setMinimumSize(kMinimumDocked, kMinimumDocked);
    connect(this, &QDockWidget::dockLocationChanged, this, [this](Qt::DockWidgetArea area) {
        // Without a dock area m_area keeps the last docked side.
        if (area == Qt::NoDockWidgetArea)
            return;
        m_area = area;
        ApplySize();
    });
    connect(this, &QDockWidget::topLevelChanged, this, [this] { ApplySize(); });
}

void CSizingBar::DockAt(Qt::DockWidgetArea area) {
    m_area = area;
    m_frame.addDockWidget(area, this);
    ApplySize();
}

void CSizingBar::ApplySize() {
    // The flag returns to its former value on every way out.
    QScopedValueRollback applying(m_applying, true);
    if (isFloating())
        resize(m_floating);
    else if (IsSide(m_area))
        m_frame.resizeDocks({this}, {m_width}, Qt::Horizontal);
    else
        m_frame.resizeDocks({this}, {m_height}, Qt::Vertical);
}

void CSizingBar::resizeEvent(QResizeEvent* event) {
    QDockWidget::resizeEvent(event);
    // Resizes of a hidden bar are not recorded either, so they cannot replace a stored size.
    if (m_applying || !isVisible())
        return;
    if (isFloating())
        m_floating = event->size();
    else if (IsSide(m_area))
        m_width = event->size().width();
    else
        m_height = event->size().height();
}
