#pragma once

#include <QString>

class CPictureCanvas;

// Digits and a decimal point drawn with a round pen, as engravers cut them; no font
// is needed. Other characters are skipped.
class CPictureNumerals {
public:
    // The width of the text when drawn at the height.
    static double Width(const QString& text, double height);
    // The height, or less where the text would be wider than the width.
    static double HeightToFit(const QString& text, double height, double width);
    // Draws the text centred on x with its top at y, in the canvas's current pen.
    static void Draw(CPictureCanvas& canvas, const QString& text, double x, double y,
                     double height);
};

// The nominal as a coin or note shows it: "5", "2.5", "0.25".
QString NominalText(double nominal);
