/*
 * Paints one coin as a picture: shadow, metal discs, rims, then the design of one side and a few
 * scratches on top. The constructor fixes metal, size and place from the random source, and Paint
 * draws from the bottom layer up, since later strokes cover earlier ones. Emblem, figures and
 * wreath are sized as fractions of the coin's radius, so the design scales with the canvas. The
 * draws follow a fixed order, and moving or adding one changes the picture that a given seed
 * yields.
 */
#include "cli/PictureCanvas.h"
#include "cli/PictureMotifs.h"
#include "cli/PictureNumerals.h"
#include "cli/PicturePainters.h"
#include "cli/SyntheticPicture.h"

#include <algorithm>
#include <array>

namespace {

constexpr int kWreathLeaves = 10;
constexpr int kScratches = 3;

struct SMetal {
    const char* name;
    SRgb colour;
};

constexpr SRgb kNickel{178, 180, 176};
constexpr SRgb kBrass{200, 166, 86};

constexpr std::array<SMetal, 16> kMetals{{
    {"Gold", {214, 170, 64}},
    {"Silver", {198, 200, 204}},
    {"Copper", {186, 106, 62}},
    {"Bronze", {160, 110, 66}},
    {"Billon", {150, 138, 118}},
    {"Copper-nickel", kNickel},
    {"Nickel", {172, 172, 164}},
    {"Zinc", {148, 154, 158}},
    {"Steel", {156, 160, 166}},
    {"Aluminium", {208, 210, 214}},
    {"Brass", kBrass},
    {"Aluminium-bronze", {206, 172, 84}},
    {"Copper-plated steel", {190, 110, 72}},
    {"Nickel-brass", {196, 170, 98}},
    {"Nordic gold", {212, 178, 92}},
    {"Nickel-plated steel", {188, 190, 192}},
}};

// The ring's metal and the centre's; they differ only in a bimetallic coin. A coin
// of no recorded metal gets one of the table.
struct SCoinMetals {
    SRgb ring;
    SRgb centre;
};

// A draw is made only for a bimetallic coin or for a name the table lacks, the empty one included;
// a material found in the table leaves the random sequence untouched.
SCoinMetals MetalsOf(const QString& material, CSeededRandom& random) {
    if (material == QLatin1String("Bimetallic"))
        return random.Percent(50) ? SCoinMetals{kNickel, kBrass} : SCoinMetals{kBrass, kNickel};
    const auto metal = std::ranges::find_if(
        kMetals, [&](const SMetal& row) { return material == QLatin1String(row.name); });
    const SRgb colour = metal != kMetals.end() ? metal->colour : random.Pick(kMetals).colour;
    return {colour, colour};
}

// Leaves along the lower part of a circle, from both sides towards the top.
void DrawWreath(CPictureCanvas& canvas, double radius, double leaf) {
    for (const int side : {-1, 1}) {
        for (int i = 0; i < kWreathLeaves; ++i) {
            canvas.Push();
            // Angles count from the top of the circle: one side runs from 200 to 299 degrees in
            // steps of 11, the other mirrors it, which leaves a gap of 40 degrees at the bottom
            // and a wider one at the top.
            canvas.Rotate(side * (200.0 + i * 11.0));
            canvas.Translate(0, -radius);
            // After the move to the circle this turns the leaf about its own centre, so it leans
            // instead of pointing straight outwards.
            canvas.Rotate(side * 35.0);
            canvas.Ellipse(0, 0, leaf * 0.42, leaf);
            canvas.Pop();
        }
    }
}

void DrawBeads(CPictureCanvas& canvas, double radius, double bead, int count) {
    for (int i = 0; i < count; ++i) {
        canvas.Push();
        // Each bead starts again from the unrotated canvas, so its angle is i * 360 / count and
        // rounding does not add up.
        canvas.Rotate(i * 360.0 / count);
        canvas.Circle(0, -radius, bead);
        canvas.Pop();
    }
}

class CCoinPainter {
public:
    CCoinPainter(CPictureCanvas& canvas, CSeededRandom& random, const SPictureSubject& subject)
        : m_canvas(canvas), m_random(random), m_subject(subject),
          m_metals(MetalsOf(subject.material, random)) {
        const double size = std::min(canvas.Width(), canvas.Height());
        // The metal has been drawn by now, in the initialiser list; these three statements keep
        // the next draws in a fixed order.
        const double part = Hundredths(random, 37, 41);
        const double shiftX = Hundredths(random, -3, 3);
        const double shiftY = Hundredths(random, -4, 2);
        m_radius = size * part;
        m_x = canvas.Width() / 2.0 + size * shiftX;
        m_y = canvas.Height() / 2.0 + size * shiftY;
    }

    void Paint() {
        const double radius = m_radius;
        const double shadowX = m_x + radius * 0.05;
        const double shadowY = m_y + radius * 0.09;
        m_canvas.SoftShadow(shadowX - radius, shadowY - radius, shadowX + radius, shadowY + radius,
                            radius, radius * 0.1);
        // One light point for both discs, up and to the left, so that ring and centre are lit from
        // the same side.
        const SPoint lit{m_x - 0.32 * radius, m_y - 0.38 * radius};
        DrawDisc(radius, m_metals.ring, lit);
        if (m_metals.centre != m_metals.ring)
            DrawDisc(radius * 0.62, m_metals.centre, lit);
        DrawRims();
        // From here to Pop the coin's centre is the origin, which DrawObverse, DrawReverse and
        // DrawScratches count on.
        m_canvas.Push();
        m_canvas.Translate(m_x, m_y);
        if (m_subject.front)
            DrawObverse();
        else
            DrawReverse();
        DrawScratches();
        m_canvas.Pop();
    }

private:
    // The metal's dark edge round its lit face.
    void DrawDisc(double radius, const SRgb& metal, const SPoint& lit) {
        m_canvas.ShadedDisc(m_x, m_y, radius, Shade(metal, 0.4), Shade(metal, 0.7), lit);
        m_canvas.ShadedDisc(m_x, m_y, radius - 1.5, Shade(metal, 0.62), Shade(metal, 1.4), lit);
    }

    static SRgb Raised(const SRgb& metal) { return Shade(metal, 1.08); }

    // The raised rim, and inside it a thin ring or a ring of beads.
    void DrawRims() {
        const double radius = m_radius;
        const SRgb rim = Shade(m_metals.ring, 1.1);
        m_canvas.RaisedRing(m_x, m_y, radius * 0.89, radius - 1.5, rim);
        if (m_random.Percent(50)) {
            // The count is drawn outside the lambda, so the beads stay the same however often
            // Relief runs it.
            const int beads = m_random.Between(48, 72);
            m_canvas.Push();
            m_canvas.Translate(m_x, m_y);
            m_canvas.Relief([&] { DrawBeads(m_canvas, radius * 0.83, radius * 0.018, beads); }, rim,
                            radius * 0.008);
            m_canvas.Pop();
        } else {
            m_canvas.RaisedRing(m_x, m_y, radius * 0.82, radius * 0.845, rim);
        }
    }

    // An emblem over the year.
    void DrawObverse() {
        const auto emblem = static_cast<Emblem>(m_random.Between(0, kEmblemCount - 1));
        const double radius = m_radius;
        // With a year to show, the emblem shrinks from 0.5 to 0.42 of the radius and moves up,
        // leaving the lower part for the digits.
        const double size = radius * (m_subject.year > 0 ? 0.42 : 0.5);
        const double top = m_subject.year > 0 ? -radius * 0.12 : 0.0;
        m_canvas.Relief(
            [&] {
                m_canvas.Push();
                m_canvas.Translate(0, top);
                m_canvas.Scale(size);
                DrawEmblem(m_canvas, emblem);
                m_canvas.Pop();
            },
            Raised(m_metals.centre), radius * 0.014);
        if (m_subject.year > 0) {
            const QString year = QString::number(m_subject.year);
            m_canvas.Relief(
                [&] { CPictureNumerals::Draw(m_canvas, year, 0, radius * 0.42, radius * 0.17); },
                Raised(m_metals.centre), radius * 0.01, CPictureCanvas::Paint::Stroked);
        }
    }

    // The value, large, in a wreath.
    void DrawReverse() {
        const double radius = m_radius;
        // The wreath's circle at 0.69 of the radius lies outside the centre disc, which ends at
        // 0.62, so it takes the ring's colour.
        m_canvas.Relief([&] { DrawWreath(m_canvas, radius * 0.69, radius * 0.085); },
                        Raised(m_metals.ring), radius * 0.01);
        // An item without a value has nominal 0 and shows 1.
        const QString value = NominalText(m_subject.nominal > 0 ? m_subject.nominal : 1);
        const double height = CPictureNumerals::HeightToFit(value, radius * 0.62, radius * 1.1);
        m_canvas.Relief([&] { CPictureNumerals::Draw(m_canvas, value, 0, -height * 0.58, height); },
                        Raised(m_metals.centre), radius * 0.016, CPictureCanvas::Paint::Stroked);
    }

    // Faint hairlines of wear in the field.
    void DrawScratches() {
        const double radius = m_radius;
        m_canvas.NoFill();
        m_canvas.Stroke(Shade(m_metals.ring, 1.5), 0.35);
        m_canvas.Pen(0.7);
        for (int i = 0; i < kScratches; ++i) {
            const double x = Hundredths(m_random, -55, 55);
            const double y = Hundredths(m_random, -55, 55);
            const double dx = Hundredths(m_random, -25, 25);
            const double dy = Hundredths(m_random, -25, 25);
            m_canvas.Line(x * radius, y * radius, (x + dx) * radius, (y + dy) * radius);
        }
    }

    CPictureCanvas& m_canvas;
    CSeededRandom& m_random;
    const SPictureSubject& m_subject;
    SCoinMetals m_metals;
    double m_radius = 0;
    double m_x = 0;
    double m_y = 0;
};

} // namespace

void PaintCoin(CPictureCanvas& canvas, CSeededRandom& random, const SPictureSubject& subject) {
    CCoinPainter(canvas, random, subject).Paint();
}
