#include "exchange/RtfTableLayout.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QRawFont>

#include <gtest/gtest.h>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// "Liechtenstein" at 8 points, by the widths of its letters in thousandths of the
// size: 5892 / 1000 * 160 twips, rounded up.
constexpr int kLiechtenstein = 943;
// A cell's gaps and room for its borders.
constexpr int kCellRoom = 2 * CRtfTableLayout::kCellGap + 30;

// The widths agree with the font that stands in for Arial: Liberation Sans at 8
// points measures in twips at 1440 dots per inch.
TEST(RtfTableLayoutTest, TextWidthsAgreeWithTheFont) {
    const QString face = u"Liberation Sans"_s;
    ASSERT_TRUE(QFontDatabase::families().contains(face)) << "fonts-liberation2 is needed";
    QFont font(face);
    font.setPixelSize(CRtfTableLayout::kFontHalfPoints * 20 / 2);
    font.setHintingPreference(QFont::PreferNoHinting);
    const QFontMetricsF metrics(font);
    for (char16_t c = u' '; c < 0x7f; ++c) {
        const QString text(QChar{c});
        EXPECT_NEAR(RtfTextTwips(text), metrics.horizontalAdvance(text), 1.0)
            << static_cast<char>(c);
    }
    // Letters beyond ASCII are never taken for narrower than they are.
    for (const QString& text : {u"\u00e9\u00f1\u00fc\u00c5"_s, u"\u00df\u00e6\u00f8"_s,
                                u"\u0416\u0449\u044e"_s, u"\u65e5\u672c"_s})
        EXPECT_GE(RtfTextTwips(text), std::ceil(metrics.horizontalAdvance(text)))
            << text.toStdString();
    EXPECT_EQ(RtfTextTwips(u"Liechtenstein"), kLiechtenstein);
}

// Columns keep their widths in the list, 15 twips a pixel, on an upright page while
// they fit; wider, the page lies on its side; wider still, they share it, but none
// gets narrower than its longest word.
TEST(RtfTableLayoutTest, ColumnsFromTheListWidthsOnTheirPage) {
    struct SCase {
        const char* name;
        std::vector<int> pixels;
        // A word in the last column.
        const char* word;
        bool landscape;
        std::vector<int> boundaries;
    };
    const SCase cases[] = {
        {"fits upright", {100, 200, 300}, "", false, {1500, 4500, 9000}},
        {"narrower than its word", {20}, "Liechtenstein", false, {kLiechtenstein + kCellRoom}},
        {"wider than upright", {400, 400}, "", true, {6000, 12000}},
        {"shrinks to the page on its side", {500, 500, 500}, "", true, {4856, 9712, 14568}},
        // The word's column keeps its width; the others share the rest:
        // (14570 - 1153) / 3 each.
        {"keeps the longest word whole",
         {500, 500, 500, 20},
         "Liechtenstein",
         true,
         {4472, 8944, 13416, 13416 + kLiechtenstein + kCellRoom}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        CRtfTableLayout table(c.pixels);
        table.Fit(c.pixels.size() - 1, QString::fromLatin1(c.word));
        EXPECT_EQ(table.Landscape(), c.landscape);
        EXPECT_EQ(table.Boundaries(), c.boundaries);
    }
}

// Every word of a text counts, whatever separates them.
TEST(RtfTableLayoutTest, TheLongestWordOfATextCounts) {
    CRtfTableLayout table({20});
    table.Fit(0, u"Peru\tLiechtenstein\r\nChile"_s);
    EXPECT_EQ(table.Boundaries(), std::vector<int>{kLiechtenstein + kCellRoom});
}

} // namespace
