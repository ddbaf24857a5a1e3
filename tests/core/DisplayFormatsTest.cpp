#include "core/DisplayFormats.h"
#include "core/AppSettings.h"
#include "core/CustomFieldValues.h"
#include "core/ExportField.h"

#include <QDateTime>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <time.h>

namespace {

// Restores a setting of section "Settings" when the test ends.
class CSettingOverride {
public:
    // Writes at once, so the value is in force until the object leaves its scope.
    CSettingOverride(const QString& name, const QString& value) : m_name(name) {
        CAppSettings::WriteString("Settings", m_name, value);
    }
    // Removes the stored value, after which reads give the built-in default. A value stored before
    // the override does not come back, so the class suits settings that are absent when the test
    // starts.
    ~CSettingOverride() { CAppSettings::RemoveValue("Settings", m_name); }
    // A copy would remove the setting when the first of the two objects ends, while the other
    // still counts on it.
    CSettingOverride(const CSettingOverride&) = delete;
    CSettingOverride& operator=(const CSettingOverride&) = delete;

private:
    QString m_name;
};

TEST(DisplayFormats, Numbers) {
    const std::pair<float, const char*> cases[] = {
        {2.5f, "2.5"},     {5.0f, "5"},       {12.5f, "12.5"}, {0.000001f, "0.000001"},
        {0.0000001f, "0"}, {-3.25f, "-3.25"}, {100.0f, "100"}};
    for (const auto& [value, text] : cases)
        EXPECT_EQ(DisplayFormats::Number(value), QString::fromLatin1(text)) << value;
}

// Each row: a float, its "%f" text and the trimmed number and price texts. The
// texts start from the shortest decimal that reads back as the float; a value
// that needs more than six decimals keeps the text "%f" gives it.
TEST(DisplayFormats, SinglePrecisionValuesStartFromTheirShortestDecimal) {
    struct SCase {
        float value;
        const char* fixed;
        const char* number;
        const char* price;
    };
    const SCase cases[] = {
        {39.54f, "39.540000", "39.54", "39.54 $"},
        {3432.78f, "3432.780000", "3432.78", "3432.78 $"},
        {-39.54f, "-39.540000", "-39.54", "-39.54 $"},
        {0.1f, "0.100000", "0.1", "0.1 $"},
        // 1234.5677 and 1234.5678 both read back as this float; the nearer one is taken.
        {1234.5678f, "1234.567700", "1234.5677", "1234.5677 $"},
        {12.345678f, "12.345678", "12.345678", "12.345678 $"},
        {0.000001f, "0.000001", "0.000001", "0.000001 $"},
        // Exact binary values.
        {2.5f, "2.500000", "2.5", "2.5 $"},
        {0.015625f, "0.015625", "0.015625", "0.015625 $"},
        {16777216.0f, "16777216.000000", "16777216", "16777216 $"},
        // Typed as 17421.86; its binary value is 17421.859375.
        {17421.86f, "17421.860000", "17421.86", "17421.86 $"},
        {70168.69f, "70168.690000", "70168.69", "70168.69 $"},
        // 2097152.2 reads back as this float, whose binary value is 2097152.25.
        {2097152.25f, "2097152.200000", "2097152.2", "2097152.2 $"},
        {1e30f, "1000000015047466219876688855040.000000", "1000000015047466219876688855040",
         "1000000015047466219876688855040 $"},
        {0.0f, "0.000000", "0", "Free"},
        // More than six decimals.
        {0.0000001f, "0.000000", "0", "Free"},
        {0.99999994f, "1.000000", "1", "1 $"},
        {std::numeric_limits<float>::infinity(), "inf", "inf", "inf $"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.fixed);
        EXPECT_EQ(DisplayFormats::CFixedText(c.value).View(), QLatin1StringView(c.fixed));
        EXPECT_EQ(DisplayFormats::Number(c.value), QLatin1StringView(c.number));
        EXPECT_EQ(DisplayFormats::Price(c.value), QLatin1StringView(c.price));
    }
}

// Amounts typed with up to six decimals come back as the same float from every text.
TEST(DisplayFormats, NumberTextsReadBackAsTheSameFloat) {
    // With scale 100 the amounts are cents from -1000 to nearly 100000, with scale 1000000 they
    // are millionths from -0.1 to nearly 10. The step of 11 shares no factor with 10, so each last
    // digit comes up.
    for (const double scale : {100.0, 1000000.0}) {
        for (std::int64_t units = -100000; units <= 10000000; units += 11) {
            const auto value = static_cast<float>(static_cast<double>(units) / scale);
            const QLatin1StringView fixed = DisplayFormats::CFixedText(value).View();
            // ASSERT ends the test at the first mismatch; the loops make over 1.8 million passes,
            // and a broken conversion would otherwise flood the output.
            ASSERT_EQ(ImportText::Number(QString(fixed)), value) << fixed.data();
            ASSERT_EQ(ImportText::Number(DisplayFormats::Number(value)), value) << fixed.data();
        }
    }
}

// Percentages are rounded to two decimals before trailing zeros go: 99.999 becomes 100.00 and then
// 100.
TEST(DisplayFormats, Percentages) {
    const std::pair<float, const char*> cases[] = {{100.0f, "100 %"},
                                                   {99.999f, "100 %"},
                                                   {33.333f, "33.33 %"},
                                                   {50.0f, "50 %"},
                                                   {0.5f, "0.5 %"}};
    for (const auto& [value, text] : cases)
        EXPECT_EQ(DisplayFormats::Percent(value), QString::fromLatin1(text)) << value;
}

TEST(DisplayFormats, PricesUseTheSettings) {
    EXPECT_EQ(DisplayFormats::Price(12.5f), "12.5 $");
    EXPECT_EQ(DisplayFormats::Price(0.0f), "Free");
    EXPECT_EQ(DisplayFormats::Price(0.0000004f), "Free");
    CSettingOverride sign("PriceSign", "EUR");
    CSettingOverride empty("EmptyPrice", "gift");
    EXPECT_EQ(DisplayFormats::Price(3.0f), "3 EUR");
    EXPECT_EQ(DisplayFormats::Price(0.0f), "gift");
    // Sums and averages: two decimals, never cut.
    EXPECT_EQ(DisplayFormats::Money(233.895625), "233.90 EUR");
    EXPECT_EQ(DisplayFormats::Money(70168.6875), "70168.69 EUR");
    EXPECT_EQ(DisplayFormats::Money(0), "0.00 EUR");
}

TEST(DisplayFormats, YearsAndCenturies) {
    EXPECT_EQ(DisplayFormats::Year(1999, true), "1999");
    EXPECT_EQ(DisplayFormats::Year(-44, true), "44 BC");
    EXPECT_EQ(DisplayFormats::Year(-1, true), "1 BC");
    EXPECT_EQ(DisplayFormats::Year(-44, false), "N/A");
    EXPECT_EQ(DisplayFormats::Year(1999, false), "N/A");
    {
        CSettingOverride emptyYear("EmptyYear", "");
        EXPECT_EQ(DisplayFormats::Year(0, false), "");
    }
    const std::pair<int, const char*> centuries[] = {
        {1, "I"},   {4, "IV"},    {9, "IX"},  {14, "XIV"}, {19, "XIX"},
        {20, "XX"}, {29, "XXIX"}, {30, "30"}, {0, "0"},    {-3, "-3"}};
    for (const auto& [century, text] : centuries)
        EXPECT_EQ(DisplayFormats::Century(century), QString::fromLatin1(text)) << century;
    EXPECT_EQ(DisplayFormats::CenturyOfYear(1900), 20);
    EXPECT_EQ(DisplayFormats::CenturyOfYear(1999), 20);
    EXPECT_EQ(DisplayFormats::CenturyOfYear(2000), 21);
    EXPECT_EQ(DisplayFormats::CenturyOfYear(1), 1);
}

TEST(DisplayFormats, DatesFollowTheDateFormatSettingInEnglish) {
    qputenv("TZ", "UTC");
    tzset();
    EXPECT_EQ(DisplayFormats::Date(1), "January 01, 1970, Thursday");
    CSettingOverride format("DateFormat", "%Y-%m-%d");
    EXPECT_EQ(DisplayFormats::Date(86400 * 365), "1971-01-01");
    // The stored form of a date that is not known.
    EXPECT_EQ(DisplayFormats::Date(0), "");
}

// Sets the process time zone for one test and puts the previous one back.
class CScopedTimeZone {
public:
    // The initialisers read the old state before the body overwrites TZ. m_had is needed beside
    // m_previous because qgetenv gives an empty array both for an unset variable and for one set
    // to nothing.
    explicit CScopedTimeZone(const char* zone)
        : m_had(qEnvironmentVariableIsSet("TZ")), m_previous(qgetenv("TZ")) {
        qputenv("TZ", zone);
        tzset();
    }
    // A variable that was unset is unset again, not stored empty, because the C library can tell
    // the two apart. tzset must come last so that it reads the final state.
    ~CScopedTimeZone() {
        if (m_had)
            qputenv("TZ", m_previous);
        else
            qunsetenv("TZ");
        tzset();
    }
    CScopedTimeZone(const CScopedTimeZone&) = delete;
    CScopedTimeZone& operator=(const CScopedTimeZone&) = delete;

private:
    bool m_had;
    QByteArray m_previous;
};

TEST(DisplayFormats, DatesDuringAReadCacheMatchTheGeneralFormatting) {
    // Central European rules, written out so that no time zone database is needed.
    CScopedTimeZone zone("CET-1CEST,M3.5.0,M10.5.0/3");
    const char* const formats[] = {
        "%B %d, %Y, %A",
        "%Y-%m-%d",
        "%a %b %C %D %e %F %g %G %h %j %m %u %U %V %w %W %x %y %%",
        "%n%t",
        "D\xc3\xad"
        "a %d de %B",
        "",
        "%d.%m.%Y %H:%M",
        "%H",
        "%I",
        "%k",
        "%l",
        "%M",
        "%S",
        "%p",
        "%P",
        "%r",
        "%R",
        "%T",
        "%c",
        "%X",
        "%Z",
        "%z",
        "%s",
        "%+",
        "%-d %B",
        "%_d",
        "%10B",
        "%Ey %Od",
        "%%H %d",
        "100%",
    };
    const std::int64_t day = 86400;
    const std::int64_t june =
        QDateTime(QDate(2021, 6, 15), QTime(6, 0), Qt::UTC).toSecsSinceEpoch();
    // 28 March and 31 October 2021 change the offset; several times share a day.
    const std::int64_t march =
        QDateTime(QDate(2021, 3, 28), QTime(0, 30), Qt::UTC).toSecsSinceEpoch();
    const std::int64_t october =
        QDateTime(QDate(2021, 10, 31), QTime(0, 30), Qt::UTC).toSecsSinceEpoch();
    const std::int64_t times[] = {0,
                                  1,
                                  day - 1,
                                  day,
                                  -1,
                                  -day * 365 * 70,
                                  march,
                                  march + 3600,
                                  march + 7200,
                                  march + 22 * 3600,
                                  october,
                                  october + 3600,
                                  october + 7200,
                                  october + 23 * 3600,
                                  june,
                                  june + 61,
                                  june + 8 * 3600,
                                  4102444800,
                                  std::int64_t(1) << 60};
    for (const char* format : formats) {
        SCOPED_TRACE(format);
        const QString pattern = QString::fromUtf8(format);
        CSettingOverride setting("DateFormat", pattern);
        CAppSettings::CReadCache cache;
        for (int pass = 0; pass < 2; ++pass)
            for (const std::int64_t time : times)
                EXPECT_EQ(DisplayFormats::Date(time),
                          time == DisplayFormats::kUnknownTime
                              ? QString()
                              : DisplayFormats::FormatTime(pattern, time))
                    << time;
    }
}

// CNumberText, IsNumberText and ContainsNumberText must give the same answers as comparing or
// searching the text from Number. Near misses such as 12.50 equal a value as numbers but not as
// texts.
TEST(DisplayFormats, NumberTextTests) {
    const float values[] = {0.0f,
                            -0.0f,
                            0.5f,
                            12.5f,
                            100.0f,
                            0.0000001f,
                            -0.0000001f,
                            -3.25f,
                            1234.5678f,
                            std::numeric_limits<float>::max(),
                            std::numeric_limits<float>::infinity(),
                            -std::numeric_limits<float>::infinity(),
                            std::nanf("")};
    const char* const texts[] = {"0",   "-0",   "0.5", ".5",  "12.5", "12.50", "12,5", " 12.5",
                                 "100", "1",    "00",  "inf", "INF",  "-inf",  "nan",  "NaN",
                                 "",    "zqxj", ".",   "-",   "3.25", "234.5", "e",    "12.5 $"};
    for (const float value : values) {
        const QString number = DisplayFormats::Number(value);
        EXPECT_EQ(DisplayFormats::CNumberText(value).View(), number);
        for (const char* text : texts) {
            SCOPED_TRACE((number + " / " + text).toStdString());
            EXPECT_EQ(DisplayFormats::IsNumberText(value, QString(text)), number == text);
            // The text of infinity is inf, so INF is found when case is ignored and not when it
            // counts. The equality check above goes by exact case.
            for (const bool matchCase : {false, true})
                EXPECT_EQ(
                    ContainsNumberText(value, text, matchCase),
                    number.contains(text, matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive))
                    << matchCase;
        }
    }
}

TEST(DisplayFormats, NumberCharactersCoverEveryCaseFolding) {
    // A character the quick test turns away must match no character of a number text.
    const QString numberChars = "0123456789.-infa";
    // The counter is wider than 16 bits because a char16_t would wrap from 0xFFFF to 0 and never
    // end the loop. Surrogates are skipped since half a pair is no character.
    for (char32_t code = 0; code <= 0xFFFF; ++code) {
        if (code >= 0xD800 && code <= 0xDFFF)
            continue;
        const QString text(QChar(static_cast<char16_t>(code)));
        // Characters let through are not checked further: the quick test may be too generous, but
        // it must not turn away I, N, F or A, which match a number text when case is ignored.
        if (DisplayFormats::MayBeInNumberText(text))
            continue;
        for (const QChar c : numberChars)
            ASSERT_NE(QString(c).compare(text, Qt::CaseInsensitive), 0)
                << std::hex << static_cast<std::uint32_t>(code);
    }
}

// A text matches only in the form QString::number gives, so 00, +12 and a 1 with a space beside it
// must fail although they read as the same numbers.
TEST(DisplayFormats, DecimalTexts) {
    const std::int64_t values[] = {0,
                                   1,
                                   12,
                                   -5,
                                   1999,
                                   std::numeric_limits<std::int32_t>::min(),
                                   std::numeric_limits<std::uint32_t>::max()};
    const char* const texts[] = {"0",    "00", "1",  "12", "+12",  "-5",          "5",
                                 "1999", " 1", "1 ", "",   "zqxj", "-2147483648", "4294967295"};
    for (const std::int64_t value : values)
        for (const char* text : texts)
            EXPECT_EQ(DisplayFormats::IsDecimalText(value, QString(text)),
                      QString::number(value) == text)
                << value << " / " << text;
}

// IsPriceText must agree with building the price and comparing it. The candidates differ in the
// number, spaces, sign or case, and "0 $" is not the text of a zero price because the EmptyPrice
// text takes its place.
TEST(DisplayFormats, PriceTextsFollowTheSettings) {
    const float values[] = {0.0f, 12.5f, 0.0000004f, -3.0f, 100.0f};
    const char* const texts[] = {
        "12.5 $", "12.5",     "12.5 ", "12.5 $ ", "12.5  $",          "Free",
        "free",   "",         "-3 $",  "100 $",   "100 \xe2\x82\xac", "gift",
        "0 $",    "12.5 EUR", "$",     "12.5x$",  "12.5$$",           " $"};
    const std::pair<const char*, const char*> settings[] = {
        {"$", "Free"}, {"\xe2\x82\xac", ""}, {"EUR", "gift"}, {"", "Free"}};
    for (const auto& [sign, empty] : settings) {
        CSettingOverride signSetting("PriceSign", QString::fromUtf8(sign));
        CSettingOverride emptySetting("EmptyPrice", empty);
        for (const float value : values) {
            const QString price = DisplayFormats::Price(value);
            for (const char* text : texts) {
                const QString candidate = QString::fromUtf8(text);
                EXPECT_EQ(DisplayFormats::IsPriceText(value, candidate), price == candidate)
                    << price.toStdString() << " / " << text;
            }
        }
    }
}

TEST(DisplayFormats, TextHelpers) {
    EXPECT_EQ(DisplayFormats::Flag(true), "Yes");
    EXPECT_EQ(DisplayFormats::Flag(false), "No");
    EXPECT_EQ(DisplayFormats::Count(0), "");
    EXPECT_EQ(DisplayFormats::Count(12), "12");
    // The line break becomes one space, and pairs of spaces shrink in a single pass: the two
    // before c become one, the three before d become two.
    EXPECT_EQ(DisplayFormats::CommentsLine("a\r\nb  c   d"), "a b c  d");
}

// Brackets that hold nothing, a dash or N/A are dropped, as are commas at the ends and a comma
// before a bracket. The result is not cleaned again: ((-)) loses its inner pair and keeps (), and
// three spaces become two.
TEST(DisplayFormats, TitleCleanUp) {
    const std::pair<const char*, const char*> cases[] = {
        {"#1 5 Dollar, Canada (N/A)", "#1 5 Dollar, Canada"},
        {"#1  , ()", "#1 "},
        {"#3. Dune, , Spain (1965)", "#3. Dune, , Spain (1965)"},
        {"#2 , Spain (n/a)", "#2 , Spain"},
        {", #4 (-),", " #4 "},
        {"#5 Cent, (1990)", "#5 Cent (1990)"},
        {"((-))", "()"},
        {"a   b", "a  b"},
        {",,(N/A)(n/a)(), x ,", " x "},
        {"No brackets, no doubles", "No brackets, no doubles"},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(DisplayFormats::CleanTitle(QString::fromLatin1(in)), QString::fromLatin1(out))
            << in;
}

// A read gives the default without storing it, which HasValue confirms after ListBkColor was read.
// The test needs these settings to be absent from the store.
TEST(AppSettings, AbsentValuesReadAsTheDocumentedDefaultsWithoutWriting) {
    EXPECT_EQ(CAppSettings::Read(Settings::DateFormat), "%B %d, %Y, %A");
    EXPECT_EQ(CAppSettings::Read(Settings::EmptyYear), "N/A");
    EXPECT_EQ(CAppSettings::Read(Settings::PriceSign), "$");
    EXPECT_EQ(CAppSettings::Read(Settings::EmptyPrice), "Free");
    EXPECT_EQ(CAppSettings::Read(Settings::ListBkColor), 0xF0F0F0);
    EXPECT_EQ(CAppSettings::Read(Settings::ListItemBkColor1), 0xFDFAFA);
    EXPECT_EQ(CAppSettings::Read(Settings::SoundItemClose), "");
    EXPECT_FALSE(CAppSettings::HasValue("Settings", "ListBkColor"));
    EXPECT_EQ(CAppSettings::CollectibleTitle("Coin"),
              "#[index] [nominal] [currency], [country] ([year])");
    EXPECT_EQ(CAppSettings::CollectibleTitle("Book"),
              "#[index]. [title], [author], [country] ([year])");
    EXPECT_EQ(CAppSettings::CollectibleTitle("Disc"), "#[index] [title]");
}

// The first read puts $ into the cache. Both the write and the later removal must drop the cached
// text, or the reads after them would give the older one.
TEST(AppSettings, ReadCacheForgetsTypedReadsOnAWrite) {
    CAppSettings::CReadCache cache;
    EXPECT_EQ(CAppSettings::Read(Settings::PriceSign), "$");
    {
        CSettingOverride sign("PriceSign", "EUR");
        EXPECT_EQ(CAppSettings::Read(Settings::PriceSign), "EUR");
    }
    EXPECT_EQ(CAppSettings::Read(Settings::PriceSign), "$");
}

// Counts how often a read cache builds it.
struct SDerived {
    SDerived() { ++made; }
    // Static, so it outlives a run of the test, which therefore starts by setting it to 0.
    static inline int made = 0;
    int value = 0;
};

// Without a cache there is nowhere to keep the object, so the result is null. A nested cache joins
// the outer one: it sees the value 7, and its end does not discard the object.
TEST(AppSettings, ReadCacheKeepsOneDerivedObjectUntilAWrite) {
    SDerived::made = 0;
    EXPECT_EQ(CAppSettings::CachedDerived<SDerived>(), nullptr);
    {
        CAppSettings::CReadCache cache;
        SDerived* derived = CAppSettings::CachedDerived<SDerived>();
        ASSERT_NE(derived, nullptr);
        derived->value = 7;
        {
            CAppSettings::CReadCache nested;
            EXPECT_EQ(CAppSettings::CachedDerived<SDerived>()->value, 7);
        }
        EXPECT_EQ(CAppSettings::CachedDerived<SDerived>()->value, 7);
        EXPECT_EQ(SDerived::made, 1);
        // A write to a setting the object never used still drops it. The next call builds a new
        // one, seen by value 0 and made 2, so a pointer such as derived must not be kept across a
        // write.
        CAppSettings::Write(Settings::ListBkColor, 1);
        EXPECT_EQ(CAppSettings::CachedDerived<SDerived>()->value, 0);
        EXPECT_EQ(SDerived::made, 2);
        CAppSettings::RemoveValue("Settings", "ListBkColor");
    }
    EXPECT_EQ(CAppSettings::CachedDerived<SDerived>(), nullptr);
}

TEST(AppSettings, ValuesRoundTripAndPatternsAreNormalised) {
    CAppSettings::Write(Settings::HistogramDepthCX, 14);
    EXPECT_EQ(CAppSettings::Read(Settings::HistogramDepthCX), 14);
    EXPECT_EQ(CAppSettings::ReadInt("Histogram", "DepthCX", 10), 14);
    // The length is given because the data starts with a zero byte, where a length taken from the
    // C string would stop.
    const QByteArray blob("\x00\x01\xff", 3);
    CAppSettings::WriteBinary("List.1.36", "LCM2-0", blob);
    EXPECT_EQ(CAppSettings::ReadBinary("List.1.36", "LCM2-0"), blob);
    // [INDEX] and [COUNTRY] come back in lower case, while [Year] and [TOPIC] stay as written.
    CAppSettings::WriteString("CollectibleTitle", "Stamp", "[INDEX] [Year] [COUNTRY] [TOPIC]");
    EXPECT_EQ(CAppSettings::CollectibleTitle("Stamp"), "[index] [Year] [country] [TOPIC]");
    CAppSettings::RemoveValue("CollectibleTitle", "Stamp");
}

} // namespace
