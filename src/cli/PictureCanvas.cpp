/*
 * Draws a picture on a Magick++ image in two ways. Shapes, transforms and colours are queued as
 * drawables and rendered together by Finish(), while shadows, sheets, discs and rings change the
 * pixels at once through ModifyPixels(). Pixel effects therefore lie beneath the shapes still
 * queued, whatever the order of the calls, and they take image coordinates, unaffected by
 * Translate(), Rotate() or Scale(). The constructor paints the backdrop and queues the starting
 * pen and colours.
 */
#include "cli/PictureCanvas.h"

#include <algorithm>
#include <cmath>

namespace {

// The share of black where a shadow is at its fullest.
constexpr double kShadowDarkness = 0.5;
// A sheet's shadow falls to the lower right.
constexpr double kSheetShadowX = 3;
constexpr double kSheetShadowY = 5;
// The fade reaches this many pixels to either side of the shadow's edge.
constexpr double kSheetShadowBlur = 6;
// How far from the point of light a shaded disc is darkest, in radii.
constexpr double kLightReach = 1.7;
// Where the light comes from: the upper left, as a unit vector.
constexpr double kLightX = -0.6;
// Negative is up, because y grows downwards.
constexpr double kLightY = -0.8;
// A raised ring's bevels, their widest in pixels and how much light turns them.
constexpr double kBevel = 1.6;
constexpr double kBevelLight = 0.45;
// The flat top between the bevels reacts to the light far less than they do.
constexpr double kFlatLight = 0.12;
constexpr SRgb kBlack{0, 0, 0};
constexpr SRgb kWhite{255, 255, 255};

Magick::ColorRGB MagickColour(const SRgb& colour) {
    return {colour.red / 255.0, colour.green / 255.0, colour.blue / 255.0};
}

// Scales 0-255 to the quantum range of the library build. The integer division is exact: with
// 16-bit quanta 65535 / 255 is 257, so 255 becomes 65535.
Magick::PixelPacket Pixel(const SRgb& colour) {
    const auto channel = [](int value) {
        return static_cast<Magick::Quantum>(static_cast<unsigned>(value) * (MaxRGB / 255U));
    };
    Magick::PixelPacket pixel{};
    pixel.red = channel(colour.red);
    pixel.green = channel(colour.green);
    pixel.blue = channel(colour.blue);
    pixel.opacity = OpaqueOpacity;
    return pixel;
}

// The pixel part of the way to the colour.
Magick::PixelPacket Blended(const Magick::PixelPacket& pixel, const SRgb& colour, double part) {
    // The part is not clamped here, unlike in Mix(), so callers must keep it within 0 to 1 for the
    // result to fit a Quantum.
    const auto blend = [part](Magick::Quantum from, int to) {
        const double target = to * (MaxRGB / 255.0);
        return static_cast<Magick::Quantum>(std::lround(from + (target - from) * part));
    };
    Magick::PixelPacket blended = pixel;
    blended.red = blend(pixel.red, colour.red);
    blended.green = blend(pixel.green, colour.green);
    blended.blue = blend(pixel.blue, colour.blue);
    return blended;
}

} // namespace

// The part is clamped, so Shade() may pass factors beyond its range and get plain black or white.
SRgb Mix(const SRgb& from, const SRgb& to, double part) {
    const auto mix = [part](int a, int b) {
        return static_cast<int>(std::lround(a + (b - a) * std::clamp(part, 0.0, 1.0)));
    };
    return {mix(from.red, to.red), mix(from.green, to.green), mix(from.blue, to.blue)};
}

// A factor of 1 keeps the colour, 0 is black and 2 is white. For a channel of 200, 0.55 gives 110
// and 1.45 gives 225.
SRgb Shade(const SRgb& colour, double factor) {
    return factor < 1.0 ? Mix(kBlack, colour, factor) : Mix(colour, kWhite, factor - 1.0);
}

CPictureCanvas::CPictureCanvas(int width, int height, const SRgb& top, const SRgb& bottom)
    : m_width(width), m_height(height), m_top(top), m_bottom(bottom),
      m_image(Magick::Geometry(static_cast<unsigned>(width), static_cast<unsigned>(height)),
              Magick::Color("white")) {
    // Makes the image data this object's own before its pixels are written directly.
    m_image.modifyImage();
    // The image starts with a one-colour palette; the pixels set here are plain RGB.
    m_image.classType(Magick::DirectClass);
    Magick::PixelPacket* pixels = m_image.setPixels(0, 0, width, height);
    for (int y = 0; y < height; ++y) {
        const Magick::PixelPacket row = Pixel(Backdrop(y));
        // fill_n returns the position after the row, which is where the next row starts.
        pixels = std::fill_n(pixels, width, row);
    }
    // Writes the edited pixels back to the image; without it they would be lost.
    m_image.syncPixels();
    Add(Magick::DrawableStrokeLineCap(Magick::RoundCap));
    Add(Magick::DrawableStrokeLineJoin(Magick::RoundJoin));
    // The drawing context leaves out a colour equal to the one it takes as current,
    // black at first, and the shapes then take another: start from white.
    Fill(kWhite);
    NoStroke();
}

// Runs from 0 at the top row to 1 at the last one, hence the division by the height less one,
// which needs a height above 1. With 101 rows, y 50 is the even mix.
SRgb CPictureCanvas::Backdrop(double y) const {
    return Mix(m_top, m_bottom, y / (m_height - 1.0));
}

// Saves transforms, colours and pen until the matching Pop(); the two must balance.
void CPictureCanvas::Push() {
    Add(Magick::DrawablePushGraphicContext());
}

void CPictureCanvas::Pop() {
    Add(Magick::DrawablePopGraphicContext());
}

void CPictureCanvas::Translate(double x, double y) {
    Add(Magick::DrawableTranslation(x, y));
}

void CPictureCanvas::Rotate(double degrees) {
    Add(Magick::DrawableRotation(degrees));
}

void CPictureCanvas::Scale(double factor) {
    Add(Magick::DrawableScaling(factor, factor));
}

void CPictureCanvas::Fill(const SRgb& colour, double opacity) {
    Add(Magick::DrawableFillColor(MagickColour(colour)));
    Add(Magick::DrawableFillOpacity(opacity));
}

void CPictureCanvas::NoFill() {
    // A default-constructed Color stands for no colour in Magick++.
    Add(Magick::DrawableFillColor(Magick::Color()));
}

void CPictureCanvas::Stroke(const SRgb& colour, double opacity) {
    Add(Magick::DrawableStrokeColor(MagickColour(colour)));
    Add(Magick::DrawableStrokeOpacity(opacity));
}

void CPictureCanvas::NoStroke() {
    Add(Magick::DrawableStrokeColor(Magick::Color()));
}

void CPictureCanvas::Pen(double width) {
    Add(Magick::DrawableStrokeWidth(width));
}

void CPictureCanvas::Circle(double x, double y, double radius) {
    // Magick++ takes a point on the circle instead of a radius.
    Add(Magick::DrawableCircle(x, y, x + radius, y));
}

void CPictureCanvas::Ellipse(double x, double y, double radiusX, double radiusY) {
    Add(Magick::DrawableEllipse(x, y, radiusX, radiusY, 0, 360));
}

void CPictureCanvas::Rectangle(double left, double top, double right, double bottom) {
    Add(Magick::DrawableRectangle(left, top, right, bottom));
}

// Four separate lines, so the inside is left unpainted even when a fill is set.
void CPictureCanvas::Frame(double left, double top, double right, double bottom) {
    Line(left, top, right, top);
    Line(right, top, right, bottom);
    Line(right, bottom, left, bottom);
    Line(left, bottom, left, top);
}

void CPictureCanvas::RoundRectangle(double left, double top, double right, double bottom,
                                    double corner) {
    Add(Magick::DrawableRoundRectangle(left, top, right, bottom, corner, corner));
}

void CPictureCanvas::Line(double x1, double y1, double x2, double y2) {
    Add(Magick::DrawableLine(x1, y1, x2, y2));
}

void CPictureCanvas::Polygon(std::initializer_list<SPoint> points) {
    Magick::CoordinateList coordinates;
    for (const SPoint& point : points)
        coordinates.emplace_back(point.x, point.y);
    Add(Magick::DrawablePolygon(coordinates));
}

// Draws several closed outlines as one path. Under the even-odd rule an outline inside another
// cuts a hole, whichever way its points run. An outline needs at least one point, since the first
// is taken for the move.
void CPictureCanvas::Outlines(std::initializer_list<std::initializer_list<SPoint>> outlines) {
    Magick::VPathList path;
    for (const auto& outline : outlines) {
        Magick::CoordinateList coordinates;
        for (const SPoint& point : outline)
            coordinates.emplace_back(point.x, point.y);
        path.push_back(Magick::PathMovetoAbs(coordinates.front()));
        coordinates.pop_front();
        path.push_back(Magick::PathLinetoAbs(coordinates));
        path.push_back(Magick::PathClosePath());
    }
    // Keeps the even-odd rule from applying to later shapes.
    Push();
    Add(Magick::DrawableFillRule(Magick::EvenOddRule));
    Add(Magick::DrawablePath(path));
    Pop();
}

// The first half wave is given in full; the smooth segments mirror its control point, so the
// halves alternate above and below y. A quadratic curve rises only halfway to its control point,
// so the crest is amplitude / 2 from y. The length must be above zero for the loop to end.
void CPictureCanvas::Wave(double left, double right, double y, double amplitude, double length) {
    Magick::CoordinateList ends;
    // Runs on to the first half-wave end at or past the right. From 0 to 90 with length 40, the
    // first half ends at 20 and these are 40, 60, 80 and 100.
    for (double x = left + length; x < right + length / 2.0; x += length / 2.0)
        ends.emplace_back(x, y);
    Add(Magick::DrawablePath({Magick::PathMovetoAbs(Magick::Coordinate(left, y)),
                              Magick::PathQuadraticCurvetoAbs(Magick::PathQuadraticCurvetoArgs(
                                  left + length / 4.0, y - amplitude, left + length / 2.0, y)),
                              Magick::PathSmoothQuadraticCurvetoAbs(ends)}));
}

// Closes the curve into a fillable area: down to the bottom below its end, back below its start,
// and up again.
void CPictureCanvas::AreaBelow(const SPoint& from, const SPoint& control1, const SPoint& control2,
                               const SPoint& to, double bottom) {
    Add(Magick::DrawablePath({Magick::PathMovetoAbs(Magick::Coordinate(from.x, from.y)),
                              Magick::PathCurvetoAbs(Magick::PathCurvetoArgs(
                                  control1.x, control1.y, control2.x, control2.y, to.x, to.y)),
                              Magick::PathLinetoAbs({Magick::Coordinate(to.x, bottom),
                                                     Magick::Coordinate(from.x, bottom)}),
                              Magick::PathClosePath()}));
}

void CPictureCanvas::Curve(const SPoint& from, const SPoint& control1, const SPoint& control2,
                           const SPoint& to) {
    Add(Magick::DrawableBezier(
        {Magick::Coordinate(from.x, from.y), Magick::Coordinate(control1.x, control1.y),
         Magick::Coordinate(control2.x, control2.y), Magick::Coordinate(to.x, to.y)}));
}

// Calls paint for the pixels of a box, clipped to the image, with the coordinates of each pixel's
// centre. The upper bounds are exclusive and one pixel generous, so soft edges are not cut: 2.3 to
// 5.2 visits columns 2 to 6.
template <class Visit>
void CPictureCanvas::ModifyPixels(double left, double top, double right, double bottom,
                                  Visit paint) {
    const int x0 = std::max(0, static_cast<int>(std::floor(left)));
    const int y0 = std::max(0, static_cast<int>(std::floor(top)));
    const int x1 = std::min(m_width, static_cast<int>(std::ceil(right)) + 1);
    const int y1 = std::min(m_height, static_cast<int>(std::ceil(bottom)) + 1);
    // A box wholly outside the image leaves nothing to fetch.
    if (x0 >= x1 || y0 >= y1)
        return;
    m_image.modifyImage();
    Magick::PixelPacket* pixels = m_image.getPixels(x0, y0, x1 - x0, y1 - y0);
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            paint(x + 0.5, y + 0.5, *pixels++);
    m_image.syncPixels();
}

// Measures the distance to a rounded rectangle as the distance to its core, shrunk by the corner
// radius, less that radius. The darkness fades smoothly from blur inside the edge to blur outside,
// and the edge itself gets half. The blur must be above zero, as it divides.
void CPictureCanvas::SoftShadow(double left, double top, double right, double bottom, double corner,
                                double blur) {
    const double halfWidth = (right - left) / 2.0 - corner;
    const double halfHeight = (bottom - top) / 2.0 - corner;
    const double centreX = (left + right) / 2.0;
    const double centreY = (top + bottom) / 2.0;
    ModifyPixels(left - blur, top - blur, right + blur, bottom + blur,
                 [&](double x, double y, Magick::PixelPacket& pixel) {
                     const double outX = std::max(std::abs(x - centreX) - halfWidth, 0.0);
                     const double outY = std::max(std::abs(y - centreY) - halfHeight, 0.0);
                     // Never below -corner, so a small corner limits the darkness in the middle.
                     // With corner 1 and blur 6, the part there is 5/12 and the darkness about
                     // 0.31.
                     const double distance = std::hypot(outX, outY) - corner;
                     const double part = std::clamp((distance + blur) / (2.0 * blur), 0.0, 1.0);
                     // The smoothstep curve starts and ends flat, so the fade shows no visible
                     // border.
                     const double dark = kShadowDarkness * (1.0 - part * part * (3.0 - 2.0 * part));
                     pixel = Blended(pixel, kBlack, dark);
                 });
}

void CPictureCanvas::LaySheet(double left, double top, double right, double bottom,
                              const SRgb& colour) {
    // Laid first, so that the sheet covers it except where it sticks out.
    SoftShadow(left + kSheetShadowX, top + kSheetShadowY, right + kSheetShadowX,
               bottom + kSheetShadowY, 1, kSheetShadowBlur);
    ModifyPixels(left, top, right, bottom, [&](double x, double y, Magick::PixelPacket& pixel) {
        // The share of the pixel the sheet covers, judged from its centre: one lying on the edge
        // gets 0.5, one half a pixel inside gets 1.
        const double coverX = std::clamp(std::min(x - left, right - x) + 0.5, 0.0, 1.0);
        const double coverY = std::clamp(std::min(y - top, bottom - y) + 0.5, 0.0, 1.0);
        pixel = Blended(pixel, colour, coverX * coverY);
    });
}

void CPictureCanvas::ShadedDisc(double x, double y, double radius, const SRgb& dark,
                                const SRgb& light, const SPoint& lit) {
    ModifyPixels(x - radius, y - radius, x + radius, y + radius,
                 [&](double px, double py, Magick::PixelPacket& pixel) {
                     const double cover =
                         std::clamp(radius - std::hypot(px - x, py - y) + 0.5, 0.0, 1.0);
                     if (cover <= 0.0)
                         return;
                     const double fromLight = std::hypot(px - lit.x, py - lit.y);
                     // Falls evenly from 1 at the point of light to 0 at 1.7 radii. With that
                     // point half a radius off centre, the far rim is 1.5 radii away and still
                     // gets about 0.12.
                     const double part =
                         std::clamp(1.0 - fromLight / (kLightReach * radius), 0.0, 1.0);
                     pixel = Blended(pixel, Mix(dark, light, part), cover);
                 });
}

void CPictureCanvas::RaisedRing(double x, double y, double inner, double outer,
                                const SRgb& colour) {
    // At most a third of the ring, so a flat middle remains: a ring 3 pixels wide gets bevels of
    // 1.
    const double bevel = std::min(kBevel, (outer - inner) / 3.0);
    ModifyPixels(x - outer, y - outer, x + outer, y + outer,
                 [&](double px, double py, Magick::PixelPacket& pixel) {
                     const double distance = std::hypot(px - x, py - y);
                     const double cover = std::clamp(outer - distance + 0.5, 0.0, 1.0) *
                                          std::clamp(distance - inner + 0.5, 0.0, 1.0);
                     if (cover <= 0.0)
                         return;
                     // The cosine between the direction from the centre and the light: 1 at the
                     // upper left, -1 at the lower right. The lower bound on the distance avoids
                     // dividing by zero at the centre.
                     const double facing =
                         ((px - x) * kLightX + (py - y) * kLightY) / std::max(distance, 1.0);
                     // The inner bevel slopes towards the centre, so its light is reversed: at the
                     // upper left the outer bevel is shaded by up to 1.45 and the inner one by
                     // 0.55.
                     const double slope = distance - inner < bevel   ? -kBevelLight
                                          : outer - distance < bevel ? kBevelLight
                                                                     : kFlatLight;
                     pixel = Blended(pixel, Shade(colour, 1.0 + slope * facing), cover);
                 });
}

// Draws the shape three times to make it look raised: a dark copy to the lower right, a light one
// to the upper left, and the true colour on top. The shape must draw the same thing on each call
// and leave the colours alone, or the copies lose their shading. The offsets follow the transform
// in force, so a rotated canvas turns them too.
void CPictureCanvas::Relief(const std::function<void()>& shape, const SRgb& colour, double depth,
                            Paint paint) {
    const auto layer = [&](const SRgb& layerColour, double offset) {
        Push();
        Translate(offset, offset);
        if (paint == Paint::Stroked) {
            NoFill();
            Stroke(layerColour);
        } else {
            NoStroke();
            Fill(layerColour);
        }
        shape();
        Pop();
    };
    layer(Shade(colour, 0.55), depth);
    layer(Shade(colour, 1.45), -depth * 0.7);
    layer(colour, 0.0);
}

Magick::Image& CPictureCanvas::Finish() {
    m_image.draw(m_drawables);
    // Clears the queue so that a second call does not draw the shapes again. The round pen and
    // starting colours queued by the constructor go with it.
    m_drawables.clear();
    return m_image;
}
