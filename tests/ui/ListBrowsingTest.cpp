#include "Fakes.h"
#include "PictureFixtures.h"
#include "UiTestSupport.h"
#include "browse/ListModel.h"
#include "core/ColDoc.h"
#include "ui/app/ColApp.h"
#include "ui/commands/CommandRegistry.h"
#include "ui/frame/ColMainFrame.h"
#include "ui/frame/MainBar.h"
#include "ui/view/ColListCtrl.h"
#include "ui/view/ColView.h"
#include "ui/view/FilterBox.h"
#include "ui/view/ImageBar.h"
#include "ui/view/ImageCtrl.h"

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QTest>

#include <functional>
#include <memory>

namespace {

// A shown window on six coins, each with a picture of its own colour and the
// country "Land<n>" and the storage "Shelf <n>"; its questions answer yes.
class CBrowsingWindow {
public:
    // What is stored in the settings before the window is made.
    explicit CBrowsingWindow(const std::function<void()>& beforeStart = {})
        : m_app(
              (beforeStart ? beforeStart() : void(), std::make_unique<CColApp>(dialogs.Dialogs()))),
          app(*m_app) {
        app.Start({});
        CColDoc& doc = app.Doc();
        doc.SetPrompts(&prompts);
        for (int i = 0; i < 6; ++i) {
            std::unique_ptr<CCollectible> coin = doc.Items().CreateElement();
            coin->SetIndex(static_cast<std::uint32_t>(i + 1));
            coin->SetCountry(QStringLiteral("Land%1").arg(i + 1));
            coin->SetStorage(QStringLiteral("Shelf %1").arg(i + 1));
            coin->AppendImage(PlainPicture(QStringLiteral("Obverse"), {40, 20}, Colour(i)));
            doc.Items().Append(std::move(coin));
        }
        doc.UpdateAllViews(UpdateHint::CollectibleAdded);
        app.ShowFrame();
    }

    static QColor Colour(int coin) { return QColor(40 * coin, 200, 250 - 40 * coin); }

    CColView& View() { return app.Frame().View(); }
    CColListCtrl& List() { return View().ListCtrl(); }

    const CCollectible* ItemOfRow(int row) {
        return app.Doc().Items().ByKey(View().List().RowData(row));
    }

    void ClickRow(int row, Qt::KeyboardModifiers modifiers = {}) {
        const QRect cell = List().visualRect(View().ListAdapter().index(row, 0));
        QTest::mouseClick(List().viewport(), Qt::LeftButton, modifiers, cell.center());
    }

    // The image bar and the main bar show this item: its picture and its lines.
    bool Shows(const CCollectible& item) {
        QStringList lines;
        item.GetInfoLines(lines, 3, &app.Doc());
        const QImage& shown = View().ImageBar().ImageCtrl().ShownImage();
        const int coin = item.GetStorage().mid(6).toInt() - 1;
        return !shown.isNull() && shown.pixelColor(shown.width() / 2, 2) == Colour(coin) &&
               app.Frame().MainBar().InfoLines() == lines;
    }

    CTestSettings settings;
    SScriptedDialogs dialogs;
    CRecordingPrompts prompts;

private:
    std::unique_ptr<CColApp> m_app;

public:
    CColApp& app;
};

int Column(const CListModel& list, const QString& title) {
    for (int column = 0; column < list.Columns().Count(); ++column)
        if (list.Columns().Column(column).title == title)
            return column;
    return -1;
}

int Column(CBrowsingWindow& window, const QString& title) {
    return Column(window.View().List(), title);
}

} // namespace

class ListBrowsingTest : public QObject {
    Q_OBJECT
private slots:
    // Every way the row changes shows that row's picture and lines: a click, the
    // arrows, a filter, an undo.
    void everyWayOfChoosingShowsTheRow() {
        CBrowsingWindow window;
        QVERIFY(QTest::qWaitForWindowActive(&window.app.Frame()));
        window.ClickRow(2);
        QCOMPARE(window.List().SelectedRow(), 2);
        QVERIFY(window.Shows(*window.ItemOfRow(2)));
        window.ClickRow(4);
        QVERIFY(window.Shows(*window.ItemOfRow(4)));
        // A Ctrl click adds a row; the first chosen is still shown.
        window.ClickRow(0, Qt::ControlModifier);
        QCOMPARE(window.List().SelectedRows(), (std::vector<int>{0, 4}));
        QVERIFY(window.Shows(*window.ItemOfRow(0)));

        window.ClickRow(1);
        QTest::keyClick(&window.List(), Qt::Key_Down);
        QVERIFY(window.Shows(*window.ItemOfRow(2)));

        CFilterBox& filter = window.View().FilterBox();
        QTest::keyClicks(&filter.Edit(), QStringLiteral("land5"));
        QTRY_COMPARE(window.View().List().RowCount(), 1);
        QVERIFY(window.Shows(*window.ItemOfRow(0)));
        QTest::keyClick(&filter.Edit(), Qt::Key_Escape);
        QTRY_COMPARE(window.View().List().RowCount(), 6);

        window.ClickRow(3);
        const CCollectible* deleted = window.ItemOfRow(3);
        const std::uint32_t key = deleted->GetKey();
        QVERIFY(window.app.Frame().Commands().Trigger(CommandId::Delete));
        window.ClickRow(0);
        QVERIFY(window.app.Frame().Commands().Trigger(CommandId::Undo));
        QCOMPARE(window.View().SelectedItemKeys(), std::vector<std::uint32_t>{key});
        QVERIFY(window.Shows(*window.app.Doc().Items().ByKey(key)));
    }

    // Ctrl+Home moves the current row away from the selection: Delete still acts on
    // the selected row. Then the next row is selected and the list keeps the keys, so
    // the plain Delete key goes on.
    void deleteActsOnTheSelectedRows() {
        CBrowsingWindow window;
        QVERIFY(QTest::qWaitForWindowActive(&window.app.Frame()));
        CColDoc& doc = window.app.Doc();
        window.ClickRow(3);
        const std::uint32_t third = window.ItemOfRow(3)->GetKey();
        const std::uint32_t fourth = window.ItemOfRow(4)->GetKey();
        const std::uint32_t fifth = window.ItemOfRow(5)->GetKey();
        QTest::keyClick(&window.List(), Qt::Key_Home, Qt::ControlModifier);
        QCOMPARE(window.List().currentIndex().row(), 0);
        QTest::keyClick(&window.List(), Qt::Key_Delete, Qt::ControlModifier);
        QCOMPARE(window.prompts.questions.size(), qsizetype(1));
        QCOMPARE(doc.Items().Count(), 5);
        QVERIFY(!doc.Items().ByKey(third));
        QCOMPARE(window.View().SelectedItemKeys(), std::vector<std::uint32_t>{fourth});
        QVERIFY(window.Shows(*doc.Items().ByKey(fourth)));
        QVERIFY(window.List().hasFocus());

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
        QCOMPARE(doc.Items().Count(), 4);
        QVERIFY(!doc.Items().ByKey(fourth));
        QCOMPARE(window.View().SelectedItemKeys(), std::vector<std::uint32_t>{fifth});
        // The last row gone, the row before it is chosen.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
        QCOMPARE(doc.Items().Count(), 3);
        QCOMPARE(window.List().SelectedRow(), 2);

        // In the filter box Delete edits the text.
        window.View().FocusFilter();
        QTest::keyClicks(&window.View().FilterBox().Edit(), QStringLiteral("ab"));
        QTest::keyClick(&window.View().FilterBox().Edit(), Qt::Key_Home);
        QTest::keyClick(&window.View().FilterBox().Edit(), Qt::Key_Delete);
        QCOMPARE(window.View().FilterBox().Text(), QStringLiteral("b"));
        QCOMPARE(doc.Items().Count(), 3);
    }

    // On its first show a view's columns fit their contents (the income dates whole,
    // the "Images" title unclipped) and the last one takes the room left; the list
    // takes at least half of a window on a 1366 x 768 screen.
    void columnsFitAndTheListTakesTheRoom() {
        // The first placement on a 1366 x 768 screen.
        CBrowsingWindow window([] {
            CAppSettings::Write(Settings::Width, 1092);
            CAppSettings::Write(Settings::Height, 614);
        });
        QVERIFY(QTest::qWaitForWindowExposed(&window.app.Frame()));
        CColListCtrl& list = window.List();
        QHeaderView& header = *list.horizontalHeader();
        const int income = Column(window, QStringLiteral("Income"));
        const QString date = window.View().ListAdapter().index(0, income).data().toString();
        QVERIFY(header.sectionSize(income) >= list.fontMetrics().horizontalAdvance(date));
        // The set keeps the fitted width, to be stored.
        QVERIFY(window.View().List().Columns().Column(income).width >=
                list.fontMetrics().horizontalAdvance(date));
        int last = -1;
        for (int visual = header.count() - 1; visual >= 0 && last < 0; --visual)
            if (!header.isSectionHidden(header.logicalIndex(visual)))
                last = header.logicalIndex(visual);
        QCOMPARE(header.sectionViewportPosition(last) + header.sectionSize(last),
                 list.viewport()->width());
        const int images = Column(window, QStringLiteral("Images"));
        list.ToggleColumn(images);
        QVERIFY(header.sectionSize(images) >= header.sectionSizeHint(images));

        QVERIFY2(
            list.height() * 2 >= window.app.Frame().height(),
            qPrintable(
                QStringLiteral("%1 of %2").arg(list.height()).arg(window.app.Frame().height())));
    }

    // A layout of the user's is kept as it was stored.
    void aStoredLayoutWins() {
        CBrowsingWindow window([] {
            CColDoc doc;
            doc.SetKind(CollectibleKind::Banknote);
            CListModel model(doc);
            model.ReadLayouts();
            model.Fill(ViewKind::Collection);
            model.SetColumnWidth(Column(model, QStringLiteral("Currency")), 123);
            model.SaveLayouts();
        });
        QVERIFY(QTest::qWaitForWindowExposed(&window.app.Frame()));
        QCOMPARE(window.List().horizontalHeader()->sectionSize(
                     Column(window, QStringLiteral("Currency"))),
                 123);
    }
};

QTEST_MAIN(ListBrowsingTest)
#include "ListBrowsingTest.moc"
