/*
 * Turns typographic points into whole device units and sizes fonts in pixels by that conversion,
 * so results depend on the resolution passed in.
 */
#include "print/PrintFonts.h"

#include <QStringList>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr double kPointsPerInch = 72;

} // namespace

int PointsToDevice(double points, int dpi) {
    // At 600 dpi, 8 points give 66.67 and round to 67. The floor of 1 matters because QFont does
    // not accept a pixel size of 0.
    return std::max(1, qRound(points * dpi / kPointsPerInch));
}

QFont PrintFont(PrintFace face, double points, int dpi) {
    static const QStringList kSansFaces{u"Arial"_s, u"Liberation Sans"_s, u"Arimo"_s,
                                        u"Helvetica"_s, u"Nimbus Sans"_s};
    static const QStringList kSerifFaces{u"Times New Roman"_s, u"Liberation Serif"_s, u"Tinos"_s,
                                         u"Times"_s, u"Nimbus Roman"_s};
    QFont font;
    font.setFamilies(face == PrintFace::Sans ? kSansFaces : kSerifFaces);
    font.setStyleHint(face == PrintFace::Sans ? QFont::SansSerif : QFont::Serif);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setPixelSize(PointsToDevice(points, dpi));
    return font;
}
