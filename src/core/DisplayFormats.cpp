#include "core/DisplayFormats.h"

#include "core/AppSettings.h"

#include <QCoreApplication>

#include <array>
#include <charconv>
#include <ctime>
#include <locale.h>
#include <time.h>

namespace DisplayFormats {

namespace {
// Trailing zeros, then a trailing point, go when the text has a point.
QString TrimDecimals(QString text) {
    if (!text.contains(u'.'))
        return text;
    while (text.endsWith(u'0'))
        text.chop(1);
    if (text.endsWith(u'.'))
        text.chop(1);
    return text;
}
} // namespace

QString Number(float value) {
    // Six fixed decimals, as "%f" writes them, without the cost of printf.
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, double(value), std::chars_format::fixed, 6);
    return TrimDecimals(QString::fromLatin1(buffer, result.ptr - buffer));
}

QString Percent(float value) {
    if (value == 100.0f)
        return QStringLiteral("100 %");
    return TrimDecimals(QString::asprintf("%0.2f", double(value))) + QStringLiteral(" %");
}

QString Year(std::int32_t year, bool known) {
    return known ? QString::number(year) : CAppSettings::Read(Settings::EmptyYear);
}

QString FormatTime(const QString& pattern, std::int64_t secondsSince1970) {
    // Month and day names stay English whatever the user's locale says.
    static const locale_t kClassic = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    const std::time_t time = static_cast<std::time_t>(secondsSince1970);
    std::tm local{};
    if (!localtime_r(&time, &local))
        return {};
    const QByteArray format = pattern.toUtf8();
    char buffer[512];
    const size_t length = strftime_l(buffer, sizeof buffer, format.constData(), &local, kClassic);
    return QString::fromUtf8(buffer, static_cast<qsizetype>(length));
}

QString Date(std::int64_t secondsSince1970) {
    return FormatTime(CAppSettings::Read(Settings::DateFormat), secondsSince1970);
}

QString Price(float value) {
    if (value == 0.0f)
        return CAppSettings::Read(Settings::EmptyPrice);
    const QString text = Number(value);
    if (text == u"0" || text == u"-0")
        return CAppSettings::Read(Settings::EmptyPrice);
    return text + u' ' + CAppSettings::Read(Settings::PriceSign);
}

QString Century(int century) {
    static const std::array<const char*, 29> kRoman{
        "I",   "II",   "III",   "IV",   "V",   "VI",   "VII",   "VIII",   "IX",  "X",
        "XI",  "XII",  "XIII",  "XIV",  "XV",  "XVI",  "XVII",  "XVIII",  "XIX", "XX",
        "XXI", "XXII", "XXIII", "XXIV", "XXV", "XXVI", "XXVII", "XXVIII", "XXIX"};
    if (century >= 1 && century <= static_cast<int>(kRoman.size()))
        return QString::fromLatin1(kRoman[static_cast<size_t>(century - 1)]);
    return QString::number(century);
}

int CenturyOfYear(std::int32_t year) {
    return year / 100 + 1;
}

QString Flag(bool value) {
    return value ? QStringLiteral("Yes") : QStringLiteral("No");
}

QString Count(std::uint32_t count) {
    return count == 0 ? QString() : QString::number(count);
}

QString CommentsLine(const QString& text) {
    QString line = text;
    line.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    line.replace(QStringLiteral("  "), QStringLiteral(" "));
    return line;
}

QString CleanTitle(const QString& title) {
    QString text = title;
    for (const char* empty : {"()", "(-)", "(n/a)", "(N/A)"})
        text.remove(QString::fromLatin1(empty));
    text.replace(QStringLiteral("  "), QStringLiteral(" "));
    text.replace(QStringLiteral(", ("), QStringLiteral(" ("));
    text = text.trimmed();
    qsizetype first = 0;
    while (first < text.size() && text[first] == u',')
        ++first;
    qsizetype last = text.size();
    while (last > first && text[last - 1] == u',')
        --last;
    return text.mid(first, last - first);
}

QString ProgramFolder() {
    return QCoreApplication::applicationDirPath() + u'/';
}

} // namespace DisplayFormats
