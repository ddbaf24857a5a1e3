#include "core/TypedNumber.h"

#include <gtest/gtest.h>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

using TypedNumber::Problem;

struct SCase {
    const char* typed;
    std::optional<QString> number;
    Problem problem = Problem::None;
};

void Check(const QLocale& locale, bool whole, std::initializer_list<SCase> cases) {
    for (const SCase& c : cases) {
        SCOPED_TRACE(QString::fromUtf8(c.typed).toStdString() + " in " +
                     locale.name().toStdString());
        const TypedNumber::SReading reading =
            TypedNumber::Read(QString::fromUtf8(c.typed), locale, whole);
        EXPECT_EQ(reading.number, c.number);
        EXPECT_EQ(reading.problem, c.number ? Problem::None : c.problem);
    }
}

} // namespace

// The point is a decimal sign everywhere; the comma only where the locale says so; a
// sign that could mark decimals or group thousands is refused, never guessed.
TEST(TypedNumberTest, DecimalSignsOfTheLocale) {
    Check(QLocale::c(), false,
          {{"12.50", u"12.50"_s},
           {"-3.25", u"-3.25"_s},
           {".5", u"0.5"_s},
           {"17421.86", u"17421.86"_s},
           {"1,250,000", u"1250000"_s},
           {"1,250.00", u"1250.00"_s},
           {"12,50", std::nullopt, Problem::WrongDecimalSign},
           {"1.250,00", std::nullopt, Problem::WrongDecimalSign},
           {"1,250", std::nullopt, Problem::Ambiguous},
           {"1.2.3", std::nullopt, Problem::NotANumber},
           {"-", std::nullopt, Problem::NotANumber},
           {"12a", std::nullopt, Problem::NotANumber},
           {"", std::nullopt, Problem::Empty},
           {"1e40", std::nullopt, Problem::NotANumber},
           {"1000000000000000000000000000000000000000", std::nullopt, Problem::OutOfRange}});
    const QLocale german(QLocale::German, QLocale::Germany);
    Check(german, false,
          {{"12,50", u"12.50"_s},
           {"12.50", u"12.50"_s},
           {"1.250,00", u"1250.00"_s},
           {"1.250.000", u"1250000"_s},
           {"1 250,5", u"1250.5"_s},
           {"-0,125", u"-0.125"_s},
           {"1,250", u"1.250"_s},
           {"1.250", std::nullopt, Problem::Ambiguous},
           {"1,250.00", u"1250.00"_s},
           {"3 1", std::nullopt, Problem::NotANumber}});
    const QLocale french(QLocale::French, QLocale::France);
    Check(french, false, {{"1\u202F250,5", u"1250.5"_s}, {"12,5", u"12.5"_s}});
}

TEST(TypedNumberTest, DigitsOfEveryScript) {
    EXPECT_EQ(TypedNumber::AsciiDigits(u"1٢ ߁ ３ 𝟡x"), u"12 1 3 9x"_s);
    Check(QLocale::c(), false,
          {{"1٢", u"12"_s},
           {"߃߁", u"31"_s},
           {"3 ߁", std::nullopt, Problem::NotANumber},
           {"١٢.٥", u"12.5"_s}});
    Check(QLocale(QLocale::Arabic, QLocale::Egypt), false, {{"١٢٫٥", u"12.5"_s}});
}

TEST(TypedNumberTest, WholeNumbers) {
    Check(QLocale::c(), true,
          {{"1999", u"1999"_s},
           {"-44", u"-44"_s},
           {"1,250,000", u"1250000"_s},
           {"12.5", std::nullopt, Problem::OutOfRange},
           {"1,250", std::nullopt, Problem::Ambiguous},
           {"99999999999", std::nullopt, Problem::OutOfRange}});
}
