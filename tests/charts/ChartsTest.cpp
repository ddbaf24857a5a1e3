/*
 * Draws histograms and pie charts into images of a fixed size and checks single pixels, or
 * searches small rectangles, for exact colours. The coordinates follow from the image size, the
 * depth and the data, so a change to the layout means working them out again. Histogram tests go
 * through Bars for the data and HistogramPicture::Render for the picture, while pie tests go
 * through Pie. Some histogram tests write application settings that the drawing picks up, and the
 * fixture removes them after each test.
 */
#include "charts/Histogram.h"
#include "charts/PieChart.h"
#include "core/AppSettings.h"

#include <QGuiApplication>
#include <QPalette>

#include <gtest/gtest.h>

#include <functional>

namespace {

const QColor kBlue(0, 0, 255);
const QColor kFloor(192, 192, 255);
const QColor kGrid(200, 200, 255);
const QColor kBarFront(51, 102, 255);
// The top face has three quarters of the front colour and the side face half of it, rounded: 102 *
// 0.75 gives 77 and 255 * 0.5 gives 128.
const QColor kBarTop(38, 77, 191);
const QColor kBarSide(26, 51, 128);
const QColor kAreaFront(72, 72, 255);
const QColor kAreaSide(92, 92, 255);
const QColor kGreen(50, 200, 50);

// 600 x 300 with depth 10: the plot spans x 10..580 and y 20..270.
const QSize kSize(600, 300);

QColor At(const QImage& image, int x, int y) {
    return image.pixelColor(x, y);
}

// Used to find text, whose exact pixels depend on the font. None of the histogram colours above
// passes, since each has a channel of 128 or more, so bars, grid and floor are not taken for text.
bool IsDark(const QColor& colour) {
    return colour.red() < 100 && colour.green() < 100 && colour.blue() < 100;
}

// Whether any pixel of the rectangle satisfies the test.
bool Any(const QImage& image, const QRect& area, const std::function<bool(QColor)>& test) {
    // QRect::bottom() and right() are the last row and column inside the rectangle, so the
    // comparisons must include them to cover its full size.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (test(image.pixelColor(x, y)))
                return true;
    return false;
}

// Labels the bars with consecutive years from 1990. The axis labels stay empty, so a test that
// needs them sets them itself.
SHistogramData Bars(std::vector<int> values, bool yearAxis = false, bool income = false) {
    SHistogramData data;
    int year = 1990;
    for (const int value : values)
        data.bars.push_back({QString::number(year++), value});
    data.yearAxis = yearAxis;
    data.income = income;
    return data;
}

// Histograms set up with the given "Histogram" settings, restored afterwards.
class HistogramPicture : public ::testing::Test {
protected:
    // Runs even after a failed assertion, so a setting written by one test cannot change the
    // pictures of the next.
    void TearDown() override {
        for (const SIntSetting& key : {Settings::HistogramShowGradient, Settings::HistogramDepthCX,
                                       Settings::HistogramDepthCY, Settings::HistogramLineSpacing})
            CAppSettings::RemoveValue(key.section, key.name);
    }

    // Makes a new histogram on every call, so settings have to be written before Render is called.
    static QImage Render(const SHistogramData& data, bool menu = true) {
        CHistogram histogram;
        histogram.SetMenu(menu);
        histogram.SetData(data);
        return histogram.Render(kSize);
    }
};

TEST_F(HistogramPicture, GradientIsLightestAtTheTop) {
    const QImage image = Render({});
    struct SRow {
        int y;
        int band;
    };
    // The 300 rows are split into 40 bands of 7.5 rows, numbered from 39 at the top down to 0. Row
    // 149 is in band 39 - 19 = 20 and row 150 starts band 19; row 157 is still in that band, while
    // 158 has moved on to 18.
    for (const SRow row :
         {SRow{2, 39}, SRow{149, 20}, SRow{150, 19}, SRow{157, 19}, SRow{158, 18}, SRow{299, 0}}) {
        EXPECT_EQ(At(image, 5, row.y), QColor(184 + row.band, 201 + row.band, 210 + row.band))
            << "row " << row.y;
    }
}

TEST_F(HistogramPicture, FlatBackgroundWithoutGradient) {
    CAppSettings::Write(Settings::HistogramShowGradient, 0);
    const QImage image = Render({});
    EXPECT_EQ(At(image, 5, 2), QColor(204, 221, 254));
    EXPECT_EQ(At(image, 5, 299), QColor(204, 221, 254));
}

TEST_F(HistogramPicture, MenuFlagChoosesTopLineOrFrame) {
    const QImage withMenu = Render({});
    const QImage framed = Render({}, false);
    // With the menu only the top edge is drawn in blue, and without it all four sides are. The
    // side and bottom points therefore separate the two cases.
    EXPECT_EQ(At(withMenu, 300, 0), kBlue);
    EXPECT_NE(At(withMenu, 0, 150), kBlue);
    EXPECT_NE(At(withMenu, 300, 299), kBlue);
    for (const QPoint edge : {QPoint(300, 0), QPoint(0, 150), QPoint(599, 150), QPoint(300, 299)})
        EXPECT_EQ(At(framed, edge.x(), edge.y()), kBlue) << edge.x() << "," << edge.y();
}

TEST_F(HistogramPicture, FloorAndGridLines) {
    const QImage image = Render({});
    // The floor is the strip between the bottom of the back wall at y 260 and the plot bottom at
    // 270, so y 265 lies within it.
    EXPECT_EQ(At(image, 300, 265), kFloor);
    // The back wall starts at y 10; lines every 20 pixels below it.
    EXPECT_EQ(At(image, 560, 30), kGrid);
    // The lines fall at 10 + 20 * n, so 30 and 230 are on a line and 40 is halfway between two.
    EXPECT_EQ(At(image, 560, 230), kGrid);
    EXPECT_NE(At(image, 560, 40), kGrid);

    // A spacing of 0 means no grid lines at all.
    CAppSettings::Write(Settings::HistogramLineSpacing, 0);
    const QImage plain = Render({});
    EXPECT_FALSE(Any(plain, QRect(450, 20, 100, 230), [](QColor c) { return c == kGrid; }));
}

TEST_F(HistogramPicture, NoDataDrawsTextAndNoBars) {
    const QRect plot(10, 20, 570, 250);
    const auto isBarColour = [](QColor c) {
        return c == kBarFront || c == kBarTop || c == kBarSide || c == kAreaFront;
    };
    const QImage years = Render({});
    EXPECT_TRUE(Any(years, plot, IsDark));
    EXPECT_FALSE(Any(years, plot, isBarColour));

    SHistogramData income;
    income.income = true;
    // Both pictures are empty of bars and differ only through the message, so comparing whole
    // images avoids depending on the font.
    EXPECT_NE(Render(income), years) << "the income text names another field";
}

TEST_F(HistogramPicture, BarsShowThreeFaces) {
    // Two slots of 285 pixels; bar 0 spans x 20..285 up to y 145, bar 1 x 305..560 to y 20.
    const QImage image = Render(Bars({2, 4}));
    EXPECT_EQ(At(image, 150, 200), kBarFront);
    // Bar 0 has 2 of 4, so its top is at 270 - 250 / 2 = 145, and the depth of 10 puts its top
    // face just above that and its side face just right of x 285. The point at x 300 lies between
    // that side face, which ends at 295, and bar 1, which starts at 305.
    EXPECT_EQ(At(image, 150, 140), kBarTop);
    EXPECT_EQ(At(image, 290, 200), kBarSide);
    EXPECT_EQ(At(image, 400, 22), kBarFront);
    EXPECT_NE(At(image, 150, 120), kBarFront);
    EXPECT_EQ(At(image, 300, 266), kFloor) << "between the bars";
}

TEST_F(HistogramPicture, EqualValuesReachFullHeightAndZeroIsNotDrawn) {
    const QImage equal = Render(Bars({3, 3, 3}));
    // Three slots of 570 / 3 = 190 pixels have their middles at 105, 295 and 485. Bars are scaled
    // to the largest value, so equal values all reach the top at y 20.
    for (const int middle : {105, 295, 485})
        EXPECT_EQ(At(equal, middle, 22), kBarFront) << middle;

    const QImage zero = Render(Bars({0, 5}));
    EXPECT_FALSE(Any(zero, QRect(20, 20, 260, 240), [](QColor c) { return c == kBarFront; }));
    EXPECT_EQ(At(zero, 400, 22), kBarFront);
}

TEST_F(HistogramPicture, SlotsNarrowerThanTheInsetsStillShowBars) {
    // 100 slots of 5.7 pixels: each bar lies between its swapped ends.
    const QImage image = Render(Bars(std::vector<int>(100, 1)));
    // All values equal the maximum, so every bar has full height and a single row of pixels at y
    // 100 is enough to cross them.
    EXPECT_TRUE(Any(image, QRect(10, 100, 570, 1), [](QColor c) { return c == kBarFront; }));
}

TEST_F(HistogramPicture, DepthComesFromTheSettings) {
    // The two depths differ from each other and from the usual 10, so mixing up the directions
    // would show. Both are written before the histogram is created.
    CAppSettings::Write(Settings::HistogramDepthCX, 30);
    CAppSettings::Write(Settings::HistogramDepthCY, 4);
    CHistogram histogram;
    histogram.SetData(Bars({1}));
    EXPECT_EQ(histogram.Look().depthX, 30);
    EXPECT_EQ(histogram.Look().depthY, 4);
    // The single bar spans x 20..550 from y 14; its side face reaches x 580.
    const QImage image = histogram.Render(kSize);
    EXPECT_EQ(At(image, 300, 100), kBarFront);
    EXPECT_EQ(At(image, 570, 100), kBarSide);
}

TEST_F(HistogramPicture, YearAxisDrawsAnAreaWithItsLabels) {
    // One year: the area peaks at x 200, y 20.
    SHistogramData data = Bars({7}, true);
    data.axisLabels[2] = QStringLiteral("1990");
    const QImage image = Render(data);
    EXPECT_EQ(At(image, 200, 200), kAreaFront);
    EXPECT_EQ(At(image, 395, 140), kAreaSide);
    EXPECT_FALSE(Any(image, QRect(10, 20, 570, 250), [](QColor c) { return c == kBarFront; }));
    // The plot runs from x 10 to 580, so its middle is 295 and the searched strip, 255 to 334, is
    // centred on it just below the plot.
    EXPECT_TRUE(Any(image, QRect(255, 272, 80, 18), IsDark)) << "middle label";
    EXPECT_FALSE(Any(image, QRect(10, 272, 200, 18), IsDark)) << "no first label";
}

TEST_F(HistogramPicture, IncomeDrawsRunningTotalInBothPlanes) {
    // Running sums 0 and 2 of 2: the front line runs along the plot bottom to x 152,
    // the back line 10 pixels right and up of it.
    const QImage image = Render(Bars({0, 2}, false, true));
    // The first running sum is 0, so the front line lies on the plot bottom at y 270 and its copy
    // on the back wall at y 260.
    EXPECT_EQ(At(image, 90, 270), kGreen);
    EXPECT_EQ(At(image, 90, 260), kGreen);
    const QImage plain = Render(Bars({0, 2}));
    EXPECT_FALSE(Any(plain, QRect(0, 0, 600, 300), [](QColor c) { return c == kGreen; }));
}

TEST(Histogram, ClearRemovesBarsAndLabelsButKeepsFlags) {
    CHistogram histogram;
    SHistogramData data = Bars({1, 2}, true, true);
    data.axisLabels[0] = QStringLiteral("1990");
    histogram.SetData(data);
    histogram.Clear();
    EXPECT_TRUE(histogram.Data().bars.empty());
    EXPECT_EQ(histogram.Data().axisLabels[0], "");
    // The flags describe the kind of histogram and not its contents, so they survive Clear.
    EXPECT_TRUE(histogram.Data().yearAxis);
    EXPECT_TRUE(histogram.Data().income);
}

TEST(HistogramBarLabel, ShortensForNarrowBars) {
    struct SCase {
        int width;
        const char* shown;
    };
    // From 24 pixels the full year fits, from 14 to 23 the last two digits are shown, and below
    // that the last one. A negative width, which very narrow slots can produce, also takes the
    // shortest form.
    for (const SCase c : {SCase{30, "1985"}, SCase{24, "1985"}, SCase{23, "'85"}, SCase{14, "'85"},
                          SCase{13, "'5"}, SCase{-5, "'5"}})
        EXPECT_EQ(HistogramBarLabel(QStringLiteral("1985"), c.width), c.shown) << c.width;
    // A label with fewer characters than the short form asks for is used whole after the
    // apostrophe.
    EXPECT_EQ(HistogramBarLabel(QStringLiteral("X"), 10), "'X");
}

// 200 x 200 without a title: the pie fills the picture, centre (100, 100).
const QSize kPieSize(200, 200);
const QColor kRed(255, 0, 0);
const QColor kGreenSlice(0, 160, 0);

QImage Pie(const std::vector<SPieSlice>& slices, int startAngle = 0, const QString& title = {}) {
    CPieChart pie;
    pie.SetStartAngle(startAngle);
    pie.SetTitle(title);
    for (const SPieSlice& slice : slices)
        pie.AddSlice(slice);
    return pie.Render(kPieSize);
}

TEST(PieChart, SlicesRunCounterClockwiseFromTheStartAngle) {
    const std::vector<SPieSlice> slices = {{kRed, Qt::black, 90, {}},
                                           {kGreenSlice, Qt::black, 90, {}}};
    const QImage image = Pie(slices);
    // Angle 0 points right and angles grow counter-clockwise. The point (170, 80) is about 16
    // degrees up from the centre and lies in the first slice, while (30, 80) is at about 164
    // degrees, in the second. Turning the start by 90 moves the first slice onto (30, 80).
    EXPECT_EQ(At(image, 170, 80), kRed);
    EXPECT_EQ(At(image, 30, 80), kGreenSlice);
    EXPECT_EQ(At(image, 100, 170), kBlue) << "the rest of the circle";
    EXPECT_EQ(At(image, 2, 198), QGuiApplication::palette().color(QPalette::Button));

    const QImage turned = Pie(slices, 90);
    EXPECT_EQ(At(turned, 30, 80), kRed);
    EXPECT_EQ(At(turned, 30, 120), kGreenSlice);
}

TEST(PieChart, RotateMovesTheStartAngleByThePixelsDragged) {
    CPieChart pie;
    pie.Rotate(30);
    EXPECT_EQ(pie.StartAngle(), 30);
    // The angle is kept within one full turn: 30 - 50 = -20 becomes 340, and 340 + 400 = 740 loses
    // two turns and becomes 20.
    pie.Rotate(-50);
    EXPECT_EQ(pie.StartAngle(), 340);
    pie.Rotate(400);
    EXPECT_EQ(pie.StartAngle(), 20);
}

TEST(PieChart, PercentageOnlyOnSlicesOver25Degrees) {
    for (const int angle : {25, 26}) {
        // The two pictures differ only in text colour, so they are equal exactly when no
        // percentage is drawn. The slices have no label, which keeps a legend from adding text of
        // its own.
        const QImage white = Pie({{kRed, Qt::white, angle, {}}}, 30);
        const QImage black = Pie({{kRed, Qt::black, angle, {}}}, 30);
        EXPECT_EQ(white == black, angle == 25) << angle;
    }
}

TEST(PieChart, LegendRowsForLabelledSlices) {
    const QColor button = QGuiApplication::palette().color(QPalette::Button);
    const QImage unlabelled = Pie({{kRed, Qt::black, 90, {}}});
    EXPECT_EQ(At(unlabelled, 195, 5), button);
    const QImage labelled =
        Pie({{kRed, Qt::black, 90, QStringLiteral("Red")}, {kGreenSlice, Qt::black, 10, {}}});
    // The legend's colour box sits in the top right corner, where the picture without labels shows
    // plain background.
    EXPECT_EQ(At(labelled, 195, 5), kRed);
    EXPECT_TRUE(Any(labelled, QRect(150, 0, 35, 12), IsDark)) << "the label text";
}

TEST(PieChart, TitleLeavesRoomAboveThePie) {
    // Without slices the full circle is drawn in blue and touches the top edge. A title pushes it
    // down, so the same point is no longer blue.
    EXPECT_EQ(At(Pie({}), 100, 3), kBlue);
    const QImage titled = Pie({}, 0, QStringLiteral("Statistics"));
    EXPECT_NE(At(titled, 100, 3), kBlue);
    EXPECT_TRUE(Any(titled, QRect(1, 1, 60, 15), IsDark));
}

} // namespace
