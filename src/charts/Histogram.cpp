/*
 * Draws a view's histogram as bars or as a filled area, with a depth effect and, for income data,
 * a running total line. CHistogram keeps the data and appearance between paints; each paint builds
 * a short-lived painter object that derives the plot rectangle from the device size and works from
 * back to front. Later shapes cover earlier ones, so the order of the drawing steps decides what
 * is visible. Bars and area are scaled to the largest value, the running total to the sum of all
 * values.
 */
#include "charts/Histogram.h"

#include "core/AppSettings.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPolygon>

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace {

const QColor kEdge(0, 0, 255);
const QColor kFlatBackground(204, 221, 254);
const QColor kFloor(192, 192, 255);
const QColor kGrid(200, 200, 255);
const QColor kAreaSide(92, 92, 255);
const QColor kAreaFront(72, 72, 255);
const QColor kBarFront(51, 102, 255);
const QColor kBarTop(38, 77, 191);
const QColor kBarSide(26, 51, 128);
const QColor kRunningTotal(50, 200, 50);

constexpr int kGradientBands = 40;
constexpr int kMargin = 10;
constexpr int kLabelRoom = 20;
constexpr int kBarInset = 10;
constexpr int kBarLabelHeight = 30;

SHistogramLook ReadLook() {
    SHistogramLook look;
    // Only the stored value 1 turns the gradient on; any other number gives the flat background.
    look.gradient = CAppSettings::Read(Settings::HistogramShowGradient) == 1;
    look.depthX = CAppSettings::Read(Settings::HistogramDepthCX);
    look.depthY = CAppSettings::Read(Settings::HistogramDepthCY);
    look.lineSpacing = CAppSettings::Read(Settings::HistogramLineSpacing);
    return look;
}

// Paints one picture of a histogram; all coordinates in pixels.
class CHistogramPainter {
public:
    // The depth offset points right and up, hence the negative y, and the plot gives up that much
    // room at its right and top. A 400 by 300 picture with depths of 10 has its front plane from
    // (10, 20) to (380, 270). Data and look are held by reference and must outlive the painter.
    CHistogramPainter(QPainter& painter, QSize size, const SHistogramData& data,
                      const SHistogramLook& look)
        : m_painter(painter), m_size(size), m_data(data), m_look(look),
          m_depth(look.depthX, -look.depthY), m_left(kMargin), m_top(kMargin + look.depthY),
          m_right(size.width() - kMargin - look.depthX),
          m_bottom(size.height() - kMargin - kLabelRoom) {}

    void Paint(bool menu) {
        PaintBackground(menu);
        PaintFloorAndWalls();
        // The slot width divides by the number of bars, so nothing below may run without any.
        if (m_data.bars.empty()) {
            PaintNoDataText();
            return;
        }
        // Every level drawn from here on needs the maximum, the total or the running sums, so this
        // comes first.
        ComputeSums();
        // The back plane of the line goes in before the bars or area so that they can cover it;
        // the front plane follows after them.
        if (m_data.income)
            PaintRunningTotal(true);
        if (m_data.yearAxis) {
            PaintArea();
            PaintAxisLabels();
        } else {
            PaintBars();
        }
        if (m_data.income)
            PaintRunningTotal(false);
    }

private:
    int Width() const { return m_right - m_left; }
    int Height() const { return m_bottom - m_top; }
    int BarCount() const { return static_cast<int>(m_data.bars.size()); }
    // Kept as a fraction so that rounding does not add up over the slots: 4 bars in 370 pixels are
    // 92.5 wide and start at offsets 0, 92, 185 and 277.
    double SlotWidth() const { return static_cast<double>(Width()) / BarCount(); }
    int SlotLeft(int i) const { return m_left + static_cast<int>(i * SlotWidth()); }
    int SlotMiddle(int i) const { return m_left + static_cast<int>((i + 0.5) * SlotWidth()); }

    // The y of a value: the plot top for the whole, its bottom for nothing.
    int LevelY(double value, double whole) const {
        // A whole of 0 counts as a share of 0, which avoids the division. With the plot from 20 to
        // 270, a value of 5 out of 20 lands at 20 + 187 = 207.
        const double share = whole > 0 ? value / whole : 0.0;
        return m_top + static_cast<int>(Height() * (1.0 - share));
    }

    void Fill(const QPolygon& polygon, const QColor& colour) {
        m_painter.setPen(kEdge);
        m_painter.setBrush(colour);
        m_painter.drawPolygon(polygon);
    }

    // A face of depth behind the segment from a to b.
    void FillDepthFace(QPoint a, QPoint b, const QColor& colour) {
        // The corners go round the face, out along the front edge and back along the shifted one,
        // so the outline does not cross itself.
        Fill(QPolygon({a, b, b + m_depth, a + m_depth}), colour);
    }

    void PaintBackground(bool menu) {
        const int width = m_size.width();
        const int height = m_size.height();
        // At a height of 400 the first band fills all 400 rows with the darkest shade and the last
        // only the top 10.
        if (m_look.gradient) {
            // Each band covers the ones before it from the top: lightest at the top.
            for (int i = 0; i < kGradientBands; ++i)
                m_painter.fillRect(0, 0, width, height - height * i / kGradientBands,
                                   QColor(184 + i, 201 + i, 210 + i));
        } else {
            m_painter.fillRect(0, 0, width, height, kFlatBackground);
        }
        // The frame comes after the fill, which would otherwise hide it. A one pixel pen draws the
        // far edges at the given width and height, hence the minus one.
        m_painter.setPen(kEdge);
        m_painter.setBrush(Qt::NoBrush);
        if (menu)
            m_painter.drawLine(0, 0, width - 1, 0);
        else
            m_painter.drawRect(0, 0, width - 1, height - 1);
    }

    void PaintFloorAndWalls() {
        const QRect backWall(QPoint(m_left, m_top) + m_depth, QPoint(m_right, m_bottom) + m_depth);
        // A spacing of 0 must not reach the division in the loop. A height of 250 with spacing 20
        // gives k from 1 to 11, counted down from the top of the back wall.
        if (m_look.lineSpacing > 0) {
            m_painter.setPen(kGrid);
            for (int k = 1; k < Height() / m_look.lineSpacing; ++k) {
                const int y = backWall.top() + k * m_look.lineSpacing;
                m_painter.drawLine(backWall.left(), y, backWall.right(), y);
            }
        }
        FillDepthFace({m_left, m_bottom}, {m_right, m_bottom}, kFloor);
        m_painter.setBrush(Qt::NoBrush);
        m_painter.drawRect(backWall);
    }

    void PaintNoDataText() {
        const QString field =
            m_data.income ? QStringLiteral("Income date") : QStringLiteral("Year");
        const QString text = QStringLiteral("No data in view.\n\nYou should update '%1' field of "
                                            "collectibles\nto use this view.")
                                 .arg(field);
        m_painter.setFont(QGuiApplication::font());
        m_painter.setPen(Qt::black);
        m_painter.drawText(QRect(m_left, m_top, Width(), Height()), Qt::AlignHCenter | Qt::AlignTop,
                           text);
    }

    // Values 3, 0, 2 give the running sums 3, 3, 5, a maximum of 3 and a total of 5.
    void ComputeSums() {
        m_running.clear();
        int sum = 0;
        for (const SHistogramBar& bar : m_data.bars) {
            m_maximum = std::max(m_maximum, bar.value);
            sum += bar.value;
            m_running.push_back(sum);
        }
        m_total = sum;
    }

    void PaintArea() {
        const int n = BarCount();
        QPolygon outline;
        outline << QPoint(m_left, m_bottom);
        for (int i = 0; i < n; ++i)
            outline << QPoint(m_left + Width() * (i + 1) / (n + 2),
                              LevelY(m_data.bars[static_cast<std::size_t>(i)].value, m_maximum));
        outline << QPoint(m_right, m_bottom);
        // Faces are drawn for each segment of the outline except the closing one along the bottom.
        // They come before the front because on steep rises they reach into the area, which then
        // covers them.
        for (qsizetype k = 0; k + 1 < outline.size(); ++k)
            FillDepthFace(outline[k], outline[k + 1], kAreaSide);
        Fill(outline, kAreaFront);
    }

    void PaintAxisLabels() {
        const auto& labels = m_data.axisLabels;
        const int middle = (m_left + m_right) / 2;
        const int labelTop = m_bottom;
        const QRect whole(m_left, labelTop, Width(), kLabelRoom);
        const QRect leftHalf(m_left, labelTop, middle - m_left, kLabelRoom);
        const QRect rightHalf(middle, labelTop, m_right - middle, kLabelRoom);
        // Centring in the left and right halves puts the second and fourth label at the quarter
        // points. The order matches that of axisLabels.
        const std::array<std::pair<QRect, int>, 5> places{{
            {whole, Qt::AlignLeft},
            {leftHalf, Qt::AlignHCenter},
            {whole, Qt::AlignHCenter},
            {rightHalf, Qt::AlignHCenter},
            {whole, Qt::AlignRight},
        }};
        PrepareText();
        for (std::size_t k = 0; k < labels.size(); ++k) {
            if (!labels[k].isEmpty())
                m_painter.drawText(places[k].first,
                                   places[k].second | Qt::AlignBottom | Qt::TextSingleLine,
                                   labels[k]);
        }
    }

    void PaintBars() {
        for (int i = 0; i < BarCount(); ++i) {
            const SHistogramBar& bar = m_data.bars[static_cast<std::size_t>(i)];
            // In slots narrower than both insets the two ends swap; the bar lies between.
            const int end0 = SlotLeft(i) + kBarInset;
            // In a slot 12 pixels wide the ends lie 10 and 2 pixels from its left edge, so the bar
            // runs from 2 to 10.
            const int end1 = SlotLeft(i + 1) - kBarInset;
            const int x0 = std::min(end0, end1);
            const int x1 = std::max(end0, end1);
            // In a slot of exactly 20 pixels both ends meet and no bar is drawn, but the label
            // still is.
            if (bar.value != 0 && x1 > x0)
                PaintBar(x0, x1, LevelY(bar.value, m_maximum));
            // Needed in every round, since painting a bar leaves the edge colour in the pen.
            PrepareText();
            const QRect labelBox(SlotLeft(i), m_bottom, SlotLeft(i + 1) - SlotLeft(i),
                                 kBarLabelHeight);
            m_painter.drawText(labelBox, Qt::AlignCenter | Qt::TextSingleLine,
                               HistogramBarLabel(bar.label, x1 - x0));
        }
    }

    void PaintBar(int x0, int x1, int top) {
        Fill(QPolygon(QRect(QPoint(x0, top), QPoint(x1, m_bottom))), kBarFront);
        FillDepthFace({x0, top}, {x1, top}, kBarTop);
        FillDepthFace({x1, m_bottom}, {x1, top}, kBarSide);
    }

    // The front plane runs from the plot's bottom-left corner through the middle of
    // each slot; the back plane is moved by the depth and joins each of its points to
    // the front one and back.
    void PaintRunningTotal(bool backPlane) {
        const QPoint shift = backPlane ? m_depth : QPoint();
        QPolygon line;
        line << QPoint(m_left, m_bottom) + shift;
        for (int i = 0; i < BarCount(); ++i) {
            // Running sums 3, 3, 5 lie at 60, 60 and 100 percent of the plot height, so with a
            // positive total the last point touches the top.
            const QPoint front(SlotMiddle(i),
                               LevelY(m_running[static_cast<std::size_t>(i)], m_total));
            line << front + shift;
            if (backPlane)
                line << front << front + shift;
        }
        m_painter.setPen(QPen(kRunningTotal, 2));
        m_painter.drawPolyline(line);
    }

    void PrepareText() {
        m_painter.setFont(QGuiApplication::font());
        m_painter.setPen(Qt::black);
    }

    QPainter& m_painter;
    QSize m_size;
    const SHistogramData& m_data;
    const SHistogramLook& m_look;
    QPoint m_depth;
    int m_left;
    int m_top;
    int m_right;
    int m_bottom;
    int m_maximum = 0;
    int m_total = 0;
    std::vector<int> m_running;
};

} // namespace

// The width is that of the bar, not of its slot. A label shorter than the cut is kept whole behind
// the apostrophe: "5" becomes '5.
QString HistogramBarLabel(const QString& label, int barWidth) {
    if (barWidth < 14)
        return u'\'' + label.right(1);
    if (barWidth < 24)
        return u'\'' + label.right(2);
    return label;
}

// Reading the settings here replaces a look given through SetLook, so a preview must set its look
// after the data.
void CHistogram::SetData(const SHistogramData& data) {
    m_data = data;
    m_look = ReadLook();
}

// The next paint shows the "no data" text, and the income flag that stays still decides which
// field it names.
void CHistogram::Clear() {
    m_data.bars.clear();
    m_data.axisLabels = {};
}

void CHistogram::Paint(QPaintDevice& device) const {
    QPainter painter(&device);
    painter.setBackgroundMode(Qt::TransparentMode);
    CHistogramPainter(painter, QSize(device.width(), device.height()), m_data, m_look)
        .Paint(m_menu);
}

// A new QImage has undefined pixels; this works because the background step fills the whole
// picture first.
QImage CHistogram::Render(QSize size) const {
    QImage image(size, QImage::Format_RGB32);
    Paint(image);
    return image;
}
