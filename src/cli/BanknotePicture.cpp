/*
 * Paints one side of a made-up banknote on a canvas, for a subject that gives the side, value,
 * year and material. The painter picks an ink, derives the paper colour from it, and lays sheet,
 * underprint and border before the front or back, so later layers cover earlier ones. Positions
 * are mostly fractions of the sheet, which lets the design follow the canvas size. All choices
 * come from one shared random generator, so adding, dropping or reordering a draw changes what the
 * later draws yield. Methods also share the canvas's fill, stroke and pen, and therefore set or
 * clear what they depend on.
 */
#include "cli/PictureCanvas.h"
#include "cli/PictureMotifs.h"
#include "cli/PictureNumerals.h"
#include "cli/PicturePainters.h"
#include "cli/SyntheticPicture.h"

#include <array>

namespace {

constexpr std::array<SRgb, 7> kInks{{{52, 110, 72},
                                     {52, 82, 150},
                                     {128, 84, 52},
                                     {104, 64, 128},
                                     {156, 56, 56},
                                     {36, 116, 118},
                                     {188, 104, 40}}};
// Topics of the views on the back; an empty one shows a tree.
constexpr std::array<const char*, 5> kBackScenes{"", "Ships", "Birds", "Railways", "Architecture"};
constexpr SRgb kCream{242, 234, 212};
constexpr SRgb kSerialRed{176, 30, 30};
constexpr SRgb kWindow{236, 240, 242};
// Must stay at least 2, because the spacing of the waves divides by this number less one.
constexpr int kWaves = 6;
constexpr int kRosettePetals = 24;
constexpr int kSerialDigits = 7;

// Thin ovals turned about a centre: the rosette of an engraving machine.
void DrawRosette(CPictureCanvas& canvas, double x, double y, double radius) {
    canvas.Push();
    canvas.Translate(x, y);
    // Half a turn is enough, since an oval turned by 180 degrees covers itself. With 24 petals the
    // step is 7.5 degrees and the last one stands at 172.5.
    for (int petal = 0; petal < kRosettePetals; ++petal) {
        // Saving the state for each petal keeps the rotations from adding up; every angle is
        // measured from the unturned rosette.
        canvas.Push();
        canvas.Rotate(petal * 180.0 / kRosettePetals);
        canvas.Ellipse(0, 0, radius, radius * 0.34);
        canvas.Pop();
    }
    canvas.Pop();
}

class CBanknotePainter {
public:
    // The ink is the first random draw of the picture. The canvas, generator and subject are held
    // by reference and must outlive the painter.
    CBanknotePainter(CPictureCanvas& canvas, CSeededRandom& random, const SPictureSubject& subject)
        : m_canvas(canvas), m_random(random), m_subject(subject), m_ink(random.Pick(kInks)),
          m_paper(Mix(m_ink, kCream, 0.84)) {
        m_left = canvas.Width() * 0.04;
        m_top = canvas.Height() * 0.07;
        m_right = canvas.Width() - m_left;
        // The bottom margin is 1.2 times the top one: on a canvas 1000 high the sheet runs from 70
        // to 916.
        m_bottom = canvas.Height() - m_top * 1.2;
    }

    void Paint() {
        m_canvas.LaySheet(m_left, m_top, m_right, m_bottom, m_paper);
        DrawUnderprint();
        DrawBorder();
        if (m_subject.front)
            DrawFront();
        else
            DrawBack();
    }

private:
    double Width() const { return m_right - m_left; }
    double Height() const { return m_bottom - m_top; }
    // Maps a fraction of the sheet to a canvas coordinate: 0 is the left edge and 1 the right. Y
    // does the same from top to bottom.
    double X(double part) const { return m_left + part * Width(); }
    double Y(double part) const { return m_top + part * Height(); }
    bool Polymer() const { return m_subject.material == QLatin1String("Polymer"); }

    // Soft patches of the ink's colour under a lattice of wavy lines.
    void DrawUnderprint() {
        const double patchX = Hundredths(m_random, 30, 70);
        m_canvas.Fill(m_ink, 0.12);
        m_canvas.Ellipse(X(patchX), Y(0.5), Width() * 0.3, Height() * 0.45);
        m_canvas.Fill(Shade(m_ink, 1.4), 0.15);
        // Mirrors the first patch about the middle of the sheet: a first centre at 0.3 puts this
        // one at 0.7.
        m_canvas.Ellipse(X(1 - patchX), Y(0.4), Width() * 0.25, Height() * 0.35);
        const double length = Width() * Hundredths(m_random, 8, 12);
        m_canvas.NoFill();
        m_canvas.Pen(0.6);
        m_canvas.Stroke(m_ink, 0.4);
        for (int wave = 0; wave < kWaves; ++wave) {
            // Spreads the six waves evenly from 0.1 to 0.9 of the height, 0.16 apart. The factor
            // 0.8 comes first, so the division is not done in integers.
            const double y = Y(0.1 + 0.8 * wave / (kWaves - 1));
            m_canvas.Wave(m_left + 4, m_right - 4, y, Height() * 0.09, length);
            // The second line of each pair starts half a length further right, so the two are out
            // of step and cross.
            m_canvas.Wave(m_left + 4 + length / 2, m_right - 4, y, Height() * 0.09, length);
        }
        // Fills that follow would otherwise get an outline; the other methods that set a stroke
        // clear it again for the same reason.
        m_canvas.NoStroke();
    }

    void DrawBorder() {
        m_canvas.NoFill();
        m_canvas.Stroke(m_ink);
        m_canvas.Pen(2.2);
        m_canvas.Frame(m_left + 6, m_top + 6, m_right - 6, m_bottom - 6);
        m_canvas.Pen(0.8);
        m_canvas.Frame(m_left + 10, m_top + 10, m_right - 10, m_bottom - 10);
        m_canvas.Stroke(m_ink, 0.7);
        m_canvas.Pen(0.5);
        for (const double x : {m_left + 18.0, m_right - 18.0})
            for (const double y : {m_top + 18.0, m_bottom - 18.0})
                DrawRosette(m_canvas, x, y, 11);
        m_canvas.NoStroke();
    }

    // A panel of ink with the value cut out in paper colour.
    void DrawValuePanel(double x, double y, double height) {
        const QString value = NominalText(m_subject.nominal);
        // Leaves 0.4 of the numeral height free on either side of the value. For a height of 100
        // the panel reaches from 35 above y to 135 below it, which is a margin of 35 around
        // numerals that occupy y to y + 100.
        const double width = CPictureNumerals::Width(value, height) + height * 0.8;
        m_canvas.Fill(m_ink);
        m_canvas.RoundRectangle(x - width / 2, y - height * 0.35, x + width / 2, y + height * 1.35,
                                height * 0.3);
        m_canvas.NoFill();
        m_canvas.Stroke(m_paper);
        CPictureNumerals::Draw(m_canvas, value, x, y, height);
        m_canvas.NoStroke();
    }

    void DrawNumber(const QString& text, double x, double y, double height, const SRgb& colour,
                    double opacity = 1.0) {
        m_canvas.NoFill();
        m_canvas.Stroke(colour, opacity);
        CPictureNumerals::Draw(m_canvas, text, x, y, height);
        m_canvas.NoStroke();
    }

    // Built digit by digit as text, so leading zeros stay and the length is always seven. Each
    // call takes seven draws from the generator.
    QString SerialNumber() {
        QString serial;
        for (int i = 0; i < kSerialDigits; ++i)
            serial += QChar(u'0' + m_random.Between(0, 9));
        return serial;
    }

    // The portrait in an oval frame on one side, the watermark field or the clear
    // window of a polymer note on the other, the value large and in a panel.
    void DrawFront() {
        const bool portraitLeft = m_random.Percent(70);
        // Mirrors the whole layout with one function: the portrait's 0.22 becomes 0.78 when it
        // goes to the right, and the watermark field's 0.82 becomes 0.18. Positions passed through
        // it keep their distances from each other.
        const auto side = [portraitLeft](double part) { return portraitLeft ? part : 1.0 - part; };
        DrawPortrait(X(side(0.22)), Y(0.5));
        DrawWatermarkField(X(side(0.82)), Y(0.58));
        DrawValuePanel(X(side(0.84)), Y(0.1), Height() * 0.14);
        const QString value = NominalText(m_subject.nominal);
        const double height = CPictureNumerals::HeightToFit(value, Height() * 0.34, Width() * 0.3);
        DrawNumber(value, X(side(0.53)), Y(0.16), height, m_ink, 0.55);
        DrawNumber(SerialNumber(), X(side(0.53)), Y(0.66), Height() * 0.08, kSerialRed);
        // A year of zero or less leaves the line out.
        if (m_subject.year > 0)
            DrawNumber(QString::number(m_subject.year), X(side(0.53)), Y(0.8), Height() * 0.07,
                       Shade(m_ink, 0.7));
    }

    void DrawPortrait(double x, double y) {
        const double radiusX = Width() * 0.14;
        const double radiusY = Height() * 0.36;
        m_canvas.Fill(Shade(m_paper, 1.15));
        m_canvas.Stroke(m_ink);
        m_canvas.Pen(3);
        m_canvas.Ellipse(x, y, radiusX, radiusY);
        m_canvas.NoFill();
        m_canvas.Pen(0.8);
        // The second, thinner oval lies 5 units inside the first and gives the frame a double
        // line. The fill is off by now, so it does not paint over anything.
        m_canvas.Ellipse(x, y, radiusX - 5, radiusY - 5);
        m_canvas.NoStroke();
        m_canvas.Fill(Shade(m_ink, 0.8), 0.85);
        DrawBustAt(x, y, radiusY);
    }

    // A light oval with the portrait faint in it; on polymer, a clear window.
    void DrawWatermarkField(double x, double y) {
        const double radiusX = Width() * 0.09;
        const double radiusY = Height() * 0.26;
        if (Polymer()) {
            m_canvas.Fill(kWindow, 0.85);
            m_canvas.Stroke(Shade(m_ink, 0.8));
            m_canvas.Pen(1);
            m_canvas.Ellipse(x, y, radiusX, radiusY);
            m_canvas.NoStroke();
            // The clear window stays empty: the bust below belongs to the other materials only.
            return;
        }
        m_canvas.Fill(Shade(m_paper, 1.25));
        m_canvas.Ellipse(x, y, radiusX, radiusY);
        m_canvas.Fill(Shade(m_paper, 0.94));
        DrawBustAt(x, y, radiusY);
    }

    // Places the bust relative to the oval around it, so portrait and watermark share one drawing
    // at two sizes. With a radius of 100 its origin lies 10 below the centre and one unit of the
    // drawing becomes 72. The shift comes before the scaling and is therefore in canvas units.
    void DrawBustAt(double x, double y, double radiusY) {
        m_canvas.Push();
        m_canvas.Translate(x, y + radiusY * 0.1);
        m_canvas.Scale(radiusY * 0.72);
        DrawBust(m_canvas);
        m_canvas.Pop();
    }

    // A tinted view in a frame beside a large rosette, values in two corners.
    void DrawBack() {
        const double sceneLeft = X(0.36);
        const double sceneRight = X(0.9);
        const double sceneTop = Y(0.18);
        const double sceneBottom = Y(0.82);
        const QString scene = QLatin1String(m_random.Pick(kBackScenes));
        DrawScene(m_canvas, m_random, scene, sceneLeft, sceneTop, sceneRight, sceneBottom);
        // A half-transparent layer of ink over the finished scene pulls its colours towards the
        // note's own. It has to follow the scene and precede the frame, which would be tinted too.
        m_canvas.Fill(m_ink, 0.55);
        m_canvas.Rectangle(sceneLeft, sceneTop, sceneRight, sceneBottom);
        m_canvas.NoFill();
        m_canvas.Stroke(m_ink);
        m_canvas.Pen(2);
        m_canvas.Frame(sceneLeft, sceneTop, sceneRight, sceneBottom);
        m_canvas.Pen(0.6);
        DrawRosette(m_canvas, X(0.18), Y(0.5), Height() * 0.3);
        m_canvas.NoStroke();
        DrawValuePanel(X(0.18), Y(0.1), Height() * 0.14);
        DrawNumber(NominalText(m_subject.nominal), X(0.18), Y(0.8), Height() * 0.11, m_ink);
    }

    CPictureCanvas& m_canvas;
    CSeededRandom& m_random;
    const SPictureSubject& m_subject;
    // Has to stay declared before m_paper: members are initialised in the order of declaration,
    // and the paper colour is mixed from this one.
    SRgb m_ink;
    SRgb m_paper;
    double m_left = 0;
    double m_top = 0;
    double m_right = 0;
    double m_bottom = 0;
};

} // namespace

void PaintBanknote(CPictureCanvas& canvas, CSeededRandom& random, const SPictureSubject& subject) {
    CBanknotePainter(canvas, random, subject).Paint();
}
