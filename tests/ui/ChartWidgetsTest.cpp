/*
 * Paints the histogram and pie widgets into images and checks single pixels at points worked out
 * from the expected layout, so that a shifted margin, angle or colour shows up as a wrong pixel.
 * Mouse and menu events are sent straight to the widgets. The division of a circle into whole
 * degrees is tested apart from the painting, as plain numbers. The last test fills a list from
 * four coins and checks that the dialog's table and its pie show the same groups.
 */
#include "UiTestSupport.h"
#include "browse/ListModel.h"
#include "core/Coin.h"
#include "core/ColDoc.h"
#include "ui/dialogs/PieStatisticsDialog.h"
#include "ui/view/HistogramWidget.h"
#include "ui/view/PieChartWidget.h"

#include <QAccessible>
#include <QContextMenuEvent>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>

#include <cmath>
#include <numbers>

namespace {

const QColor kBarFront(51, 102, 255);
// The widget test passes these three colours in itself, while the dialog has to arrive at them on
// its own, in this order. Pixels must match exactly, so the sample points lie well inside the
// slices, away from smoothed edges.
const QColor kFirstSlice(0, 213, 53);
const QColor kSecondSlice(111, 111, 255);
const QColor kThirdSlice(255, 83, 83);

// The point at a distance from a pie's centre, at an angle counter-clockwise from
// three o'clock.
QPoint PiePoint(QPoint centre, double reach, double degrees) {
    // Widget y grows downwards, so the sine is subtracted: from (100, 100), a reach of 80 at 90
    // degrees gives (100, 20). The casts cut towards zero, which keeps the point within the reach.
    const double angle = degrees * std::numbers::pi / 180.0;
    return centre + QPoint(static_cast<int>(reach * std::cos(angle)),
                           -static_cast<int>(reach * std::sin(angle)));
}

// Every cell of the row must hold an item, since item() gives null for an empty one.
QStringList RowTexts(const QTableWidget& table, int row) {
    QStringList texts;
    for (int column = 0; column < table.columnCount(); ++column)
        texts << table.item(row, column)->text();
    return texts;
}

} // namespace

class ChartWidgetsTest : public QObject {
    Q_OBJECT
private slots:
    // Two bars in 300 by 200 pixels: the plot spans x 10..280 and y 20..170, each
    // bar its slot less 10 pixels on both sides, the larger one full height.
    void histogramPaintsItsBars() {
        CTestSettings settings;
        CHistogramWidget histogram;
        // The plot is 270 by 150 pixels, so each slot is 135 wide and the bars span x 20..135 and
        // 155..270. The count of 1 reaches half the height, y 95..170, and the count of 2 fills y
        // 20..170. Hence (80, 70) lies above the first bar and (145, 120) in the gap between them.
        histogram.resize(300, 200);
        SHistogramData data;
        data.bars = {{QStringLiteral("1985"), 1}, {QStringLiteral("1986"), 2}};
        histogram.SetData(data);
        const QImage painted = histogram.grab().toImage();
        // Holds at a device pixel ratio of 1; on a scaled screen the grabbed image would be larger
        // and the points below would miss.
        QCOMPARE(painted.size(), QSize(300, 200));
        QCOMPARE(painted.pixelColor(80, 130), kBarFront);
        QCOMPARE(painted.pixelColor(210, 40), kBarFront);
        QCOMPARE(painted.pixelColor(210, 160), kBarFront);
        QVERIFY(painted.pixelColor(80, 70) != kBarFront);
        QVERIFY(painted.pixelColor(145, 120) != kBarFront);

        // A screen reader cannot see the bars, so the description has to carry each label with its
        // count.
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&histogram);
        QCOMPARE(accessible->role(), QAccessible::Chart);
        QCOMPARE(accessible->text(QAccessible::Description), QStringLiteral("1985: 1; 1986: 2"));

        histogram.Clear();
        QVERIFY(histogram.grab().toImage().pixelColor(210, 40) != kBarFront);
    }

    // The menu goes to the frame only while the chart has one.
    void histogramMenu() {
        CTestSettings settings;
        CHistogramWidget histogram;
        histogram.resize(200, 100);
        QSignalSpy menus(&histogram, &CHistogramWidget::MenuRequested);
        // The first point is relative to the widget, the second is on the screen. The signal has
        // to pass on the screen point, which is what a menu needs to open at.
        QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(30, 40), QPoint(130, 140));
        QCoreApplication::sendEvent(&histogram, &click);
        QCOMPARE(menus.count(), 1);
        QCOMPARE(menus.constFirst().constFirst().toPoint(), QPoint(130, 140));
        histogram.SetMenu(false);
        // sendEvent delivers at once, so the unchanged count really means that no signal came.
        QCoreApplication::sendEvent(&histogram, &click);
        QCOMPARE(menus.count(), 1);
    }

    // Slices run counter-clockwise from three o'clock; dragging turns the pie one
    // degree per pixel.
    void pieDrawsItsSlicesAndTurns() {
        CPieChartWidget pie;
        pie.resize(200, 200);
        const auto at = [](double degrees) { return PiePoint({100, 100}, 80, degrees); };
        // The slices cover 0..180, 180..270 and 270..360 degrees; the angles sampled below lie
        // inside them.
        pie.AddSlice({kFirstSlice, Qt::black, 180, QString()});
        pie.AddSlice({kSecondSlice, Qt::black, 90, QString()});
        pie.AddSlice({kThirdSlice, Qt::black, 90, QString()});
        QImage painted = pie.grab().toImage();
        QCOMPARE(painted.pixelColor(at(45)), kFirstSlice);
        QCOMPARE(painted.pixelColor(at(135)), kFirstSlice);
        QCOMPARE(painted.pixelColor(at(225)), kSecondSlice);
        QCOMPARE(painted.pixelColor(at(315)), kThirdSlice);

        // The two moves cover 50 and 40 pixels, 90 in all. Adding the distance from the press
        // point at each move would give 140 instead. Afterwards the first slice covers 90..270 and
        // the third 0..90, so 45 degrees shows the third colour.
        QTest::mousePress(&pie, Qt::LeftButton, {}, QPoint(50, 100));
        QTest::mouseMove(&pie, QPoint(100, 100));
        QTest::mouseMove(&pie, QPoint(140, 100));
        QTest::mouseRelease(&pie, Qt::LeftButton, {}, QPoint(140, 100));
        QCOMPARE(pie.Chart().StartAngle(), 90);
        painted = pie.grab().toImage();
        QCOMPARE(painted.pixelColor(at(45)), kThirdSlice);
        QCOMPARE(painted.pixelColor(at(180)), kFirstSlice);
        QCOMPARE(QAccessible::queryAccessibleInterface(&pie)->role(), QAccessible::Chart);
    }

    void sliceAngles_data() {
        QTest::addColumn<QList<double>>("percentages");
        QTest::addColumn<QList<int>>("angles");
        QTest::newRow("halves and quarters")
            << QList<double>{50, 25, 25} << QList<int>{180, 90, 90};
        // 33.33 percent is 119.988 degrees, cut to 119. Two of those leave 360 - 238 = 122 for the
        // last slice, so the circle closes without a gap.
        QTest::newRow("cut to whole degrees, the last takes the rest")
            << QList<double>{33.33, 33.33, 33.34} << QList<int>{119, 119, 122};
        // 0.1 percent is 0.36 degrees, which would be cut to 0 and vanish; it is raised to 1, and
        // the last slice gets the remaining 359.
        QTest::newRow("a tiny share keeps one degree")
            << QList<double>{0.1, 99.9} << QList<int>{1, 359};
        QTest::newRow("one group is the circle") << QList<double>{100} << QList<int>{360};
    }

    void sliceAngles() {
        QFETCH(QList<double>, percentages);
        QFETCH(QList<int>, angles);
        const std::vector<int> computed =
            PieSliceAngles(std::vector<double>(percentages.begin(), percentages.end()));
        QCOMPARE(QList<int>(computed.begin(), computed.end()), angles);
    }

    // The list shows each group's label, count and share whatever the view's first
    // column is; the pie one slice per group in the colour cycle.
    void pieStatisticsDialog_data() {
        QTest::addColumn<int>("view");
        QTest::addColumn<QStringList>("first");
        QTest::addColumn<QStringList>("last");
        // Label, count and share of the four coins: 2 of 4 is 50 percent, 1 of 4 is 25.
        QTest::newRow("by year") << int(ViewKind::ByYear) << QStringList{"1985", "2", "50 %"}
                                 << QStringList{"1995", "1", "25 %"};
        QTest::newRow("by country")
            << int(ViewKind::ByCountry) << QStringList{"France", "2", "50 %"}
            << QStringList{"Italy", "1", "25 %"};
    }

    void pieStatisticsDialog() {
        QFETCH(int, view);
        QFETCH(QStringList, first);
        QFETCH(QStringList, last);
        CTestSettings settings;
        CColDoc doc;
        // Years and countries group the coins alike, as 2, 1 and 1, so the same pie is expected
        // for both views.
        const std::array<std::pair<const char*, int>, 4> coins{
            {{"France", 1985}, {"France", 1985}, {"Germany", 1990}, {"Italy", 1995}}};
        for (const auto& [country, year] : coins) {
            auto coin = std::make_unique<CCoin>();
            coin->SetCountry(QString::fromLatin1(country));
            coin->Year().SetYear(year);
            doc.Items().Append(std::move(coin));
        }
        // This document is not set up through NewDocument, so the countries the coins name are
        // added by hand.
        for (const char* country : {"France", "Germany", "Italy"}) {
            std::unique_ptr<CEntryBase> entry = doc.Countries().CreateElement();
            entry->SetTitle(QString::fromLatin1(country));
            doc.Countries().Append(std::move(entry));
        }
        CListModel list(doc);
        // The list has to be filled before the dialog is built from it. It then has one row per
        // group, three here, not one per coin.
        list.Fill(static_cast<ViewKind>(view));
        QCOMPARE(list.RowCount(), 3);

        CPieStatisticsDialog dialog(list);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Pie Statistics"));
        const QTableWidget& groups = dialog.Groups();
        QCOMPARE(groups.rowCount(), 3);
        QStringList headers;
        for (int column = 0; column < groups.columnCount(); ++column)
            headers << groups.horizontalHeaderItem(column)->text();
        QCOMPARE(headers, (QStringList{"Items", "Value", "%"}));
        QCOMPARE(RowTexts(groups, 0), first);
        QCOMPARE(RowTexts(groups, 2), last);
        QVERIFY(groups.showGrid());
        QCOMPARE(groups.selectionBehavior(), QAbstractItemView::SelectRows);
        // A column narrower than its header's size hint would cut the heading off.
        for (int column = 0; column < groups.columnCount(); ++column)
            QVERIFY(groups.columnWidth(column) >=
                    groups.horizontalHeader()->sectionSizeHint(column));
        QCOMPARE(dialog.findChild<QDialogButtonBox*>()->buttons().constFirst()->text(),
                 QStringLiteral("&OK"));

        // 180, 90 and 90 degrees below the title, in the first three colours.
        CPieChartWidget& pie = dialog.Pie();
        // The pie alone gets a fixed square size, so the centre can be worked out without the
        // dialog's layout.
        pie.resize(240, 240);
        const QImage painted = pie.grab().toImage();
        // The title takes twice its height above the pie.
        QFont titleFont(QStringLiteral("Arial"));
        // Has to match the font the pie draws its title in. Taking twice the title's height off
        // the top moves the centre of the remaining space down by one height, which is what the
        // next line adds.
        titleFont.setPixelSize(15);
        const QPoint centre(120, 120 + QFontMetrics(titleFont).height());
        // 60, 200 and 340 degrees fall into the slices 0..180, 180..270 and 270..360.
        QCOMPARE(painted.pixelColor(PiePoint(centre, 70, 60)), kFirstSlice);
        QCOMPARE(painted.pixelColor(PiePoint(centre, 70, 200)), kSecondSlice);
        QCOMPARE(painted.pixelColor(PiePoint(centre, 70, 340)), kThirdSlice);
    }
};

QTEST_MAIN(ChartWidgetsTest)
#include "ChartWidgetsTest.moc"
