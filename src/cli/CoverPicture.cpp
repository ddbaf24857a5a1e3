/*
 * Paints two synthetic pictures, a book cover and a poster, on a canvas handed in by the caller.
 * For each, a short-lived painter lays a shadowed sheet while it is being constructed, then its
 * paint step picks a design and draws over the sheet from back to front. Positions are mostly
 * fractions of the sheet, so the designs scale with the canvas. All choices come from the one
 * random generator passed in, so adding, dropping or reordering a draw changes everything drawn
 * after it.
 */
#include "cli/PictureCanvas.h"
#include "cli/PictureMotifs.h"
#include "cli/PictureNumerals.h"
#include "cli/PicturePainters.h"
#include "cli/SyntheticPicture.h"

#include <array>

namespace {

// A book picks one of these as its board colour. The spine, title band and title bars are shades
// of the same pick, so a cover stays within one hue.
constexpr std::array<SRgb, 8> kCloths{{{128, 30, 36},
                                       {30, 50, 92},
                                       {40, 82, 52},
                                       {112, 72, 42},
                                       {176, 136, 60},
                                       {58, 58, 64},
                                       {146, 52, 90},
                                       {36, 100, 112}}};
// The poster steps through this table modulo its size. Its three colours stay distinct because the
// size is five, so a resize needs the steps checked again.
constexpr std::array<SRgb, 5> kBold{
    {{204, 40, 40}, {28, 28, 30}, {224, 160, 40}, {28, 118, 120}, {40, 70, 160}}};
// Topics of the scenes on pictorial covers; an empty one shows a tree.
constexpr std::array<const char*, 6> kCoverScenes{"",      "Ships",    "Birds",
                                                  "Space", "Railways", "Architecture"};
constexpr SRgb kGilt{214, 178, 96};
constexpr SRgb kSheet{238, 230, 212};
constexpr SRgb kInk{28, 28, 30};
// Strips that make up the gradient of the spine; more strips give a smoother one.
constexpr int kSpineSteps = 6;
// Cloth bindings with gilt lettering until then; pictorial covers after.
constexpr int kLastClothYear = 1950;
// Must match the switch that picks the layout, whose default branch takes the highest number.
constexpr int kPosterLayouts = 3;

// A sheet or a board in the canvas, with its shadow.
struct SSheet {
    // Edges in canvas units, with y growing downwards.
    double left;
    double top;
    double right;
    double bottom;

    // Turns a fraction of the sheet into a canvas position: 0 is the left edge, 1 the right. With
    // left 7 and right 93, X(0.55) is 7 + 0.55 * 86 = 54.3.
    double X(double part) const { return left + part * (right - left); }
    double Y(double part) const { return top + part * (bottom - top); }
    double Width() const { return right - left; }
};

// Draws the sheet as well as measuring it, so it has to run before anything that lies on the
// sheet. The top margin is 0.8 of the bottom one, which puts the sheet a little above the middle:
// at height 100 and margin 0.07 it runs from 5.6 to 93.
SSheet PlaceSheet(CPictureCanvas& canvas, double margin, const SRgb& colour) {
    const SSheet sheet{canvas.Width() * margin, canvas.Height() * margin * 0.8,
                       canvas.Width() * (1 - margin), canvas.Height() * (1 - margin)};
    canvas.LaySheet(sheet.left, sheet.top, sheet.right, sheet.bottom, colour);
    return sheet;
}

// Bars standing for lines of print, centred on x.
void DrawTextLines(CPictureCanvas& canvas, CSeededRandom& random, double x, double top,
                   double width, double lineHeight, int lines) {
    for (int line = 0; line < lines; ++line) {
        // Each line takes its own random length, giving a ragged look, so the number of lines also
        // decides how far the generator advances.
        const double length = width * Hundredths(random, 55, 100);
        // Lines are 1.7 heights apart: bars 6 high start 10.2 apart and leave a gap of 4.2.
        const double y = top + line * lineHeight * 1.7;
        canvas.RoundRectangle(x - length / 2, y, x + length / 2, y + lineHeight, lineHeight * 0.3);
    }
}

class CBookPainter {
public:
    // The cloth is picked before the sheet is laid in that colour. Members are initialised in the
    // order of their declaration, so m_cloth has to stay declared ahead of m_sheet.
    CBookPainter(CPictureCanvas& canvas, CSeededRandom& random, const SPictureSubject& subject)
        : m_canvas(canvas), m_random(random), m_subject(subject), m_cloth(random.Pick(kCloths)),
          m_sheet(PlaceSheet(canvas, 0.07, m_cloth)) {}

    void Paint() {
        // A year of 0 or less counts as unknown and gets the pictorial cover.
        const bool cloth = m_subject.year > 0 && m_subject.year < kLastClothYear;
        if (cloth)
            DrawGiltCover();
        else
            DrawPictorialCover();
        // Drawn last because the pictorial title band starts at the sheet's left edge and would
        // otherwise cover the spine.
        DrawSpine();
    }

private:
    // Darker towards the hinge, with the groove of the board beside it.
    void DrawSpine() {
        const double width = m_sheet.Width() * 0.09;
        for (int step = 0; step < kSpineSteps; ++step) {
            // The factor grows from 0.5 at the outer edge to 0.5 + 0.5 * 5 / 6, about 0.92, in the
            // last strip.
            m_canvas.Fill(Shade(m_cloth, 0.5 + 0.5 * step / kSpineSteps), 0.8);
            m_canvas.Rectangle(m_sheet.left + width * step / kSpineSteps, m_sheet.top,
                               m_sheet.left + width * (step + 1) / kSpineSteps, m_sheet.bottom);
        }
        m_canvas.Fill(Shade(m_cloth, 0.45));
        m_canvas.Rectangle(m_sheet.left + width, m_sheet.top, m_sheet.left + width + 1.5,
                           m_sheet.bottom);
        // A light line right beside the dark one makes the groove look pressed in.
        m_canvas.Fill(Shade(m_cloth, 1.35), 0.8);
        m_canvas.Rectangle(m_sheet.left + width + 1.5, m_sheet.top, m_sheet.left + width + 3,
                           m_sheet.bottom);
    }

    // Double gilt rules, a gilt title and an emblem.
    void DrawGiltCover() {
        // The frame keeps a full inset on the left but only 0.6 of it on the right, since the
        // spine takes the first 0.09 of the width.
        const double inset = m_sheet.Width() * 0.16;
        m_canvas.NoFill();
        m_canvas.Stroke(kGilt);
        m_canvas.Pen(2);
        m_canvas.Rectangle(m_sheet.left + inset, m_sheet.top + inset * 0.7,
                           m_sheet.right - inset * 0.6, m_sheet.bottom - inset * 0.7);
        m_canvas.Pen(0.8);
        m_canvas.Rectangle(m_sheet.left + inset + 5, m_sheet.top + inset * 0.7 + 5,
                           m_sheet.right - inset * 0.6 - 5, m_sheet.bottom - inset * 0.7 - 5);
        // The frame is stroked without a fill; the lettering that follows is filled bars, which
        // should have no outline.
        m_canvas.NoStroke();
        // The middle of the board to the right of the spine, (0.09 + 1) / 2 rounded up, not the
        // middle of the whole sheet.
        const double middle = m_sheet.X(0.55);
        m_canvas.Fill(kGilt);
        DrawTextLines(m_canvas, m_random, middle, m_sheet.Y(0.22), m_sheet.Width() * 0.5, 6, 2);
        DrawTextLines(m_canvas, m_random, middle, m_sheet.Y(0.78), m_sheet.Width() * 0.3, 3, 1);
        const auto emblem = static_cast<Emblem>(m_random.Between(0, kEmblemCount - 1));
        // Keeps the shift and scale to the emblem alone; without the matching Pop the spine would
        // be drawn in the emblem's coordinates.
        m_canvas.Push();
        m_canvas.Translate(middle, m_sheet.Y(0.54));
        m_canvas.Scale(m_sheet.Width() * 0.14);
        DrawEmblem(m_canvas, emblem);
        m_canvas.Pop();
    }

    // A title band over a picture, the author's name at the foot.
    void DrawPictorialCover() {
        const SRgb band = Shade(m_cloth, 1.7);
        // The scene starts at 0.14, clear of the spine, and ends at 0.94, so the lettering is
        // centred on 0.54.
        const double left = m_sheet.X(0.14);
        const double right = m_sheet.right - m_sheet.Width() * 0.06;
        const QString scene = QLatin1String(m_random.Pick(kCoverScenes));
        DrawScene(m_canvas, m_random, scene, left, m_sheet.Y(0.36), right, m_sheet.Y(0.8));
        m_canvas.Fill(band);
        m_canvas.Rectangle(m_sheet.left, m_sheet.Y(0.08), m_sheet.right, m_sheet.Y(0.3));
        const double middle = (left + right) / 2;
        m_canvas.Fill(Shade(m_cloth, 0.8));
        DrawTextLines(m_canvas, m_random, middle, m_sheet.Y(0.13), right - left - 16, 9, 2);
        m_canvas.Fill(band);
        DrawTextLines(m_canvas, m_random, middle, m_sheet.Y(0.86), (right - left) * 0.6, 5, 1);
    }

    CPictureCanvas& m_canvas;
    CSeededRandom& m_random;
    const SPictureSubject& m_subject;
    // Declared before m_sheet, whose initialiser reads it.
    SRgb m_cloth;
    SSheet m_sheet;
};

// Bold blocks of three colours, a title in heavy bars and the year.
class CPosterPainter {
public:
    CPosterPainter(CPictureCanvas& canvas, CSeededRandom& random, const SPictureSubject& subject)
        : m_canvas(canvas), m_random(random), m_subject(subject),
          m_sheet(PlaceSheet(canvas, 0.05, kSheet)) {
        // Steps of one or two through the five colours never repeat one.
        const auto first = static_cast<std::size_t>(random.Between(0, 4));
        // With first 3 and step 2 the indices are 3, 5 % 5 = 0 and 7 % 5 = 2.
        const auto step = static_cast<std::size_t>(random.Between(1, 2));
        for (std::size_t i = 0; i < m_colours.size(); ++i)
            m_colours[i] = kBold[(first + i * step) % kBold.size()];
    }

    void Paint() {
        switch (m_random.Between(0, kPosterLayouts - 1)) {
        case 0:
            DrawSunAndBand();
            break;
        case 1:
            DrawColumns();
            break;
        default:
            DrawMountain();
            break;
        }
        // The title and year share the lower part of the sheet in every layout, so the layouts end
        // their shapes above 0.76.
        m_canvas.Fill(kInk);
        DrawTextLines(m_canvas, m_random, m_sheet.X(0.5), m_sheet.Y(0.76), m_sheet.Width() * 0.8,
                      m_sheet.Width() * 0.07, 2);
        // An unknown year, 0 or less, is left off the poster.
        if (m_subject.year > 0) {
            m_canvas.NoFill();
            m_canvas.Stroke(m_colours[0]);
            CPictureNumerals::Draw(m_canvas, QString::number(m_subject.year), m_sheet.X(0.5),
                                   m_sheet.Y(0.9), m_sheet.Width() * 0.1);
            m_canvas.NoStroke();
        }
    }

private:
    void DrawSunAndBand() {
        m_canvas.Fill(m_colours[0]);
        m_canvas.Circle(m_sheet.X(0.62), m_sheet.Y(0.3), m_sheet.Width() * 0.3);
        m_canvas.Fill(m_colours[1]);
        // The band rises to the right with the same depth, 0.12 of the height, at both edges, and
        // passes over the sun drawn before it.
        m_canvas.Polygon({{m_sheet.left, m_sheet.Y(0.62)},
                          {m_sheet.right, m_sheet.Y(0.38)},
                          {m_sheet.right, m_sheet.Y(0.5)},
                          {m_sheet.left, m_sheet.Y(0.74)}});
        m_canvas.Fill(m_colours[2]);
        m_canvas.Rectangle(m_sheet.X(0.1), m_sheet.Y(0.08), m_sheet.X(0.22), m_sheet.Y(0.56));
    }

    void DrawColumns() {
        m_canvas.Fill(m_colours[0]);
        m_canvas.Rectangle(m_sheet.left, m_sheet.top, m_sheet.X(0.38), m_sheet.Y(0.74));
        m_canvas.Fill(m_colours[1]);
        m_canvas.Circle(m_sheet.X(0.62), m_sheet.Y(0.36), m_sheet.Width() * 0.26);
        m_canvas.Fill(m_colours[2]);
        // Stripes 0.015 thick at steps of 0.035: the last runs from 0.705 to 0.72, above the
        // title.
        for (int stripe = 0; stripe < 4; ++stripe)
            m_canvas.Rectangle(m_sheet.X(0.38), m_sheet.Y(0.6 + 0.035 * stripe), m_sheet.right,
                               m_sheet.Y(0.615 + 0.035 * stripe));
    }

    void DrawMountain() {
        m_canvas.Fill(m_colours[0]);
        m_canvas.Rectangle(m_sheet.left, m_sheet.top, m_sheet.right, m_sheet.Y(0.5));
        // Painted in the paper's colour, the disc looks like a hole cut in the sky.
        m_canvas.Fill(kSheet);
        m_canvas.Circle(m_sheet.X(0.3), m_sheet.Y(0.2), m_sheet.Width() * 0.12);
        m_canvas.Fill(m_colours[1]);
        m_canvas.Polygon({{m_sheet.left, m_sheet.Y(0.72)},
                          {m_sheet.X(0.6), m_sheet.Y(0.22)},
                          {m_sheet.right, m_sheet.Y(0.6)},
                          {m_sheet.right, m_sheet.Y(0.72)}});
        m_canvas.Fill(m_colours[2]);
        // The cap shares its top point with the mountain's peak, so the two have to be moved
        // together.
        m_canvas.Polygon({{m_sheet.X(0.6), m_sheet.Y(0.22)},
                          {m_sheet.X(0.7), m_sheet.Y(0.31)},
                          {m_sheet.X(0.62), m_sheet.Y(0.33)},
                          {m_sheet.X(0.52), m_sheet.Y(0.3)}});
    }

    CPictureCanvas& m_canvas;
    CSeededRandom& m_random;
    const SPictureSubject& m_subject;
    SSheet m_sheet;
    std::array<SRgb, 3> m_colours{};
};

} // namespace

void PaintBookCover(CPictureCanvas& canvas, CSeededRandom& random, const SPictureSubject& subject) {
    CBookPainter(canvas, random, subject).Paint();
}

void PaintPoster(CPictureCanvas& canvas, CSeededRandom& random, const SPictureSubject& subject) {
    CPosterPainter(canvas, random, subject).Paint();
}
