/*
 * Paints a caption on a field of one colour, choosing ink that stands out from it. SetColour()
 * updates the spoken description along with the picture, so assistive tools get the same colour as
 * the eye.
 */
#include "ui/dialogs/settings/ColourSwatch.h"

#include "ui/dialogs/settings/PaintedAreasAccessible.h"

#include <QEvent>
#include <QPainter>

namespace {

constexpr int kMinimumWidth = 120;

// Black on light colours, white on dark ones.
QColor InkOn(const QColor& colour) {
    // qGray weights green most and blue least: pure red gives 87 and gets white ink, yellow gives
    // 215 and gets black.
    return qGray(colour.rgb()) < 128 ? Qt::white : Qt::black;
}

} // namespace

CColourSwatch::CColourSwatch(const QString& caption, QWidget* parent)
    : QWidget(parent), m_caption(caption) {
    InstallPaintedAreasAccessible();
    setAccessibleName(caption);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    SetColour(Qt::white);
}

void CColourSwatch::SetColour(const QColor& colour) {
    m_colour = colour;
    setAccessibleDescription(
        tr("Red %1, green %2, blue %3").arg(colour.red()).arg(colour.green()).arg(colour.blue()));
    update();
}

QSize CColourSwatch::sizeHint() const {
    const QFontMetrics metrics(font());
    return {std::max(kMinimumWidth, metrics.horizontalAdvance(m_caption) + 16),
            metrics.height() + 12};
}

void CColourSwatch::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // With a one-pixel pen drawRect covers one pixel more than the rectangle's width and height,
    // so the frame is shrunk to keep its right and bottom edges inside the widget.
    const QRect area = rect().adjusted(0, 0, -1, -1);
    painter.fillRect(rect(), m_colour);
    const QColor ink = InkOn(m_colour);
    if (!isEnabled()) {
        // Smoothing is for the diagonals alone and is switched off again before the frame is
        // drawn.
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(ink, 1));
        painter.drawLine(area.topLeft(), area.bottomRight());
        painter.drawLine(area.bottomLeft(), area.topRight());
        painter.setRenderHint(QPainter::Antialiasing, false);
    }
    painter.setPen(ink);
    painter.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine, m_caption);
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(area);
}

void CColourSwatch::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::EnabledChange)
        update();
}
