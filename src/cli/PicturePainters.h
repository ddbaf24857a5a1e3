#pragma once

#include "cli/SeededRandom.h"

class CPictureCanvas;
struct SPictureSubject;

// Each paints its kind of item over the canvas's backdrop, filling most of it.
void PaintCoin(CPictureCanvas& canvas, CSeededRandom& random, const SPictureSubject& subject);
void PaintBanknote(CPictureCanvas& canvas, CSeededRandom& random, const SPictureSubject& subject);
void PaintStamp(CPictureCanvas& canvas, CSeededRandom& random, const SPictureSubject& subject);
void PaintBookCover(CPictureCanvas& canvas, CSeededRandom& random, const SPictureSubject& subject);
void PaintPoster(CPictureCanvas& canvas, CSeededRandom& random, const SPictureSubject& subject);

// A fraction from low to high hundredths, both included.
inline double Hundredths(CSeededRandom& random, int low, int high) {
    return random.Between(low, high) / 100.0;
}
