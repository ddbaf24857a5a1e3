/*
 * Fills the band with a vertical gradient, then draws a one-pixel seam over one edge.
 */
#include "ui/frame/BarBackground.h"

#include <QLinearGradient>
#include <QPainter>

namespace {
const QColor kTop(247, 250, 255);
const QColor kBottom(220, 230, 251);
const QColor kSeam(180, 196, 228);
} // namespace

void PaintBarBackground(QPainter& painter, const QRect& rect, BarSeam seam) {
    QLinearGradient gradient(rect.topLeft(), rect.bottomLeft());
    gradient.setColorAt(0, kTop);
    gradient.setColorAt(1, kBottom);
    painter.fillRect(rect, gradient);
    // QRect::bottom() is top + height - 1, so a band of height 30 at 0 gets its seam on row 29,
    // inside the rect.
    const int seamY = seam == BarSeam::Bottom ? rect.bottom() : rect.top();
    painter.fillRect(QRect(rect.left(), seamY, rect.width(), 1), kSeam);
}
