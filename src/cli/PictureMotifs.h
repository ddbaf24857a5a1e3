#pragma once

#include "cli/PictureCanvas.h"

#include <QString>

class CSeededRandom;

// Shapes that coins, notes and stamps share, drawn in the canvas's current colours.
// Unit shapes fill the square from -1 to 1 around the origin: move and scale the
// canvas to place them.
enum class Emblem { Star, Shield, Crown, Sun };
constexpr int kEmblemCount = 4;

void DrawEmblem(CPictureCanvas& canvas, Emblem emblem);
// The head and shoulders of a person seen from the front, as on notes and stamps.
void DrawBust(CPictureCanvas& canvas);

// A landscape in the rectangle: sky, sun, hills, and for some topics a motif of
// their own (a ship, birds, a flower, a building, a train, a planet, a person).
void DrawScene(CPictureCanvas& canvas, CSeededRandom& random, const QString& topic, double left,
               double top, double right, double bottom);
