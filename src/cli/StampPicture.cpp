/*
 * Paints a stamp lying on the canvas's backdrop. The constructor settles the sheet's edges, and
 * the drawing steps then work from those edges, each painting over the last: paper, perforation,
 * design and sometimes a postmark. All of them draw from one random source, so adding, removing or
 * moving a draw changes what the same seed gives from there on.
 */
#include "cli/PictureCanvas.h"
#include "cli/PictureMotifs.h"
#include "cli/PictureNumerals.h"
#include "cli/PicturePainters.h"
#include "cli/SyntheticPicture.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr std::array<SRgb, 6> kFrameColours{
    {{170, 40, 46}, {40, 70, 150}, {38, 112, 70}, {106, 52, 120}, {124, 78, 44}, {208, 112, 36}}};
constexpr SRgb kPaper{248, 246, 236};
constexpr SRgb kPostmark{40, 40, 48};
// The distance aimed at between hole centres; the real one is adjusted so that a whole number of
// gaps fits each edge.
constexpr double kHoleSpacing = 10.0;
constexpr int kPostmarkWaves = 4;

class CStampPainter {
public:
    // The sheet is centred on the canvas. A 320 x 240 canvas gives a wide stamp of 224 x 158.4,
    // with its left edge at 48 and its right at 272.
    CStampPainter(CPictureCanvas& canvas, CSeededRandom& random, const SPictureSubject& subject)
        : m_canvas(canvas), m_random(random), m_subject(subject) {
        const bool upright = random.Percent(40);
        const double width = canvas.Width() * (upright ? 0.5 : 0.7);
        const double height = canvas.Height() * (upright ? 0.8 : 0.66);
        m_left = (canvas.Width() - width) / 2;
        m_top = (canvas.Height() - height) / 2;
        m_right = m_left + width;
        m_bottom = m_top + height;
    }

    void Paint() {
        m_canvas.LaySheet(m_left, m_top, m_right, m_bottom, kPaper);
        DrawPerforation();
        DrawDesign();
        if (m_random.Percent(45))
            DrawPostmark();
    }

private:
    // Holes of the backdrop's colour along the edges, one at each corner.
    void DrawPerforation() {
        const double radius = kHoleSpacing * 0.32;
        const auto holes = [](double length) {
            // Rounds to whole gaps, with at least two. An edge of 224 gives 22 gaps of about 10.2,
            // and so 23 holes counting both corners.
            return std::max(2, static_cast<int>(std::lround(length / kHoleSpacing)));
        };
        const int across = holes(m_right - m_left);
        const int down = holes(m_bottom - m_top);
        for (const double y : {m_top, m_bottom}) {
            m_canvas.Fill(m_canvas.Backdrop(y));
            for (int i = 0; i <= across; ++i)
                m_canvas.Circle(m_left + (m_right - m_left) * i / across, y, radius);
        }
        // Starts at 1 and stops before the last, because the rows above have already made the
        // corner holes.
        for (int i = 1; i < down; ++i) {
            const double y = m_top + (m_bottom - m_top) * i / down;
            // The backdrop is shaded from top to bottom, so its colour is asked for again at each
            // height; one colour for all would make the side holes show as dots.
            m_canvas.Fill(m_canvas.Backdrop(y));
            m_canvas.Circle(m_left, y, radius);
            m_canvas.Circle(m_right, y, radius);
        }
    }

    // A frame of the stamp's colour round the scene, a band at the foot and the value
    // in a corner.
    void DrawDesign() {
        const SRgb frame = m_random.Pick(kFrameColours);
        const double margin = std::min(m_right - m_left, m_bottom - m_top) * 0.09;
        const double left = m_left + margin;
        const double top = m_top + margin;
        const double right = m_right - margin;
        const double bottom = m_bottom - margin;
        const double border = margin * 0.55;
        const double band = (bottom - top) * 0.16;
        m_canvas.Fill(frame);
        // The frame is filled as one block and the scene painted over it. What the scene leaves
        // free becomes the border and the deeper band at the foot.
        m_canvas.Rectangle(left, top, right, bottom);
        DrawScene(m_canvas, m_random, m_subject.topic, left + border, top + border, right - border,
                  bottom - band);
        m_canvas.Fill(kPaper);
        const double barLeft = left + border * 2;
        const double barWidth = (right - left) * Hundredths(m_random, 35, 60);
        m_canvas.RoundRectangle(barLeft, bottom - band * 0.68, barLeft + barWidth,
                                bottom - band * 0.38, band * 0.1);
        // A stamp without a face value shows 1, so the plate always has a number on it.
        const QString value = NominalText(m_subject.nominal > 0 ? m_subject.nominal : 1);
        const double height = band * 0.75;
        // The plate is half a digit height wider than the text, which leaves a quarter on each
        // side once the text is centred.
        const double plate = CPictureNumerals::Width(value, height) + height * 0.5;
        m_canvas.RoundRectangle(right - border - plate, top + border, right - border,
                                top + border + height * 1.45, height * 0.15);
        m_canvas.NoFill();
        m_canvas.Stroke(frame);
        CPictureNumerals::Draw(m_canvas, value, right - border - plate / 2,
                               top + border + height * 0.22, height);
        m_canvas.NoStroke();
    }

    // A round cancellation over one corner with wavy lines beside it.
    void DrawPostmark() {
        const double x = m_random.Percent(50) ? m_left : m_right;
        const double y = m_top + (m_bottom - m_top) * Hundredths(m_random, 55, 85);
        const double radius = (m_bottom - m_top) * 0.22;
        m_canvas.NoFill();
        m_canvas.Stroke(kPostmark, 0.6);
        m_canvas.Pen(2);
        m_canvas.Circle(x, y, radius);
        m_canvas.Pen(1);
        m_canvas.Circle(x, y, radius * 0.72);
        // An exact comparison works because x was copied from one of the two edges. The waves run
        // inwards from the postmark, to the right from the left edge and to the left from the
        // right one.
        const double toward = x == m_left ? 1.0 : -1.0;
        const double start = x + toward * radius * 1.1;
        const double end = x + toward * radius * 3.6;
        // Subtracting 1.5 centres four lines on the postmark, at -1.5, -0.5, 0.5 and 1.5 steps. It
        // has to change along with kPostmarkWaves.
        for (int wave = 0; wave < kPostmarkWaves; ++wave)
            m_canvas.Wave(std::min(start, end), std::max(start, end),
                          y + radius * (wave - 1.5) * 0.45, radius * 0.25, radius * 0.8);
        // The year is 0.4 of the radius high and starts 0.2 above the centre, so it sits in the
        // middle of the rings. An unknown year leaves them empty.
        if (m_subject.year > 0)
            CPictureNumerals::Draw(m_canvas, QString::number(m_subject.year), x, y - radius * 0.2,
                                   radius * 0.4);
        m_canvas.NoStroke();
    }

    // The canvas, random source and subject are borrowed and must outlive the painter.
    CPictureCanvas& m_canvas;
    CSeededRandom& m_random;
    const SPictureSubject& m_subject;
    double m_left = 0;
    double m_top = 0;
    double m_right = 0;
    double m_bottom = 0;
};

} // namespace

void PaintStamp(CPictureCanvas& canvas, CSeededRandom& random, const SPictureSubject& subject) {
    CStampPainter(canvas, random, subject).Paint();
}
