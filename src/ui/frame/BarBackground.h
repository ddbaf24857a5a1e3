#pragma once

class QPainter;
class QRect;

// The soft blue band behind the info bar and the main bar, with a hairline on the
// side that faces the view.
enum class BarSeam { Bottom, Top };
void PaintBarBackground(QPainter& painter, const QRect& rect, BarSeam seam);
