#include "core/ExportField.h"

#include <QVarLengthArray>

#include <charconv>
#include <cmath>

namespace ImportText {

namespace {
// The leading part of the text that may form a number, as ASCII; blanks before it
// and a plus sign are skipped as the C library does.
QVarLengthArray<char, 64> NumberPrefix(QStringView text) {
    qsizetype i = 0;
    while (i < text.size() && (text[i] == u' ' || (text[i] >= u'\t' && text[i] <= u'\r')))
        ++i;
    if (i < text.size() && text[i] == u'+')
        ++i;
    QVarLengthArray<char, 64> ascii;
    for (; i < text.size() && text[i].unicode() < 0x80; ++i)
        ascii.append(static_cast<char>(text[i].unicode()));
    return ascii;
}
} // namespace

std::int64_t Integer(QStringView text) {
    const auto ascii = NumberPrefix(text);
    std::int64_t value = 0;
    const auto result = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
    return result.ec == std::errc() ? value : 0;
}

float Number(QStringView text) {
    const auto ascii = NumberPrefix(text);
    // Read as a float, not as a double made a float: rounding twice could give the
    // neighbour of the float a shortest decimal was written for.
    float value = 0;
    const auto result = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
    // Infinities, NaN and numbers beyond the range of float are not values a
    // collector types; they read as 0.
    return result.ec == std::errc() && std::isfinite(value) ? value : 0;
}

bool IsYes(QStringView text) {
    return text.compare(u"yes", Qt::CaseInsensitive) == 0;
}

} // namespace ImportText
