/*
 * Wraps a CPieChart in a widget: changes go to the chart and then request a repaint, and
 * horizontal mouse movement is passed on as rotation.
 */
#include "ui/view/PieChartWidget.h"

#include "ui/view/AccessibleRole.h"

#include <QMouseEvent>

namespace {

constexpr int kPreferredSide = 260;

} // namespace

CPieChartWidget::CPieChartWidget(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("pieChart"));
    SetAccessibleRole(*this, QAccessible::Chart);
    setAccessibleName(tr("Pie chart"));
    // Qt no longer clears the background before painting, so the chart has to cover the whole
    // widget.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::CrossCursor);
}

void CPieChartWidget::SetTitle(const QString& title) {
    m_chart.SetTitle(title);
    update();
}

void CPieChartWidget::AddSlice(const SPieSlice& slice) {
    m_chart.AddSlice(slice);
    update();
}

QSize CPieChartWidget::sizeHint() const {
    return {kPreferredSide, kPreferredSide};
}

void CPieChartWidget::paintEvent(QPaintEvent*) {
    m_chart.Paint(*this);
}

void CPieChartWidget::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        m_dragX = qRound(event->position().x());
}

void CPieChartWidget::mouseMoveEvent(QMouseEvent* event) {
    if (!m_dragX)
        return;
    const int x = qRound(event->position().x());
    // Only the distance since the last event is passed: a move from x 100 to 112 gives 12, and 112
    // becomes the new start, so no movement counts twice.
    m_chart.Rotate(x - *m_dragX);
    m_dragX = x;
    update();
}

void CPieChartWidget::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        m_dragX.reset();
}
