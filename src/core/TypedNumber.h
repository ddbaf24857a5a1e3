#pragma once

#include <QLocale>
#include <QString>
#include <QStringView>

#include <optional>

// Numbers as a person types them into a field: with the decimal point or the decimal
// sign of their locale, grouped or not, in the digits of any script. A text that could
// be read in two ways is refused, never guessed.
namespace TypedNumber {

// Every decimal digit of any script ("١٢", "߁", "１") replaced by its ASCII digit; the
// other characters stay.
QString AsciiDigits(QStringView text);

enum class Problem {
    None,
    Empty,
    // Not a number at all ("12a", "-", "1.2.3").
    NotANumber,
    // A separator that is no decimal sign here and groups no thousands ("12,50" in
    // English): the decimal sign is another.
    WrongDecimalSign,
    // A separator that could be a decimal sign or group thousands ("1,250" in English,
    // "1.250" in German).
    Ambiguous,
    // A fraction where a whole number is wanted, or beyond the range of the field.
    OutOfRange,
};

struct SReading {
    // The number in the C form ("-1250.5"), once read.
    std::optional<QString> number;
    Problem problem = Problem::None;
};

// A decimal number; "whole" refuses fractions and numbers beyond a 32-bit integer.
SReading Read(QStringView text, const QLocale& locale, bool whole);

// The locale's decimal sign when it is not the point; empty when it is.
QString OtherDecimalSign(const QLocale& locale);

} // namespace TypedNumber
