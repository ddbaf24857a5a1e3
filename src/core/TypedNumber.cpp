#include "core/TypedNumber.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace TypedNumber {

namespace {

// Blanks and apostrophes group digits in every locale; they never mark decimals.
bool IsGroupBlank(QChar c) {
    return c == u' ' || c == u'\'' || c == u'\u00A0' || c == u'\u2009' || c == u'\u202F';
}

bool IsDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

bool IsMark(QChar c) {
    return c == u'.' || c == u',';
}

// Whether the digit groups split by the separators are of three digits after the
// first, which holds one to three.
bool GroupsOfThree(QStringView digits, QChar separator) {
    const QList<QStringView> groups = digits.split(separator);
    if (groups.front().isEmpty() || groups.front().size() > 3)
        return false;
    for (qsizetype i = 1; i < groups.size(); ++i)
        if (groups[i].size() != 3)
            return false;
    return true;
}

QChar SingleChar(const QString& text) {
    return text.size() == 1 ? text.front() : QChar();
}

} // namespace

QString AsciiDigits(QStringView text) {
    QString ascii;
    ascii.reserve(text.size());
    for (const char32_t c : text.toUcs4()) {
        if (QChar::category(c) == QChar::Number_DecimalDigit)
            ascii += QChar(u'0' + QChar::digitValue(c));
        else
            ascii += QString::fromUcs4(&c, 1);
    }
    return ascii;
}

QString OtherDecimalSign(const QLocale& locale) {
    const QString sign = locale.decimalPoint();
    return sign == u"." ? QString() : sign;
}

SReading Read(QStringView typed, const QLocale& locale, bool whole) {
    QString text = AsciiDigits(typed).trimmed();
    if (text.isEmpty())
        return {std::nullopt, Problem::Empty};
    bool negative = false;
    if (text.front() == u'-' || text.front() == u'+' || text.front() == u'\u2212' ||
        QStringView(text).first(1) == locale.negativeSign()) {
        negative = text.front() != u'+';
        text.remove(0, 1);
    }
    // The Arabic decimal and group signs as their Latin kin, the comma and the point.
    const QChar decimal =
        SingleChar(locale.decimalPoint()) == u'\u066B' ? u',' : SingleChar(locale.decimalPoint());
    const QChar group = SingleChar(locale.groupSeparator()) == u'\u066C'
                            ? u'.'
                            : SingleChar(locale.groupSeparator());
    text.replace(u'\u066B', u',').replace(u'\u066C', u'.');
    // Digits and separators only, from a digit (or a decimal sign) to a digit.
    QString digits;
    QChar firstMark;
    QChar lastMark;
    qsizetype lastMarkAt = -1;
    for (const QChar c : text) {
        if (IsGroupBlank(c) || (c == group && !IsMark(c))) {
            if (digits.isEmpty() || !IsDigit(digits.back()))
                return {std::nullopt, Problem::NotANumber};
            digits += u' ';
            continue;
        }
        if (IsMark(c)) {
            if (firstMark.isNull())
                firstMark = c;
            lastMark = c;
            lastMarkAt = digits.size();
        } else if (!IsDigit(c)) {
            return {std::nullopt, Problem::NotANumber};
        }
        digits += c;
    }
    if (digits.isEmpty() || !IsDigit(digits.back()) || digits.contains(u"  "))
        return {std::nullopt, Problem::NotANumber};
    // Blanks group thousands: between digits, in groups of three.
    if (digits.contains(u' ')) {
        const qsizetype end = lastMarkAt >= 0 ? lastMarkAt : digits.size();
        const QStringView grouped = QStringView(digits).first(end);
        if (digits.indexOf(u' ', end) >= 0 || !GroupsOfThree(grouped, u' '))
            return {std::nullopt, Problem::NotANumber};
        digits.remove(u' ');
        lastMarkAt = digits.lastIndexOf(lastMark);
    }
    QStringView integer = digits;
    QStringView fraction;
    if (!lastMark.isNull()) {
        const bool accepted = lastMark == u'.' || lastMark == decimal;
        const qsizetype marks = digits.count(lastMark);
        const qsizetype after = digits.size() - lastMarkAt - 1;
        bool isDecimal = false;
        if (firstMark != lastMark) {
            // "1.250,00": the last sign marks the decimals, the other groups thousands.
            if (!accepted)
                return {std::nullopt, Problem::WrongDecimalSign};
            if (marks != 1)
                return {std::nullopt, Problem::NotANumber};
            isDecimal = true;
        } else if (marks == 1 && accepted && !(lastMark == group && after == 3)) {
            isDecimal = true;
        } else if (marks == 1 && after == 3 && lastMarkAt <= 3 && lastMarkAt > 0) {
            // "1,250": a thousand and a quarter, or a decimal comma.
            return {std::nullopt, Problem::Ambiguous};
        } else if (marks == 1 && !accepted && !(lastMark == group && after == 3)) {
            return {std::nullopt, Problem::WrongDecimalSign};
        }
        if (isDecimal) {
            integer = QStringView(digits).first(lastMarkAt);
            fraction = QStringView(digits).sliced(lastMarkAt + 1);
        }
        if (!integer.isEmpty() && (integer.contains(u'.') || integer.contains(u','))) {
            const QChar separator = integer.contains(u'.') ? u'.' : u',';
            if ((separator == u'.' && integer.contains(u',')) || !GroupsOfThree(integer, separator))
                return {std::nullopt, Problem::NotANumber};
        }
    }
    QString c = negative ? QStringLiteral("-") : QString();
    for (const QChar ch : integer)
        if (IsDigit(ch))
            c += ch;
    if (c.isEmpty() || c == u"-")
        c += u'0';
    if (!fraction.isEmpty())
        c += u'.' + fraction.toString();
    const QByteArray ascii = c.toLatin1();
    double value = 0;
    const auto result = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
    if (result.ec != std::errc() || !std::isfinite(value))
        return {std::nullopt, Problem::OutOfRange};
    if (whole && (value != std::floor(value) || value < std::numeric_limits<int>::min() ||
                  value > std::numeric_limits<int>::max()))
        return {std::nullopt, Problem::OutOfRange};
    if (!whole && std::fabs(value) > std::numeric_limits<float>::max())
        return {std::nullopt, Problem::OutOfRange};
    return {c, Problem::None};
}

} // namespace TypedNumber
