/*
 * Draws a pie chart with an optional title, percentages inside the larger slices and a legend of
 * the labelled ones. CPieChart holds the start angle, title and slices, and each paint hands them
 * to a short-lived painter object. That object fills the background, places the pie in a square,
 * adds the slices one after another, then puts legend, outline and title on top. Angles are in
 * degrees and turned into QPainter's units only when a slice is drawn.
 */
#include "charts/PieChart.h"

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QPalette>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

const QColor kOutline(0, 0, 0);
const QColor kCircleBackground(0, 0, 255);

constexpr int kTitlePixels = 15;
constexpr int kSliceTextPixels = 13;
// Slices up to this many degrees are too small for their percentage.
constexpr int kMinTextAngle = 25;
constexpr int kLegendGap = 3;
// QPainter measures arcs in sixteenths of a degree.
constexpr int kArcUnits = 16;

QFont ArialFont(int pixels) {
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(pixels);
    font.setWeight(QFont::Normal);
    return font;
}

// Paints one picture of a pie chart.
class CPiePainter {
public:
    CPiePainter(QPainter& painter, QSize size)
        : m_painter(painter), m_size(size), m_palette(QGuiApplication::palette()),
          m_titleFont(ArialFont(kTitlePixels)), m_sliceFont(ArialFont(kSliceTextPixels)) {}

    void Paint(int startAngle, const QString& title, const std::vector<SPieSlice>& slices) {
        m_painter.fillRect(QRect(QPoint(0, 0), m_size), m_palette.color(QPalette::Button));
        const QRect pie = PieSquare(title);
        m_painter.setPen(Qt::NoPen);
        m_painter.setBrush(kCircleBackground);
        m_painter.drawEllipse(pie);
        // Each slice starts where the previous one ended, counter-clockwise, with 0 at three
        // o'clock. If the angles add up to less than 360, the blue circle shows in the gap.
        int angle = startAngle;
        for (const SPieSlice& slice : slices) {
            PaintSlice(pie, angle, slice);
            angle += slice.angle;
        }
        // Drawn after the slices so that the legend stays readable where it overlaps the pie.
        PaintLegend(slices);
        // The circle was filled without a pen, so this closes the rim where no slice drew one.
        m_painter.setPen(kOutline);
        m_painter.setBrush(Qt::NoBrush);
        m_painter.drawEllipse(pie);
        if (!title.isEmpty()) {
            m_painter.setFont(m_titleFont);
            m_painter.setPen(m_palette.color(QPalette::WindowText));
            m_painter.drawText(QRect(QPoint(1, 1), m_size), Qt::AlignLeft | Qt::AlignTop, title);
        }
    }

private:
    // The largest square below the title (twice its height is left free), centred
    // horizontally and resting on the bottom edge.
    QRect PieSquare(const QString& title) const {
        const int titleRoom = title.isEmpty() ? 0 : 2 * QFontMetrics(m_titleFont).height();
        // A 300 by 200 picture without a title gets a side of 200, starting at x = 50. The lower
        // limit of 0 covers pictures too low for the title room.
        const int side = std::max(0, std::min(m_size.width(), m_size.height() - titleRoom));
        return QRect((m_size.width() - side) / 2, m_size.height() - side, side, side);
    }

    void PaintSlice(const QRect& pie, int startAngle, const SPieSlice& slice) {
        m_painter.setPen(kOutline);
        m_painter.setBrush(slice.colour);
        m_painter.drawPie(pie, startAngle * kArcUnits, slice.angle * kArcUnits);
        // A slice of 25 degrees stays without text; one of 26 shows 7%.
        if (slice.angle <= kMinTextAngle)
            return;
        // At three fifths of the radius on the slice's middle angle; y grows downwards.
        const double middle = (startAngle + slice.angle / 2.0) * std::numbers::pi / 180.0;
        // In a pie 200 pixels wide the reach is 60, so a slice from 0 to 90 degrees has its text
        // centred about 42 pixels right of and above the centre.
        const double reach = pie.width() / 2.0 * 3.0 / 5.0;
        const QPointF centre = QRectF(pie).center();
        const QPointF at(centre.x() + reach * std::cos(middle),
                         centre.y() - reach * std::sin(middle));
        // The share comes from the angle, not from a count: 90 degrees show as 25%.
        const QString share = QString::asprintf("%.0f%%", slice.angle * 100.0 / 360.0);
        m_painter.setFont(m_sliceFont);
        m_painter.setPen(slice.textColour);
        const QFontMetrics metrics(m_sliceFont);
        QRectF box(0, 0, metrics.horizontalAdvance(share) + 2, metrics.height());
        box.moveCenter(at);
        m_painter.drawText(box, Qt::AlignCenter, share);
    }

    // One row per labelled slice at the top right: a sunken square of the slice's
    // colour, the label right-aligned 3 pixels to its left.
    void PaintLegend(const std::vector<SPieSlice>& slices) {
        m_painter.setFont(m_sliceFont);
        const int side = QFontMetrics(m_sliceFont).height();
        int top = 0;
        for (const SPieSlice& slice : slices) {
            // A slice without a label takes no row, so the next one moves up into its place.
            if (slice.label.isEmpty())
                continue;
            const QRect square(m_size.width() - side, top, side, side);
            m_painter.fillRect(square, slice.colour);
            PaintSunkenEdge(square);
            m_painter.setPen(m_palette.color(QPalette::WindowText));
            m_painter.drawText(QRect(0, top, square.left() - kLegendGap, side),
                               Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine, slice.label);
            top += side;
        }
    }

    // Dark top and left edges with light bottom and right ones make the square look pressed in.
    // The light lines come second and take the two shared corners.
    void PaintSunkenEdge(const QRect& square) {
        m_painter.setPen(m_palette.color(QPalette::Dark));
        m_painter.drawLine(square.topLeft(), square.topRight());
        m_painter.drawLine(square.topLeft(), square.bottomLeft());
        m_painter.setPen(m_palette.color(QPalette::Light));
        m_painter.drawLine(square.bottomLeft(), square.bottomRight());
        m_painter.drawLine(square.topRight(), square.bottomRight());
    }

    QPainter& m_painter;
    QSize m_size;
    QPalette m_palette;
    QFont m_titleFont;
    QFont m_sliceFont;
};

} // namespace

void CPieChart::SetStartAngle(int degrees) {
    // The remainder keeps the sign in C++, so 360 is added and the remainder taken again: -90
    // becomes 270, 450 becomes 90 and -360 becomes 0.
    m_startAngle = ((degrees % 360) + 360) % 360;
}

void CPieChart::Paint(QPaintDevice& device) const {
    QPainter painter(&device);
    painter.setBackgroundMode(Qt::TransparentMode);
    CPiePainter(painter, QSize(device.width(), device.height()))
        .Paint(m_startAngle, m_title, m_slices);
}

// The image starts with undefined pixels, which the background fill in Paint overwrites
// completely.
QImage CPieChart::Render(QSize size) const {
    QImage image(size, QImage::Format_RGB32);
    Paint(image);
    return image;
}
