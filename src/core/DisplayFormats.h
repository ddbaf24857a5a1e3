#pragma once

#include <QLatin1StringView>
#include <QString>
#include <QStringView>

#include <array>
#include <cstdint>

// Text formatters shared by lists, statistics, exports and templates.
namespace DisplayFormats {

// "%f" of a single-precision value: six decimals of the shortest decimal that reads
// back as the same float, so 39.54f gives 39.540000 and not the 39.540001 of its
// binary value, and 17421.86f gives 17421.860000, not 17421.859375. A value that
// needs more than six decimals is written as "%f" writes it.
class CFixedText {
public:
    explicit CFixedText(float value);
    QLatin1StringView View() const { return {m_chars.data(), m_size}; }

private:
    // "%f" of the largest float takes 47 characters.
    std::array<char, 64> m_chars;
    qsizetype m_size;
};

// The text of Number in a buffer of its own, for comparing or searching it without
// building a string.
class CNumberText {
public:
    explicit CNumberText(float value);
    QLatin1StringView View() const { return m_fixed.View().first(m_size); }

private:
    CFixedText m_fixed;
    qsizetype m_size;
};

// CFixedText with trailing zeros and then a trailing point removed: 39.54f gives 39.54.
QString Number(float value);
// Whether the text could occur in a Number text: digits, point and minus, or letters
// of "inf" and "nan". A cheap test that spares formatting numbers for most keywords.
bool MayBeInNumberText(QStringView text);
// Whether Number gives the text for the value.
bool IsNumberText(float value, QStringView text);
// Whether the decimal text of the value is the text.
bool IsDecimalText(std::int64_t value, QStringView text);
// "100 %" for exactly 100, else "%0.2f" trimmed like Number, then " %".
QString Percent(float value);
// The year, or the "EmptyYear" setting when unknown.
QString Year(std::int32_t year, bool known);
// A known year: "1999", and "44 BC" for -44.
QString YearNumber(std::int32_t year);
// The stored time of a date that is not known.
inline constexpr std::int64_t kUnknownTime = 0;
// A time (seconds since 1970, local time) through the "DateFormat" setting's strftime
// pattern; empty for the unknown time.
// During a settings read cache a pattern without time of day formats each day once.
QString Date(std::int64_t secondsSince1970);
// Any strftime pattern applied to a time, with English month and day names.
QString FormatTime(const QString& pattern, std::int64_t secondsSince1970);
// "EmptyPrice" for 0 or a value too small to show, else the trimmed number, a blank and
// "PriceSign".
QString Price(float value);
// A sum or an average of prices: two decimals, a blank and "PriceSign".
QString Money(double value);
// Whether Price gives the text for the value.
bool IsPriceText(float value, QStringView text);
// Upper-case Roman numerals for 1..29, decimal otherwise.
QString Century(int century);
// Century of a year: year / 100 + 1.
int CenturyOfYear(std::int32_t year);
QString Flag(bool value);
// Decimal, or empty for 0.
QString Count(std::uint32_t count);
// CR LF replaced by a blank, then double blanks by one in a single pass.
QString CommentsLine(const QString& text);
// Cleans a title composed from a pattern: empty brackets, double blanks, ", (" and edge commas.
QString CleanTitle(const QString& title);
// Folder of the running program.
QString ProgramFolder();

} // namespace DisplayFormats
