#pragma once

#include <Magick++.h>

#include <functional>
#include <initializer_list>
#include <list>

struct SRgb {
    int red;
    int green;
    int blue;

    bool operator==(const SRgb& other) const = default;
};

// The colour part of the way from one colour to the other (0: from, 1: to).
SRgb Mix(const SRgb& from, const SRgb& to, double part);
// The colour made lighter (factor above 1) or darker (below 1).
SRgb Shade(const SRgb& colour, double factor);

struct SPoint {
    double x;
    double y;
};

// A picture over a backdrop that falls from one colour at the top to another at
// the bottom. Shapes are Magick++ drawables, kept in a list and drawn by Finish;
// those between Push and Pop share the colours, pen and moves set there. Soft
// layers (shadows, shaded discs) are computed per pixel at once, since drawing
// large areas is slow, and so lie under every shape.
class CPictureCanvas {
public:
    CPictureCanvas(int width, int height, const SRgb& top, const SRgb& bottom);

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    // The backdrop's colour at the height.
    SRgb Backdrop(double y) const;

    void Push();
    void Pop();
    void Translate(double x, double y);
    void Rotate(double degrees);
    void Scale(double factor);

    void Fill(const SRgb& colour, double opacity = 1.0);
    void NoFill();
    void Stroke(const SRgb& colour, double opacity = 1.0);
    void NoStroke();
    // The width of the round pen, in units of the current scale.
    void Pen(double width);

    void Circle(double x, double y, double radius);
    void Ellipse(double x, double y, double radiusX, double radiusY);
    void Rectangle(double left, double top, double right, double bottom);
    // The outline of a rectangle, drawn as four lines: a stroked rectangle costs as
    // much as filling it.
    void Frame(double left, double top, double right, double bottom);
    void RoundRectangle(double left, double top, double right, double bottom, double corner);
    void Line(double x1, double y1, double x2, double y2);
    void Polygon(std::initializer_list<SPoint> points);
    // Closed outlines filled as one shape: where they overlap, it is left open.
    void Outlines(std::initializer_list<std::initializer_list<SPoint>> outlines);
    // A cubic curve from the first point to the last.
    void Curve(const SPoint& from, const SPoint& control1, const SPoint& control2,
               const SPoint& to);
    // A wavy line from left to right about y, one crest and one trough per length.
    void Wave(double left, double right, double y, double amplitude, double length);
    // The area below a cubic curve, down to the line at bottom.
    void AreaBelow(const SPoint& from, const SPoint& control1, const SPoint& control2,
                   const SPoint& to, double bottom);

    // The shape as raised from the surface: a dark copy to the lower right, a light
    // one to the upper left, then the shape itself; stroked with the current pen or
    // filled.
    enum class Paint { Filled, Stroked };
    void Relief(const std::function<void()>& shape, const SRgb& colour, double depth,
                Paint paint = Paint::Filled);

    // Soft layers, painted at once.
    // The shadow of a box with rounded corners, darkest inside and fading out over
    // blur pixels on both sides of its edge.
    void SoftShadow(double left, double top, double right, double bottom, double corner,
                    double blur);
    // A flat sheet of the colour lying on the backdrop, with its shadow.
    void LaySheet(double left, double top, double right, double bottom, const SRgb& colour);
    // A disc lit from a point: its colour goes from dark at the far side to light at
    // the point.
    void ShadedDisc(double x, double y, double radius, const SRgb& dark, const SRgb& light,
                    const SPoint& lit);
    // A flat ring raised from the surface and lit from the upper left: the inner
    // edge dark on the lit side and bright on the other, the outer edge the reverse.
    void RaisedRing(double x, double y, double inner, double outer, const SRgb& colour);

    Magick::Image& Finish();

private:
    void Add(const Magick::Drawable& drawable) { m_drawables.push_back(drawable); }
    // Calls paint(x, y, pixel) for each pixel of the rectangle that lies in the image.
    template <class Visit>
    void ModifyPixels(double left, double top, double right, double bottom, Visit paint);

    int m_width;
    int m_height;
    SRgb m_top;
    SRgb m_bottom;
    Magick::Image m_image;
    std::list<Magick::Drawable> m_drawables;
};
