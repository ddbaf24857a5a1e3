/*
 * Builds small landscapes and a set of unit-sized shapes out of canvas calls. DrawScene turns its
 * rectangle into a frame of proportional positions, looks the topic up in a table, then draws sky,
 * sun, hills and last the motif of the matching row, or a tree. Later shapes cover earlier ones,
 * so this order puts the motif in front. The sky switches the pen off and the parts after it rely
 * on that; motifs that stroke switch it off again when done. Emblems and the bust set no colours
 * of their own, so the caller chooses these and places the shape by moving and scaling the canvas.
 */
#include "cli/PictureMotifs.h"

#include "cli/PicturePainters.h"

#include <algorithm>
#include <array>

namespace {

constexpr int kSunRays = 12;
constexpr int kFlowerPetals = 8;

// The points alternate between radius 1 and radius 0.4, 36 degrees apart. Since y grows downwards,
// (0, -1) is the top tip.
void DrawStar(CPictureCanvas& canvas) {
    canvas.Polygon({{0, -1},
                    {0.2351, -0.3236},
                    {0.9511, -0.3090},
                    {0.3804, 0.1236},
                    {0.5878, 0.8090},
                    {0, 0.4},
                    {-0.5878, 0.8090},
                    {-0.3804, 0.1236},
                    {-0.9511, -0.3090},
                    {-0.2351, -0.3236}});
}

// A shield with a cross cut into it.
void DrawShield(CPictureCanvas& canvas) {
    // The second outline is the cross. It has to stay inside the shield: only the overlap is left
    // open, so an arm reaching past the edge would be filled there.
    canvas.Outlines({{{-0.75, -0.9},
                      {0.75, -0.9},
                      {0.75, 0.05},
                      {0.6, 0.45},
                      {0.3, 0.78},
                      {0, 1},
                      {-0.3, 0.78},
                      {-0.6, 0.45},
                      {-0.75, 0.05}},
                     {{-0.1, -0.75},
                      {0.1, -0.75},
                      {0.1, -0.4},
                      {0.55, -0.4},
                      {0.55, -0.2},
                      {0.1, -0.2},
                      {0.1, 0.75},
                      {-0.1, 0.75},
                      {-0.1, -0.2},
                      {-0.55, -0.2},
                      {-0.55, -0.4},
                      {-0.1, -0.4}}});
}

void DrawCrown(CPictureCanvas& canvas) {
    canvas.Polygon({{-0.8, 0.55},
                    {-0.92, -0.35},
                    {-0.45, 0.08},
                    {0, -0.65},
                    {0.45, 0.08},
                    {0.92, -0.35},
                    {0.8, 0.55}});
    // The band starts at 0.62 while the points end at 0.55, which leaves a thin open line between
    // them. The balls below are centred so that they touch the three tips.
    canvas.Rectangle(-0.82, 0.62, 0.82, 0.9);
    canvas.Circle(-0.92, -0.47, 0.13);
    canvas.Circle(0, -0.8, 0.15);
    canvas.Circle(0.92, -0.47, 0.13);
}

void DrawSun(CPictureCanvas& canvas) {
    canvas.Circle(0, 0, 0.48);
    for (int ray = 0; ray < kSunRays; ++ray) {
        canvas.Push();
        // Rays are 360 / 12 = 30 degrees apart. Push and Pop undo the turn after each ray; without
        // them the angles would add up. The triangle's base at 0.58 leaves a gap of 0.1 around the
        // disc.
        canvas.Rotate(ray * 360.0 / kSunRays);
        canvas.Polygon({{-0.11, -0.58}, {0.11, -0.58}, {0, -1}});
        canvas.Pop();
    }
}

// Scene parts: a rectangle and positions in it as parts of its width and height.
class CSceneFrame {
public:
    CSceneFrame(double left, double top, double right, double bottom)
        : m_left(left), m_top(top), m_width(right - left), m_height(bottom - top) {}

    double X(double part) const { return m_left + part * m_width; }
    double Y(double part) const { return m_top + part * m_height; }
    SPoint At(double x, double y) const { return {X(x), Y(y)}; }
    // Lengths go by the height alone, so a circle stays round and an oval keeps its shape in a
    // frame of any proportions. Positions across go by the width, so shapes move apart in a wide
    // frame without being stretched.
    double Size(double part) const { return part * m_height; }

private:
    double m_left;
    double m_top;
    double m_width;
    double m_height;
};

constexpr SRgb kSkyTop{116, 164, 212};
constexpr SRgb kSkyHorizon{238, 226, 196};
constexpr SRgb kNightTop{18, 22, 52};
constexpr SRgb kNightHorizon{62, 58, 104};
constexpr SRgb kSun{250, 214, 92};
constexpr SRgb kFarHill{118, 150, 124};
constexpr SRgb kNearHill{76, 122, 70};
constexpr SRgb kSea{52, 104, 150};
constexpr SRgb kDark{46, 40, 38};
constexpr SRgb kWhite{250, 248, 240};
// Must be at least 2, because DrawSky divides by one less than this to get from the first colour
// to the last.
constexpr int kSkyBands = 6;

void DrawSky(CPictureCanvas& canvas, const CSceneFrame& frame, const SRgb& top,
             const SRgb& horizon) {
    canvas.NoStroke();
    for (int band = 0; band < kSkyBands; ++band) {
        canvas.Fill(Mix(top, horizon, band / (kSkyBands - 1.0)));
        // The bands share the upper 0.7 of the frame, with colour parts 0, 0.2, 0.4 and so on up
        // to 1. Each reaches one unit further down so that no seam shows between neighbours; what
        // is drawn next covers the excess.
        canvas.Rectangle(frame.X(0), frame.Y(0.7 * band / kSkyBands), frame.X(1),
                         frame.Y(0.7 * (band + 1) / kSkyBands) + 1);
    }
    canvas.Fill(horizon);
    canvas.Rectangle(frame.X(0), frame.Y(0.7), frame.X(1), frame.Y(1));
}

// A positive rise lifts the left of the far hill and lowers the right of the near one, so a single
// number varies both slopes. With 0.08 the far hill starts at 0.54 instead of 0.62 and the near
// one ends at 0.78 instead of 0.7. The near hill comes second because it overlaps the far one.
void DrawHills(CPictureCanvas& canvas, const CSceneFrame& frame, double rise) {
    canvas.Fill(kFarHill);
    canvas.AreaBelow(frame.At(0, 0.62 - rise), frame.At(0.3, 0.45 - rise), frame.At(0.6, 0.75),
                     frame.At(1, 0.6), frame.Y(1));
    canvas.Fill(kNearHill);
    canvas.AreaBelow(frame.At(0, 0.85), frame.At(0.35, 0.62), frame.At(0.7, 0.72 + rise),
                     frame.At(1, 0.7 + rise), frame.Y(1));
}

void DrawShip(CPictureCanvas& canvas, const CSceneFrame& frame, CSeededRandom&) {
    canvas.Fill(kSea);
    // The sea covers the lower part of the hills. The hull starts at 0.66, slightly above the
    // waterline at 0.68, so the ship seems to sit in the water.
    canvas.Rectangle(frame.X(0), frame.Y(0.68), frame.X(1), frame.Y(1));
    canvas.Fill(Shade(kSea, 1.3));
    for (int wave = 0; wave < 3; ++wave)
        canvas.Rectangle(frame.X(0.1 + 0.3 * wave), frame.Y(0.8 + 0.06 * wave),
                         frame.X(0.25 + 0.3 * wave), frame.Y(0.81 + 0.06 * wave));
    canvas.Fill(kDark);
    canvas.Polygon(
        {frame.At(0.3, 0.66), frame.At(0.72, 0.66), frame.At(0.66, 0.76), frame.At(0.36, 0.76)});
    canvas.Rectangle(frame.X(0.505), frame.Y(0.12), frame.X(0.515), frame.Y(0.66));
    canvas.Fill(kWhite);
    canvas.Polygon({frame.At(0.49, 0.15), frame.At(0.49, 0.62), frame.At(0.33, 0.62)});
    canvas.Polygon({frame.At(0.53, 0.2), frame.At(0.53, 0.62), frame.At(0.68, 0.62)});
}

void DrawBirds(CPictureCanvas& canvas, const CSceneFrame& frame, CSeededRandom& random) {
    canvas.NoFill();
    canvas.Stroke(kDark);
    canvas.Pen(frame.Size(0.018));
    for (int bird = 0; bird < 4; ++bird) {
        const double x = Hundredths(random, 15, 80);
        const double y = Hundredths(random, 12, 45);
        const double span = Hundredths(random, 5, 9);
        // Two curves make the wings and meet at the body, one span to the right of x. The whole
        // bird is two spans wide: with x at 0.8 and a span of 0.09 the right tip ends at 0.98,
        // still inside the frame.
        canvas.Curve(frame.At(x, y), frame.At(x + span * 0.4, y - span * 0.8),
                     frame.At(x + span * 0.8, y - span * 0.6), frame.At(x + span, y + span * 0.1));
        canvas.Curve(frame.At(x + span, y + span * 0.1), frame.At(x + span * 1.2, y - span * 0.6),
                     frame.At(x + span * 1.6, y - span * 0.8), frame.At(x + span * 2, y));
    }
    canvas.NoStroke();
}

void DrawFlower(CPictureCanvas& canvas, const CSceneFrame& frame, CSeededRandom& random) {
    const int red = random.Between(170, 240);
    const int green = random.Between(40, 120);
    const SRgb petals{red, green, 90};
    canvas.Fill(kNearHill);
    canvas.Rectangle(frame.X(0.49), frame.Y(0.42), frame.X(0.51), frame.Y(1));
    canvas.Ellipse(frame.X(0.42), frame.Y(0.72), frame.Size(0.1), frame.Size(0.04));
    canvas.Ellipse(frame.X(0.58), frame.Y(0.64), frame.Size(0.1), frame.Size(0.04));
    canvas.Push();
    // From here on the flower's centre is the origin, so petals can be turned about it. Nothing is
    // scaled, so Size still gives the right lengths.
    canvas.Translate(frame.X(0.5), frame.Y(0.38));
    canvas.Fill(petals);
    for (int petal = 0; petal < kFlowerPetals; ++petal) {
        canvas.Push();
        canvas.Rotate(petal * 360.0 / kFlowerPetals);
        // The petal runs from 0.01 to 0.25 of the height away from the centre. The disc drawn
        // after the loop covers the inner ends and the top of the stem.
        canvas.Ellipse(0, -frame.Size(0.13), frame.Size(0.07), frame.Size(0.12));
        canvas.Pop();
    }
    canvas.Fill(kSun);
    canvas.Circle(0, 0, frame.Size(0.08));
    canvas.Pop();
}

// The five columns are 0.04 wide and 0.11 apart: the first spans 0.26 to 0.3, the last 0.7 to
// 0.74, which keeps them under the beam from 0.22 to 0.78.
void DrawBuilding(CPictureCanvas& canvas, const CSceneFrame& frame, CSeededRandom&) {
    const SRgb stone{226, 214, 190};
    canvas.Fill(stone);
    canvas.Polygon({frame.At(0.22, 0.34), frame.At(0.5, 0.16), frame.At(0.78, 0.34)});
    canvas.Rectangle(frame.X(0.22), frame.Y(0.36), frame.X(0.78), frame.Y(0.4));
    canvas.Rectangle(frame.X(0.2), frame.Y(0.78), frame.X(0.8), frame.Y(0.84));
    for (int column = 0; column < 5; ++column)
        canvas.Rectangle(frame.X(0.26 + 0.11 * column), frame.Y(0.4), frame.X(0.3 + 0.11 * column),
                         frame.Y(0.78));
    canvas.Fill(Shade(stone, 0.7));
    canvas.Rectangle(frame.X(0.16), frame.Y(0.84), frame.X(0.84), frame.Y(0.88));
}

void DrawTrain(CPictureCanvas& canvas, const CSceneFrame& frame, CSeededRandom&) {
    canvas.Fill(kDark);
    // The rail's top at 0.86 belongs with the wheels below: centre 0.78 plus radius 0.075 puts
    // their lowest point at 0.855.
    canvas.Rectangle(frame.X(0), frame.Y(0.86), frame.X(1), frame.Y(0.88));
    const SRgb engine{150, 40, 36};
    canvas.Fill(engine);
    canvas.Rectangle(frame.X(0.22), frame.Y(0.56), frame.X(0.6), frame.Y(0.76));
    canvas.Rectangle(frame.X(0.6), frame.Y(0.42), frame.X(0.78), frame.Y(0.76));
    canvas.Fill(kDark);
    canvas.Rectangle(frame.X(0.28), frame.Y(0.4), frame.X(0.33), frame.Y(0.56));
    canvas.Rectangle(frame.X(0.64), frame.Y(0.47), frame.X(0.74), frame.Y(0.56));
    for (const double x : {0.3, 0.45, 0.68})
        canvas.Circle(frame.X(x), frame.Y(0.78), frame.Size(0.075));
    // The puffs grow from 0.06 to 0.1 as they drift up and left from the chimney, and let some of
    // the sky through.
    canvas.Fill(kWhite, 0.8);
    canvas.Circle(frame.X(0.27), frame.Y(0.3), frame.Size(0.06));
    canvas.Circle(frame.X(0.22), frame.Y(0.22), frame.Size(0.08));
    canvas.Circle(frame.X(0.14), frame.Y(0.14), frame.Size(0.1));
}

void DrawPlanet(CPictureCanvas& canvas, const CSceneFrame& frame, CSeededRandom& random) {
    canvas.Fill(kWhite);
    for (int star = 0; star < 14; ++star) {
        const double x = Hundredths(random, 3, 97);
        const double y = Hundredths(random, 3, 60);
        canvas.Circle(frame.X(x), frame.Y(y), frame.Size(0.008));
    }
    const SRgb planet{214, 150, 84};
    canvas.Fill(planet);
    canvas.Circle(frame.X(0.6), frame.Y(0.34), frame.Size(0.17));
    canvas.NoFill();
    canvas.Stroke(Shade(planet, 1.3));
    canvas.Pen(frame.Size(0.025));
    // An ellipse has its axes along x and y, so the ring is tilted by turning the canvas about the
    // planet's centre.
    canvas.Push();
    canvas.Translate(frame.X(0.6), frame.Y(0.34));
    canvas.Rotate(-18);
    canvas.Ellipse(0, 0, frame.Size(0.3), frame.Size(0.07));
    canvas.Pop();
    canvas.NoStroke();
}

void DrawPerson(CPictureCanvas& canvas, const CSceneFrame& frame, CSeededRandom&) {
    canvas.Fill(Shade(kSkyHorizon, 1.1));
    canvas.Ellipse(frame.X(0.5), frame.Y(0.5), frame.Size(0.36), frame.Size(0.44));
    canvas.Push();
    canvas.Translate(frame.X(0.5), frame.Y(0.52));
    // One unit of the bust becomes 0.38 of the height. It then reaches from about 0.24 to 0.89,
    // within the pale oval, which spans 0.06 to 0.94.
    canvas.Scale(frame.Size(0.38));
    canvas.Fill(kDark);
    DrawBust(canvas);
    canvas.Pop();
}

void DrawFirTrees(CPictureCanvas& canvas, const CSceneFrame& frame, CSeededRandom&) {
    canvas.Fill(Shade(kNearHill, 0.7));
    for (const double x : {0.25, 0.5, 0.75}) {
        // The exact comparison works because x takes the very literal 0.5 from the list. The
        // middle tree is taller and carries the star.
        const double top = x == 0.5 ? 0.18 : 0.36;
        canvas.Polygon({frame.At(x, top), frame.At(x + 0.12, 0.82), frame.At(x - 0.12, 0.82)});
    }
    canvas.Fill(kSun);
    canvas.Push();
    canvas.Translate(frame.X(0.5), frame.Y(0.13));
    canvas.Scale(frame.Size(0.08));
    DrawStar(canvas);
    canvas.Pop();
}

// Five rings in the colours of the games.
void DrawRings(CPictureCanvas& canvas, const CSceneFrame& frame, CSeededRandom&) {
    constexpr std::array<SRgb, 5> kRingColours{
        {{40, 100, 200}, {30, 30, 30}, {210, 40, 50}, {240, 190, 30}, {40, 150, 70}}};
    canvas.NoFill();
    canvas.Pen(frame.Size(0.03));
    for (int ring = 0; ring < 5; ++ring) {
        canvas.Stroke(kRingColours[static_cast<std::size_t>(ring)]);
        // In a square frame neighbouring centres are about 0.156 apart, less than two radii
        // (0.22), so the rings cross. The step across goes by the width and the radius by the
        // height, so a wide frame pulls them apart.
        canvas.Circle(frame.X(0.26 + 0.12 * ring), frame.Y(ring % 2 == 0 ? 0.3 : 0.4),
                      frame.Size(0.11));
    }
    canvas.NoStroke();
}

void DrawTree(CPictureCanvas& canvas, const CSceneFrame& frame, CSeededRandom&) {
    canvas.Fill(SRgb{96, 70, 48});
    canvas.Rectangle(frame.X(0.46), frame.Y(0.45), frame.X(0.52), frame.Y(0.82));
    canvas.Fill(Shade(kNearHill, 0.85));
    // The crown is drawn after the trunk to hide its upper end.
    canvas.Circle(frame.X(0.49), frame.Y(0.36), frame.Size(0.2));
    canvas.Circle(frame.X(0.4), frame.Y(0.46), frame.Size(0.14));
    canvas.Circle(frame.X(0.58), frame.Y(0.46), frame.Size(0.14));
}

// A row of the topic table. All motifs share one signature so that a plain function pointer can
// hold them, which is why some take a random source they don't use.
struct STopicMotif {
    const char* topic;
    void (*draw)(CPictureCanvas&, const CSceneFrame&, CSeededRandom&);
    // Selects the night colours for the sky and leaves out the sun.
    bool night;
};

// Topics without a row get a tree.
constexpr std::array<STopicMotif, 11> kTopicMotifs{{
    {"Ships", DrawShip, false},
    {"Birds", DrawBirds, false},
    {"Flowers", DrawFlower, false},
    {"Butterflies", DrawFlower, false},
    {"Architecture", DrawBuilding, false},
    {"Railways", DrawTrain, false},
    {"Space", DrawPlanet, true},
    {"Famous people", DrawPerson, false},
    {"Christmas", DrawFirTrees, true},
    {"Sports", DrawRings, false},
    {"Olympic Games", DrawRings, false},
}};

} // namespace

// There is no default case, so a compiler can warn when an enumerator is added without a shape.
// kEmblemCount has to grow with the enumeration too.
void DrawEmblem(CPictureCanvas& canvas, Emblem emblem) {
    switch (emblem) {
    case Emblem::Star:
        DrawStar(canvas);
        break;
    case Emblem::Shield:
        DrawShield(canvas);
        break;
    case Emblem::Crown:
        DrawCrown(canvas);
        break;
    case Emblem::Sun:
        DrawSun(canvas);
        break;
    }
}

// Head, neck and shoulders overlap, so in one opaque colour they read as a single figure.
void DrawBust(CPictureCanvas& canvas) {
    canvas.Ellipse(0, -0.35, 0.3, 0.38);
    canvas.Rectangle(-0.12, -0.05, 0.12, 0.3);
    canvas.Ellipse(0, 0.62, 0.66, 0.36);
}

void DrawScene(CPictureCanvas& canvas, CSeededRandom& random, const QString& topic, double left,
               double top, double right, double bottom) {
    const CSceneFrame frame(left, top, right, bottom);
    // The topic must match a row exactly, including case.
    const auto motif = std::ranges::find_if(
        kTopicMotifs, [&](const STopicMotif& row) { return topic == QLatin1String(row.topic); });
    const bool night = motif != kTopicMotifs.end() && motif->night;
    DrawSky(canvas, frame, night ? kNightTop : kSkyTop, night ? kNightHorizon : kSkyHorizon);
    // These values are drawn at night too, although the sun is then left out, so the motif finds
    // the random source equally far along either way. Changing the number or order of draws
    // changes the scene that follows.
    const double sunX = Hundredths(random, 15, 85);
    const double sunY = Hundredths(random, 18, 40);
    const double rise = Hundredths(random, -8, 8);
    // The sun comes before the hills so that they can hide its lower part.
    if (!night) {
        canvas.Fill(kSun);
        canvas.Circle(frame.X(sunX), frame.Y(sunY), frame.Size(0.1));
    }
    DrawHills(canvas, frame, rise);
    (motif != kTopicMotifs.end() ? motif->draw : DrawTree)(canvas, frame, random);
}
