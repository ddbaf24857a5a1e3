/*
 * Starts the application on test settings and checks where its main window appears, first with
 * nothing stored and then with a stored position and size. The settings have to be written before
 * Start(), as the window is measured straight after it.
 */
#include "UiTestSupport.h"
#include "ui/app/ColApp.h"
#include "ui/frame/ColMainFrame.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>

// Runs on a 1400 x 1000 virtual screen (see the test's platform configuration).
class PlacementTest : public QObject {
    Q_OBJECT

private slots:
    void firstStartTakesMostOfTheScreenCentred() {
        // The sizes below hold only for this screen, so a wrong platform setup fails here first.
        QCOMPARE(QGuiApplication::primaryScreen()->availableGeometry().size(), QSize(1400, 1000));
        CTestSettings settings;
        SScriptedDialogs dialogs;
        CColApp app(dialogs.Dialogs());
        QVERIFY(app.Start({}));
        const CColMainFrame& frame = app.Frame();
        // Four fifths of the screen each way: 1400 * 0.8 = 1120 and 1000 * 0.8 = 800.
        QCOMPARE(frame.size(), QSize(1120, 800));
        QCOMPARE(frame.geometry().center(), QRect(0, 0, 1400, 1000).center());
    }

    void storedPlacementWins_data() {
        QTest::addColumn<QSize>("stored");
        QTest::addColumn<QSize>("expected");
        QTest::newRow("stored size") << QSize(700, 560) << QSize(700, 560);
        // A stored size that is too small is raised to 600 x 500, while the stored position still
        // applies.
        QTest::newRow("below the minimum") << QSize(300, 200) << QSize(600, 500);
    }

    void storedPlacementWins() {
        QFETCH(QSize, stored);
        QFETCH(QSize, expected);
        CTestSettings settings;
        CAppSettings::Write(Settings::PosX, 40);
        CAppSettings::Write(Settings::PosY, 50);
        CAppSettings::Write(Settings::Width, stored.width());
        CAppSettings::Write(Settings::Height, stored.height());
        SScriptedDialogs dialogs;
        CColApp app(dialogs.Dialogs());
        QVERIFY(app.Start({}));
        QCOMPARE(app.Frame().size(), expected);
        QCOMPARE(app.Frame().pos(), QPoint(40, 50));
    }
};

QTEST_MAIN(PlacementTest)
#include "PlacementTest.moc"
