#include "exchange/GradingScale.h"

#include <QRegularExpression>
#include <QString>

#include <array>

using namespace Qt::StringLiterals;

namespace GradingScale {

namespace {

struct SGrade {
    QStringView name;
    int points;
};

// Compared in lower case with blanks and points removed; a grade between two
// ("ss-vz", "VF/EF") takes the points between theirs.
constexpr std::array<SGrade, 33> kGrades{{
    {u"p", 1},           {u"poor", 1}, {u"fr", 2},         {u"fair", 2},
    {u"ag", 3},          {u"g", 4},    {u"good", 4},       {u"vg", 8},
    {u"verygood", 8},    {u"f", 12},   {u"fine", 12},      {u"vf", 20},
    {u"veryfine", 20},   {u"ef", 40},  {u"xf", 40},        {u"extremelyfine", 40},
    {u"au", 50},         {u"unc", 60}, {u"bu", 63},        {u"proof", 65},
    {u"pf", 65},         {u"pr", 65},  {u"sg", 4},         {u"s", 12},
    {u"schön", 12},      {u"ss", 20},  {u"sehrschön", 20}, {u"vz", 40},
    {u"vorzüglich", 40}, {u"st", 60},  {u"stgl", 60},      {u"stempelglanz", 60},
    {u"pp", 65},
}};

QString Compact(QStringView name) {
    QString compact;
    for (const QChar c : name)
        if (c.isLetter())
            compact += c.toLower();
    return compact;
}

std::optional<int> WordPoints(QStringView word) {
    const QString compact = Compact(word);
    for (const SGrade& grade : kGrades)
        if (grade.name == compact)
            return grade.points;
    return std::nullopt;
}

} // namespace

std::optional<int> PointsOf(QStringView name) {
    const QString text = name.trimmed().toString();
    // "MS-63", "VF 20", "Mint State-65", "63": the number is the grade.
    static const QRegularExpression sheldon(uR"(^([^\d]*?)[\s-]*(\d{1,2})\+?$)"_s);
    if (const QRegularExpressionMatch m = sheldon.match(text); m.hasMatch()) {
        const QString prefix = Compact(m.capturedView(1));
        const int points = m.capturedView(2).toInt();
        const bool named = prefix.isEmpty() || prefix == u"ms"_s || prefix == u"sp"_s ||
                           prefix == u"mintstate"_s || WordPoints(prefix).has_value();
        return named && points >= 1 && points <= 70 ? std::optional<int>(points) : std::nullopt;
    }
    static const QRegularExpression between(u"^([^-/]+)[-/]([^-/]+)$"_s);
    if (const QRegularExpressionMatch m = between.match(text); m.hasMatch()) {
        const std::optional<int> low = WordPoints(m.capturedView(1));
        const std::optional<int> high = WordPoints(m.capturedView(2));
        if (low && high)
            return (*low + *high) / 2;
        return std::nullopt;
    }
    // "VF+", "vz+" stand a little above their grade.
    if (text.endsWith(u'+') || text.endsWith(u'-'))
        if (const std::optional<int> points = WordPoints(QStringView(text).chopped(1)))
            return *points + (text.endsWith(u'+') ? 1 : -1);
    return WordPoints(text);
}

} // namespace GradingScale
