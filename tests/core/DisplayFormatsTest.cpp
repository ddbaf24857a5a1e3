#include "core/DisplayFormats.h"
#include "core/AppSettings.h"

#include <gtest/gtest.h>

namespace {

// Restores a setting of section "Settings" when the test ends.
class CSettingOverride {
public:
    CSettingOverride(const QString& name, const QString& value) : m_name(name) {
        CAppSettings::WriteString("Settings", m_name, value);
    }
    ~CSettingOverride() { CAppSettings::RemoveValue("Settings", m_name); }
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
}

TEST(DisplayFormats, YearsAndCenturies) {
    EXPECT_EQ(DisplayFormats::Year(1999, true), "1999");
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
    EXPECT_EQ(DisplayFormats::Date(0), "January 01, 1970, Thursday");
    CSettingOverride format("DateFormat", "%Y-%m-%d");
    EXPECT_EQ(DisplayFormats::Date(86400 * 365), "1971-01-01");
}

TEST(DisplayFormats, TextHelpers) {
    EXPECT_EQ(DisplayFormats::Flag(true), "Yes");
    EXPECT_EQ(DisplayFormats::Flag(false), "No");
    EXPECT_EQ(DisplayFormats::Count(0), "");
    EXPECT_EQ(DisplayFormats::Count(12), "12");
    EXPECT_EQ(DisplayFormats::CommentsLine("a\r\nb  c   d"), "a b c  d");
}

TEST(DisplayFormats, TitleCleanUp) {
    const std::pair<const char*, const char*> cases[] = {
        {"#1 5 Dollar, Canada (N/A)", "#1 5 Dollar, Canada"},
        {"#1  , ()", "#1 "},
        {"#3. Dune, , Spain (1965)", "#3. Dune, , Spain (1965)"},
        {"#2 , Spain (n/a)", "#2 , Spain"},
        {", #4 (-),", " #4 "},
        {"#5 Cent, (1990)", "#5 Cent (1990)"},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(DisplayFormats::CleanTitle(QString::fromLatin1(in)), QString::fromLatin1(out))
            << in;
}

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

TEST(AppSettings, ValuesRoundTripAndPatternsAreNormalised) {
    CAppSettings::Write(Settings::HistogramDepthCX, 14);
    EXPECT_EQ(CAppSettings::Read(Settings::HistogramDepthCX), 14);
    EXPECT_EQ(CAppSettings::ReadInt("Histogram", "DepthCX", 10), 14);
    const QByteArray blob("\x00\x01\xff", 3);
    CAppSettings::WriteBinary("List.1.36", "LCM2-0", blob);
    EXPECT_EQ(CAppSettings::ReadBinary("List.1.36", "LCM2-0"), blob);
    CAppSettings::WriteString("CollectibleTitle", "Stamp", "[INDEX] [Year] [COUNTRY] [TOPIC]");
    EXPECT_EQ(CAppSettings::CollectibleTitle("Stamp"), "[index] [Year] [country] [TOPIC]");
    CAppSettings::RemoveValue("CollectibleTitle", "Stamp");
}

} // namespace
