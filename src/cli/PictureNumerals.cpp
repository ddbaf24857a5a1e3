/*
 * Draws numbers with a pen, from a table of digits and a point made of curves and ovals. Measuring
 * and drawing skip characters without a glyph in the same way, so the measured width matches what
 * is drawn. A caller can shrink the height with HeightToFit and pass the result to Draw, which
 * centres the text on x with y as its top. Stroke colour and fill stay as the caller set them.
 */
#include "cli/PictureNumerals.h"

#include "cli/PictureCanvas.h"

#include <array>
#include <span>

namespace {

// Glyphs are drawn in a cell 16 units high; the pen is this wide.
constexpr double kCellHeight = 16.0;
// Glyph lines keep about half a pen from the cell's edge: the zero spans 1 to 15, so its ink
// reaches from 0.05 to 15.95.
constexpr double kPen = 1.9;
constexpr double kGap = 2.0;

// A cubic curve; a straight stroke has its control points at its ends.
struct SStroke {
    SPoint from;
    SPoint control1;
    SPoint control2;
    SPoint to;
};

constexpr SStroke Straight(SPoint from, SPoint to) {
    return {from, from, to, to};
}

struct SOval {
    SPoint centre;
    double radiusX;
    double radiusY;
};

struct SGlyph {
    char character;
    double width;
    // The spans only refer to the arrays above, which therefore have to be constants that outlive
    // the table.
    std::span<const SStroke> strokes;
    std::span<const SOval> ovals;
};

constexpr SOval kZeroOvals[] = {{{5, 8}, 4, 7}};
constexpr SStroke kOneStrokes[] = {Straight({2.5, 4}, {5.5, 1}), Straight({5.5, 1}, {5.5, 15})};
constexpr SStroke kTwoStrokes[] = {{{1.5, 4.5}, {1.5, 0.5}, {8.5, 0.5}, {8.5, 4.5}},
                                   {{8.5, 4.5}, {8.5, 8.5}, {1.5, 10.5}, {1.5, 15}},
                                   Straight({1.5, 15}, {9, 15})};
constexpr SStroke kThreeStrokes[] = {{{1.5, 3}, {3, 0.3}, {8.5, 0.3}, {8.5, 4.2}},
                                     {{8.5, 4.2}, {8.5, 7}, {6, 7.6}, {4, 7.6}},
                                     {{4, 7.6}, {7, 7.6}, {9, 9}, {9, 11.3}},
                                     {{9, 11.3}, {9, 16.2}, {2.5, 16.2}, {1.2, 13}}};
constexpr SStroke kFourStrokes[] = {Straight({7, 15}, {7, 1}), Straight({7, 1}, {1, 10.5}),
                                    Straight({1, 10.5}, {9.5, 10.5})};
constexpr SStroke kFiveStrokes[] = {Straight({8.5, 1}, {2.5, 1}),
                                    Straight({2.5, 1}, {2, 7.5}),
                                    {{2, 7.5}, {5, 5.5}, {9, 6.5}, {9, 10.5}},
                                    {{9, 10.5}, {9, 16.2}, {2.5, 16.2}, {1.2, 13}}};
// Ends at (1, 11), the leftmost point of the oval, so that the two join.
constexpr SStroke kSixStrokes[] = {{{8.2, 2.2}, {5.5, -0.5}, {1, 1}, {1, 11}}};
constexpr SOval kSixOvals[] = {{{5, 11}, 4, 4}};
constexpr SStroke kSevenStrokes[] = {Straight({1, 1}, {9, 1}),
                                     {{9, 1}, {6, 5}, {4.5, 10}, {4, 15}}};
// The ovals touch at 7.6: 4.3 + 3.3 and 11.3 - 3.7.
constexpr SOval kEightOvals[] = {{{5, 4.3}, 3.4, 3.3}, {{5, 11.3}, 4, 3.7}};
constexpr SStroke kNineStrokes[] = {{{9, 5}, {9, 15}, {4.5, 16.5}, {1.8, 13.8}}};
constexpr SOval kNineOvals[] = {{{5, 5}, 4, 4}};
// A tiny oval that the pen fills in: 0.4 plus half of 1.9 gives a dot of radius 1.35, which fits
// the width of 3.
constexpr SOval kPointOvals[] = {{{1.5, 14.5}, 0.4, 0.4}};

constexpr std::array<SGlyph, 11> kGlyphs{{
    {'0', 10, {}, kZeroOvals},
    {'1', 10, kOneStrokes, {}},
    {'2', 10, kTwoStrokes, {}},
    {'3', 10, kThreeStrokes, {}},
    {'4', 10, kFourStrokes, {}},
    {'5', 10, kFiveStrokes, {}},
    {'6', 10, kSixStrokes, kSixOvals},
    {'7', 10, kSevenStrokes, {}},
    {'8', 10, {}, kEightOvals},
    {'9', 10, kNineStrokes, kNineOvals},
    {'.', 3, {}, kPointOvals},
}};

const SGlyph* GlyphOf(QChar character) {
    for (const SGlyph& glyph : kGlyphs)
        if (character == QLatin1Char(glyph.character))
            return &glyph;
    return nullptr;
}

// The width in cell units.
double CellWidth(const QString& text) {
    double width = 0.0;
    for (const QChar character : text)
        if (const SGlyph* glyph = GlyphOf(character))
            width += glyph->width + kGap;
    // No gap follows the last glyph: "10.5" takes 33 for its glyphs and 6 for three gaps, 39 in
    // all. Text without glyphs gives 0, not a negative width.
    return width > 0.0 ? width - kGap : 0.0;
}

SPoint Moved(const SPoint& point, double x) {
    return {point.x + x, point.y};
}

} // namespace

double CPictureNumerals::Width(const QString& text, double height) {
    return CellWidth(text) * height / kCellHeight;
}

double CPictureNumerals::HeightToFit(const QString& text, double height, double width) {
    const double wide = Width(text, height);
    // Width grows in proportion to height, so one step is exact: "10.5" at height 32 is 78 wide,
    // and fitting it into 39 gives 16. Text that fits is never enlarged.
    return wide > width ? height * width / wide : height;
}

void CPictureNumerals::Draw(CPictureCanvas& canvas, const QString& text, double x, double y,
                            double height) {
    const double scale = height / kCellHeight;
    canvas.Push();
    // Moving comes before scaling because x and y are in the caller's units.
    canvas.Translate(x - Width(text, height) / 2.0, y);
    canvas.Scale(scale);
    // Set after Scale, so the pen thickens with the digits: at height 32 it is 3.8 wide.
    canvas.Pen(kPen);
    double left = 0.0;
    for (const QChar character : text) {
        const SGlyph* glyph = GlyphOf(character);
        if (!glyph)
            continue;
        for (const SStroke& stroke : glyph->strokes)
            canvas.Curve(Moved(stroke.from, left), Moved(stroke.control1, left),
                         Moved(stroke.control2, left), Moved(stroke.to, left));
        for (const SOval& oval : glyph->ovals)
            canvas.Ellipse(oval.centre.x + left, oval.centre.y, oval.radiusX, oval.radiusY);
        left += glyph->width + kGap;
    }
    canvas.Pop();
}

QString NominalText(double nominal) {
    QString text = QString::number(nominal, 'f', 2);
    // Stops at the point, so whole-number zeros survive: "100.00" becomes "100." and then "100",
    // while "2.50" becomes "2.5".
    while (text.endsWith(u'0'))
        text.chop(1);
    if (text.endsWith(u'.'))
        text.chop(1);
    return text;
}
