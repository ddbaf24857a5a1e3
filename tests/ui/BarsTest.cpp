/*
 * Tests the info bar, the main bar and the sizing bar as single widgets, without an application or
 * a document behind them. The tests set a bar's state through its own methods and then look at it
 * from outside. What is painted is checked by rendering the widget to an image and looking for
 * known colours inside a rectangle. What the user does is played by simulated mouse events, with
 * signal spies recording the commands, hints and menu requests that come out. What a screen reader
 * gets is read through Qt's accessibility interface.
 */
#include "ui/frame/InfoBar.h"
#include "ui/frame/MainBar.h"
#include "ui/frame/SizingBar.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QContextMenuEvent>
#include <QImage>
#include <QMainWindow>
#include <QSignalSpy>
#include <QTest>

namespace {

// The fill of the main bar's info box, searched for with a tolerance of 0, so it has to equal the
// painted colour exactly.
const QColor kBoxFill(204, 221, 254);

QImage Render(QWidget& widget) {
    // grab() also renders a widget that is not shown, so many tests need no window. The format
    // without alpha gives plain opaque channels to compare.
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Whether a pixel of the area is within the tolerance of the colour, channel by channel.
bool HasColour(const QImage& image, const QRect& area, const QColor& colour, int tolerance) {
    // Keeps every pixel read inside the image. If the area lies wholly outside, the rectangle is
    // empty, the loops do not run and the answer is false.
    const QRect clipped = area & image.rect();
    for (int y = clipped.top(); y <= clipped.bottom(); ++y)
        for (int x = clipped.left(); x <= clipped.right(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            // All three channels have to fit in the same pixel. With a tolerance of 8 a red of 47
            // accepts 39 to 55; with 0 only 47 itself.
            if (std::abs(pixel.red() - colour.red()) <= tolerance &&
                std::abs(pixel.green() - colour.green()) <= tolerance &&
                std::abs(pixel.blue() - colour.blue()) <= tolerance)
                return true;
        }
    return false;
}

// Counts the paint events a widget receives.
class CPaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++paints;
        // Returning false passes the event on, so the watched widget still paints itself.
        return false;
    }
};

QPoint CentreOf(const CMainBar& bar, MainBarButton button) {
    return bar.ButtonRect(button).center();
}

} // namespace

class BarsTest : public QObject {
    Q_OBJECT
private slots:
    // Six views share the collection picture and five share the grouping picture. Their rows are
    // named after the view's number to keep the names apart.
    void infoBarPicture_data() {
        QTest::addColumn<int>("view");
        QTest::addColumn<QString>("picture");
        const QString collection = QStringLiteral("info-collection");
        const QString grouping = QStringLiteral("info-grouping");
        for (const ViewKind view :
             {ViewKind::Collection, ViewKind::WithoutYear, ViewKind::WantList, ViewKind::Deleted,
              ViewKind::Duplicates, ViewKind::Commemorative})
            QTest::addRow("view %d", int(view)) << int(view) << collection;
        QTest::newRow("currencies") << int(ViewKind::Currencies) << "info-currencies";
        QTest::newRow("countries") << int(ViewKind::Countries) << "info-countries";
        QTest::newRow("quality") << int(ViewKind::QualityLevels) << "info-quality";
        QTest::newRow("statistics") << int(ViewKind::Statistics) << "info-statistics";
        QTest::newRow("search") << int(ViewKind::SearchResults) << "info-search";
        QTest::newRow("gallery") << int(ViewKind::Gallery) << "info-gallery";
        QTest::newRow("contacts") << int(ViewKind::Contacts) << "info-contacts";
        for (const ViewKind view : {ViewKind::ByCountry, ViewKind::ByYear, ViewKind::ByContinent,
                                    ViewKind::ByMint, ViewKind::ByPublisher})
            QTest::addRow("grouping %d", int(view)) << int(view) << grouping;
    }
    void infoBarPicture() {
        QFETCH(int, view);
        QFETCH(QString, picture);
        QCOMPARE(InfoBarPicture(static_cast<ViewKind>(view)), picture);
    }

    // The picture painted at the left is the one of the view: the pictures differ in colour.
    void infoBarPaintsThePictureOfTheView_data() {
        // The want list and the deleted items expect the same tint, because both use the
        // collection picture.
        QTest::addColumn<int>("view");
        QTest::addColumn<QColor>("tint");
        QTest::newRow("by continent") << int(ViewKind::ByContinent) << QColor(0x76, 0x52, 0xd6);
        QTest::newRow("want list") << int(ViewKind::WantList) << QColor(0x2f, 0x6b, 0xd8);
        QTest::newRow("deleted") << int(ViewKind::Deleted) << QColor(0x2f, 0x6b, 0xd8);
        QTest::newRow("search results") << int(ViewKind::SearchResults) << QColor(0xe0, 0x70, 0x2a);
        QTest::newRow("contacts") << int(ViewKind::Contacts) << QColor(0xd6, 0x45, 0x45);
    }
    void infoBarPaintsThePictureOfTheView() {
        QFETCH(int, view);
        QFETCH(QColor, tint);
        CInfoBar bar;
        bar.resize(700, bar.height());
        bar.SetView(static_cast<ViewKind>(view), {}, 12, CollectibleKind::Coin);
        const QImage image = Render(bar);
        // Only the left 70 pixels are searched, so colours elsewhere in the bar cannot count as
        // the picture.
        const QRect pictureArea(0, 0, 70, bar.height());
        QVERIFY(HasColour(image, pictureArea, tint, 8));
        // The other tints must be missing as well. They lie further apart than the tolerance: the
        // closest pair, for search results and contacts, differs by 10 in red but by 43 in green.
        for (const QColor& other : {QColor(0x76, 0x52, 0xd6), QColor(0x2f, 0x6b, 0xd8),
                                    QColor(0xe0, 0x70, 0x2a), QColor(0xd6, 0x45, 0x45)})
            if (other != tint)
                QVERIFY(!HasColour(image, pictureArea, other, 8));
    }

    void infoBarCaption_data() {
        // The keyword appears in brackets only in the search results, and only if it is not empty.
        // In other views it is ignored.
        QTest::addColumn<int>("view");
        QTest::addColumn<QString>("keyword");
        QTest::addColumn<QString>("caption");
        QTest::newRow("search with keyword") << int(ViewKind::SearchResults) << "Euro"
                                             << "Search Results [Euro]";
        QTest::newRow("search without keyword") << int(ViewKind::SearchResults) << ""
                                                << "Search Results";
        QTest::newRow("keyword outside search") << int(ViewKind::Collection) << "Euro"
                                                << "Collection";
        QTest::newRow("by continent") << int(ViewKind::ByContinent) << ""
                                      << "Statistics: by Continent";
        QTest::newRow("want list") << int(ViewKind::WantList) << ""
                                   << "Want List";
    }
    void infoBarCaption() {
        QFETCH(int, view);
        QFETCH(QString, keyword);
        QFETCH(QString, caption);
        CInfoBar bar;
        bar.SetView(static_cast<ViewKind>(view), keyword, 300, CollectibleKind::Coin);
        QCOMPARE(bar.Caption(), caption);
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&bar);
        QVERIFY(accessible);
        // The accessible name stays fixed, while the description carries what changes: the caption
        // and the count with its noun.
        QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("Info Bar"));
        const QString description = accessible->text(QAccessible::Description);
        QVERIFY2(description.contains(caption), qPrintable(description));
        QVERIFY2(description.contains(QStringLiteral("300 coins")), qPrintable(description));
    }

    void infoBarCountsInTheKindsNoun() {
        CInfoBar bar;
        // Before the first SetView there is no kind and no count to name, so the text is empty and
        // not "0" of something.
        QCOMPARE(bar.CountText(), QString());
        bar.SetView(ViewKind::Collection, {}, 2, CollectibleKind::Banknote);
        QCOMPARE(bar.CountText(), QStringLiteral("2 banknotes"));
        bar.SetView(ViewKind::Collection, {}, 1, CollectibleKind::Stamp);
        QCOMPARE(bar.CountText(), QStringLiteral("1 stamp"));
        // Only a count of 1 takes the singular; zero is written with the plural.
        bar.SetView(ViewKind::Collection, {}, 0, CollectibleKind::Book);
        QCOMPARE(bar.CountText(), QStringLiteral("0 books"));
    }

    void infoBarRepaintsOnlyOnChange() {
        CInfoBar bar;
        bar.resize(600, bar.height());
        bar.SetView(ViewKind::Collection, {}, 5, CollectibleKind::Coin);
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        // Works off the paint events caused by showing the bar. They would otherwise be counted as
        // soon as the counter is installed.
        QCoreApplication::processEvents();
        CPaintCounter counter;
        bar.installEventFilter(&counter);
        bar.SetView(ViewKind::Collection, {}, 5, CollectibleKind::Coin);
        // A repaint asked for by SetView would only be queued, so the events have to run before a
        // count of 0 means anything.
        QCoreApplication::processEvents();
        QCOMPARE(counter.paints, 0);
        // Another kind with the same view and count still changes the noun.
        bar.SetView(ViewKind::Collection, {}, 5, CollectibleKind::Stamp);
        // The paint arrives through the event loop, so the check waits for it. The counter is
        // never reset and goes from 0 to 1 to 2.
        QTRY_COMPARE(counter.paints, 1);
        bar.SetView(ViewKind::Collection, {}, 6, CollectibleKind::Stamp);
        QTRY_COMPARE(counter.paints, 2);
    }

    // An unmodified document's Save is greyed, keeps the arrow and does nothing.
    void inactiveSaveDoesNothingUntilModified() {
        CMainBar bar;
        bar.resize(800, bar.height());
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        QSignalSpy commands(&bar, &CMainBar::CommandRequested);
        const QPoint save = CentreOf(bar, MainBarButton::Save);
        // The blue of the active Save picture. It must be missing while the button is grey and
        // appear once the document is modified.
        const QColor saveBlue(0x2f, 0x6b, 0xd8);
        QVERIFY(!HasColour(Render(bar), bar.ButtonRect(MainBarButton::Save), saveBlue, 8));

        QTest::mouseMove(&bar, save);
        QCOMPARE(bar.cursor().shape(), Qt::ArrowCursor);
        QTest::mouseClick(&bar, Qt::LeftButton, {}, save);
        QCOMPARE(commands.count(), 0);

        bar.SetModified(true);
        // The mouse has not moved since it was placed on Save, so SetModified itself has to renew
        // the cursor.
        QCOMPARE(bar.cursor().shape(), Qt::PointingHandCursor);
        QVERIFY(HasColour(Render(bar), bar.ButtonRect(MainBarButton::Save), saveBlue, 8));
        QTest::mouseClick(&bar, Qt::LeftButton, {}, save);
        // The count is 1 and not 2 because the click on the grey button sent nothing.
        QCOMPARE(commands.count(), 1);
        QCOMPARE(commands.at(0).at(0).value<CommandId>(), CommandId::FileSave);
    }

    // Save is not in the table because its command depends on the modified state, which the test
    // above covers.
    void buttonsSendTheirCommands_data() {
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("command");
        QTest::newRow("open") << int(MainBarButton::Open) << int(CommandId::FileOpen);
        QTest::newRow("settings") << int(MainBarButton::Settings) << int(CommandId::Settings);
        QTest::newRow("help") << int(MainBarButton::Help) << int(CommandId::Help);
        QTest::newRow("exit") << int(MainBarButton::Exit) << int(CommandId::Exit);
    }
    void buttonsSendTheirCommands() {
        QFETCH(int, button);
        QFETCH(int, command);
        CMainBar bar;
        bar.resize(800, bar.height());
        QSignalSpy commands(&bar, &CMainBar::CommandRequested);
        const QPoint centre = CentreOf(bar, static_cast<MainBarButton>(button));
        QTest::mouseClick(&bar, Qt::LeftButton, {}, centre);
        QCOMPARE(commands.count(), 1);
        QCOMPARE(int(commands.at(0).at(0).value<CommandId>()), command);
        // A press that ends outside the button is no click.
        QTest::mousePress(&bar, Qt::LeftButton, {}, centre);
        // The release lands in the middle of the bar at height 2, above the buttons, which begin
        // at height 5. The count therefore stays at 1.
        QTest::mouseRelease(&bar, Qt::LeftButton, {}, QPoint(bar.width() / 2, 2));
        QCOMPARE(commands.count(), 1);
    }

    // The buttons sit at their edges, in order, and never overlap the box.
    void buttonsKeepTheirPlaces() {
        CMainBar bar;
        bar.resize(900, bar.height());
        // Without any text there would be no box to measure.
        bar.SetInfoLines({QStringLiteral("x")});
        QCOMPARE(bar.ButtonRect(MainBarButton::Open).left(), 16);
        // QRect::right() is the last column inside the rectangle, not the one after it. In a bar
        // 900 wide with a margin of 16 that is column 883.
        QCOMPARE(bar.ButtonRect(MainBarButton::Exit).right(), 900 - 16 - 1);
        QCOMPARE(bar.ButtonRect(MainBarButton::Open).top(), 5);
        // Compares each button with the one before it, so the enum values have to run from left to
        // right without gaps.
        for (int i = 1; i < kMainBarButtonCount; ++i)
            QVERIFY(bar.ButtonRect(static_cast<MainBarButton>(i)).left() >
                    bar.ButtonRect(static_cast<MainBarButton>(i - 1)).right());
        const QRect box = bar.InfoBoxRect();
        QVERIFY(box.left() > bar.ButtonRect(MainBarButton::Save).right());
        QVERIFY(box.right() < bar.ButtonRect(MainBarButton::Settings).left());
        QCOMPARE(box.top(), 5);
        // The box keeps 5 pixels free at the bottom as at the top; the extra 1 is again due to
        // QRect counting its last row.
        QCOMPARE(box.bottom(), bar.height() - 5 - 1);
    }

    void infoBoxDisappearsWithoutText_data() {
        // One line with text is enough to keep the box, even if the lines before it are empty.
        // Empty lines count the same as no lines.
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<bool>("box");
        QTest::newRow("three lines") << QStringList{"10 Ruble", "Russia (1980)", "Fine"} << true;
        QTest::newRow("only the last") << QStringList{"", "", "Fine"} << true;
        QTest::newRow("three empty lines") << QStringList{"", "", ""} << false;
        QTest::newRow("no lines") << QStringList{} << false;
    }
    void infoBoxDisappearsWithoutText() {
        QFETCH(QStringList, lines);
        QFETCH(bool, box);
        CMainBar bar;
        bar.resize(800, bar.height());
        // Puts the box there first, so the rows without text test that it goes away and not just
        // that it never came.
        bar.SetInfoLines({QStringLiteral("before")});
        bar.SetInfoLines(lines);
        // The strip strictly between the two buttons. If Save ended at column 100 and Settings
        // began at 200, it would cover columns 101 to 199, which is a width of 99.
        const QRect middle(bar.ButtonRect(MainBarButton::Save).right() + 1, 0,
                           bar.ButtonRect(MainBarButton::Settings).left() -
                               bar.ButtonRect(MainBarButton::Save).right() - 1,
                           bar.height());
        QCOMPARE(HasColour(Render(bar), middle, kBoxFill, 0), box);
        // The reported rectangle and the painted picture have to agree: no box means a null
        // rectangle as well as no fill.
        QCOMPARE(bar.InfoBoxRect().isNull(), !box);
    }

    void hints_data() {
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("hint");
        QTest::newRow("open") << int(MainBarButton::Open)
                              << "Open an existing collection; Hot-key for Ctrl+O";
        QTest::newRow("save") << int(MainBarButton::Save)
                              << "Save the collection; Hot-key for Ctrl+S";
        QTest::newRow("help") << int(MainBarButton::Help) << "Show the help; Hot-key for F1";
        QTest::newRow("exit") << int(MainBarButton::Exit)
                              << "Quit the application; prompts to save the collection";
    }
    void hints() {
        QFETCH(int, button);
        QFETCH(QString, hint);
        CMainBar bar;
        bar.resize(800, bar.height());
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        QSignalSpy hints(&bar, &CMainBar::HintChanged);
        QTest::mouseMove(&bar, CentreOf(bar, static_cast<MainBarButton>(button)));
        QCOMPARE(hints.count(), 1);
        QCOMPARE(hints.at(0).at(0).toString(), hint);
        // Resting on the same button says nothing new; leaving the buttons clears.
        QTest::mouseMove(&bar, CentreOf(bar, static_cast<MainBarButton>(button)) + QPoint(1, 1));
        QCOMPARE(hints.count(), 1);
        // Leaving the buttons sends one more signal, with an empty text, so that a listener can
        // clear the hint it is showing.
        QTest::mouseMove(&bar, QPoint(bar.width() / 2, 2));
        QCOMPARE(hints.count(), 2);
        QCOMPARE(hints.at(1).at(0).toString(), QString());
    }

    void rightClickAsksForTheBarsMenu() {
        CMainBar bar;
        bar.resize(800, bar.height());
        QSignalSpy menus(&bar, &CMainBar::MenuRequested);
        // The two positions differ on purpose: 300, 30 inside the bar and 1300, 630 on the screen.
        // The signal has to carry the screen position.
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(300, 30), QPoint(1300, 630));
        // sendEvent() delivers the event before it returns, so the signal can be checked without
        // waiting.
        QCoreApplication::sendEvent(&bar, &event);
        QCOMPARE(menus.count(), 1);
        QCOMPARE(menus.at(0).at(0).toPoint(), QPoint(1300, 630));
    }

    // A screen reader finds the lines, the buttons and their state, and can press them.
    // The tree's bar keeps a size per state: docked at a side, at the top or bottom,
    // and floating; docked it never gets narrower than its minimum.
    void sizingBarKeepsASizePerState() {
        QMainWindow frame;
        frame.setCentralWidget(new QWidget);
        frame.resize(900, 800);
        CSizingBar bar(QStringLiteral("Collection Tree"), frame);
        bar.setWidget(new QWidget);
        bar.DockAt(Qt::LeftDockWidgetArea);
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        // The main window lays out its docks through the event loop, so the sizes in this test are
        // waited for and not read once.
        QTRY_COMPARE(bar.width(), CSizingBar::kInitialWidth);

        bar.setFloating(true);
        QTRY_COMPARE(bar.size(), CSizingBar::kFloatingSize);
        // Docking again brings back the docked width and does not take over the floating size.
        bar.setFloating(false);
        QTRY_COMPARE(bar.width(), CSizingBar::kInitialWidth);

        frame.resizeDocks({&bar}, {300}, Qt::Horizontal);
        QTRY_COMPARE(bar.width(), 300);
        bar.DockAt(Qt::TopDockWidgetArea);
        QTRY_COMPARE(bar.height(), CSizingBar::kInitialHeight);
        // Asks for far less than is allowed; the bar stops at its minimum height instead of
        // shrinking to 5.
        frame.resizeDocks({&bar}, {5}, Qt::Vertical);
        QTRY_COMPARE(bar.height(), CSizingBar::kMinimumDocked);
        bar.DockAt(Qt::LeftDockWidgetArea);
        // The 300 set before the trip to the top comes back, so resizing the height there did not
        // touch the width kept for the sides.
        QTRY_COMPARE(bar.width(), 300);
    }

    void screenReaderReadsTheMainBar() {
        CMainBar bar;
        bar.resize(800, bar.height());
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        const QStringList lines{QStringLiteral("10 Ruble, Russia (1980)"),
                                QStringLiteral("Copper-nickel"), QStringLiteral("Very Fine")};
        bar.SetInfoLines(lines);
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&bar);
        QVERIFY(accessible);
        QCOMPARE(accessible->role(), QAccessible::ToolBar);
        QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("Main bar"));
        const QString description = accessible->text(QAccessible::Description);
        for (const QString& line : lines)
            QVERIFY2(description.contains(line), qPrintable(description));

        // The five buttons and the info box, which counts as a child of its own.
        QCOMPARE(accessible->childCount(), kMainBarButtonCount + 1);
        QStringList names;
        for (int i = 0; i < accessible->childCount(); ++i) {
            QAccessibleInterface* child = accessible->child(i);
            QVERIFY(child);
            QCOMPARE(child->parent(), accessible);
            // Index and child have to lead to each other, and asking twice for a child has to give
            // the same interface object, not a new one each time.
            QCOMPARE(accessible->indexOfChild(child), i);
            QCOMPARE(accessible->child(i), child);
            if (child->role() == QAccessible::Button)
                names << child->text(QAccessible::Name);
            else
                QCOMPARE(child->text(QAccessible::Name), lines.join(u'\n'));
        }
        QCOMPARE(names, (QStringList{"Open", "Save", "Settings", "Help", "Exit"}));

        // The children run from left to right: Open 0, Save 1, the box 2, Settings 3, Help 4 and
        // Exit 5. The same interface is asked again after SetModified, so it has to read the bar's
        // present state and not a stored one.
        QAccessibleInterface* save = accessible->child(1);
        QVERIFY(save->state().disabled);
        bar.SetModified(true);
        QVERIFY(!save->state().disabled);

        const QRect exitRect = accessible->child(5)->rect();
        // rect() and childAt() both work in screen coordinates, so the centre of the button can be
        // passed on without conversion.
        QCOMPARE(accessible->childAt(exitRect.center().x(), exitRect.center().y()),
                 accessible->child(5));
        QSignalSpy commands(&bar, &CMainBar::CommandRequested);
        QAccessibleActionInterface* exit = accessible->child(5)->actionInterface();
        QVERIFY(exit);
        // Pressing through the accessibility interface sends the same signal as a mouse click, so
        // whatever listens for commands needs no second path.
        exit->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(commands.count(), 1);
        QCOMPARE(commands.at(0).at(0).value<CommandId>(), CommandId::Exit);

        bar.SetInfoLines({});
        // Without lines the box is reported as invisible but keeps its place as child 2, so the
        // children after it do not move up.
        QVERIFY(accessible->child(2)->state().invisible);
        QCOMPARE(accessible->text(QAccessible::Description), QString());
    }
};

// Supplies main() with a QApplication, which widgets need. The include that follows brings in the
// meta-object code for the class with Q_OBJECT declared in this source file.
QTEST_MAIN(BarsTest)
#include "BarsTest.moc"
