#include "core/DisplayFormats.h"

#include "core/AppSettings.h"

#include <QByteArrayView>
#include <QCoreApplication>
#include <QHash>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <ctime>
#include <locale.h>
#include <optional>
#include <string_view>
#include <time.h>

using namespace Qt::StringLiterals;

namespace DisplayFormats {

namespace {
// Trailing zeros, then a trailing point, go when the text has a point.
template <class View> View TrimDecimals(View text) {
    if (!text.contains(u'.'))
        return text;
    while (text.endsWith(u'0'))
        text.chop(1);
    if (text.endsWith(u'.'))
        text.chop(1);
    return text;
}

// Whether the text holds the needle, found by its first character.
bool Holds(QStringView text, QLatin1StringView needle) {
    const QChar first = needle.front();
    for (qsizetype i = text.indexOf(first); i >= 0 && text.size() - i >= needle.size();
         i = text.indexOf(first, i + 1))
        if (text.sliced(i, needle.size()) == needle)
            return true;
    return false;
}

// Whether a price shows as the "EmptyPrice" setting: 0, or too small for its number text.
bool ShowsAsEmpty(float value, QLatin1StringView number) {
    return value == 0.0f || number == "0"_L1 || number == "-0"_L1;
}

std::optional<std::tm> LocalTime(std::int64_t secondsSince1970) {
    const std::time_t time = static_cast<std::time_t>(secondsSince1970);
    std::tm local{};
    if (!localtime_r(&time, &local))
        return std::nullopt;
    return local;
}

// A strftime pattern applied with English month and day names, whatever the user's
// locale says.
QString Strftime(const QByteArray& format, const std::tm& local) {
    static const locale_t kClassic = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    char buffer[512];
    const size_t length = strftime_l(buffer, sizeof buffer, format.constData(), &local, kClassic);
    return QString::fromUtf8(buffer, static_cast<qsizetype>(length));
}

// Whether every conversion of a strftime pattern shows the date at most (no time of
// day, time zone, flag, width or modifier): then every time of a day gives one text.
bool ShowsDayAtMost(QByteArrayView format) {
    static constexpr std::string_view kDayConversions = "aAbBCdDeFgGhjmntuUVwWxyY%";
    for (qsizetype i = 0; i < format.size(); ++i)
        if (format[i] == '%' &&
            (++i == format.size() || kDayConversions.find(format[i]) == std::string_view::npos))
            return false;
    return true;
}

// The "DateFormat" texts of one pass. With a pattern that shows the day at most each
// day is formatted once: collections hold many items of the same days.
class CDateTexts {
public:
    CDateTexts()
        : m_format(CAppSettings::Read(Settings::DateFormat).toUtf8()),
          m_perDay(ShowsDayAtMost(m_format)) {}

    QString Text(std::int64_t secondsSince1970) {
        const std::optional<std::tm> local = LocalTime(secondsSince1970);
        if (!local)
            return {};
        if (!m_perDay)
            return Strftime(m_format, *local);
        const std::int64_t day = std::int64_t(local->tm_year) * 400 + local->tm_yday;
        auto it = m_days.constFind(day);
        if (it == m_days.constEnd())
            it = m_days.insert(day, Strftime(m_format, *local));
        return *it;
    }

private:
    QByteArray m_format;
    bool m_perDay;
    QHash<std::int64_t, QString> m_days;
};
} // namespace

CFixedText::CFixedText(float value) {
    constexpr int kDecimals = 6;
    char* const begin = m_chars.data();
    char* const end = begin + m_chars.size();
    if (std::isfinite(value)) {
        // The shortest decimal that reads back as the float: 17421.86f is 17421.86, not
        // the 17421.859375 of its binary value.
        char* last = std::to_chars(begin, end, value, std::chars_format::fixed).ptr;
        const char* point = std::find(begin, last, '.');
        const std::ptrdiff_t decimals = point == last ? 0 : last - point - 1;
        if (decimals <= kDecimals) {
            if (point == last)
                *last++ = '.';
            last = std::fill_n(last, kDecimals - decimals, '0');
            m_size = last - begin;
            return;
        }
    }
    // Six fixed decimals, as "%f" writes them, without the cost of printf.
    m_size =
        std::to_chars(begin, end, double(value), std::chars_format::fixed, kDecimals).ptr - begin;
}

CNumberText::CNumberText(float value)
    : m_fixed(value), m_size(TrimDecimals(m_fixed.View()).size()) {}

QString Number(float value) {
    return CNumberText(value).View();
}

bool MayBeInNumberText(QStringView text) {
    static constexpr std::u16string_view kNumberChars = u"0123456789.-infaINFA";
    for (const QChar c : text)
        if (kNumberChars.find(c.unicode()) == std::u16string_view::npos)
            return false;
    return true;
}

bool IsNumberText(float value, QStringView text) {
    return MayBeInNumberText(text) && CNumberText(value).View() == text;
}

bool IsDecimalText(std::int64_t value, QStringView text) {
    char chars[24];
    const auto result = std::to_chars(chars, chars + sizeof chars, value);
    return QLatin1StringView(chars, result.ptr) == text;
}

QString Percent(float value) {
    if (value == 100.0f)
        return QStringLiteral("100 %");
    const QString text = QString::asprintf("%0.2f", double(value));
    return TrimDecimals(QStringView(text)).toString() + QStringLiteral(" %");
}

QString Year(std::int32_t year, bool known) {
    if (!known)
        return CAppSettings::Read(Settings::EmptyYear);
    return YearNumber(year);
}

QString YearNumber(std::int32_t year) {
    // There is no year 0 in either era; a stored 0 shows as it is.
    if (year < 0)
        return QString::number(-std::int64_t(year)) + QStringLiteral(" BC");
    return QString::number(year);
}

QString FormatTime(const QString& pattern, std::int64_t secondsSince1970) {
    const std::optional<std::tm> local = LocalTime(secondsSince1970);
    return local ? Strftime(pattern.toUtf8(), *local) : QString();
}

QString Date(std::int64_t secondsSince1970) {
    if (secondsSince1970 == kUnknownTime)
        return {};
    if (CDateTexts* texts = CAppSettings::CachedDerived<CDateTexts>())
        return texts->Text(secondsSince1970);
    return FormatTime(CAppSettings::Read(Settings::DateFormat), secondsSince1970);
}

QString Price(float value) {
    const CNumberText number(value);
    if (ShowsAsEmpty(value, number.View()))
        return CAppSettings::Read(Settings::EmptyPrice);
    return QString(number.View()) + u' ' + CAppSettings::Read(Settings::PriceSign);
}

QString Money(double value) {
    return QString::asprintf("%.2f", value) + u' ' + CAppSettings::Read(Settings::PriceSign);
}

bool IsPriceText(float value, QStringView text) {
    const CNumberText number(value);
    if (ShowsAsEmpty(value, number.View()))
        return text == CAppSettings::Read(Settings::EmptyPrice);
    const QLatin1StringView digits = number.View();
    if (!text.startsWith(digits) || text.size() <= digits.size() || text[digits.size()] != u' ')
        return false;
    return text.sliced(digits.size() + 1) == CAppSettings::Read(Settings::PriceSign);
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
    // Most titles need none of the replacements: a look for the first character
    // spares the general searches.
    QString text = title;
    for (const QLatin1StringView empty : {"()"_L1, "(-)"_L1, "(n/a)"_L1, "(N/A)"_L1})
        if (Holds(text, empty))
            text.remove(empty);
    if (Holds(text, "  "_L1))
        text.replace("  "_L1, " "_L1);
    if (Holds(text, ", ("_L1))
        text.replace(", ("_L1, " ("_L1);
    text = text.trimmed();
    qsizetype first = 0;
    while (first < text.size() && text.at(first) == u',')
        ++first;
    qsizetype last = text.size();
    while (last > first && text.at(last - 1) == u',')
        --last;
    return text.mid(first, last - first);
}

QString ProgramFolder() {
    return QCoreApplication::applicationDirPath() + u'/';
}

} // namespace DisplayFormats
