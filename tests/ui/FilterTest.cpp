#include "Fakes.h"
#include "UiTestSupport.h"
#include "browse/CurrentView.h"
#include "browse/ListModel.h"
#include "ui/app/ColApp.h"
#include "ui/commands/CommandRegistry.h"
#include "ui/frame/ColMainFrame.h"
#include "ui/frame/InfoBar.h"
#include "ui/view/ColListCtrl.h"
#include "ui/view/ColView.h"
#include "ui/view/FilterBox.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace {

using namespace Qt::StringLiterals;

constexpr int kCoins = 300;

// Coins 1..300 from Austria, Peru and Japan in turn (coin 3 is Austrian), of the
// years 1900..1999 in turn; the even ones are of silver, which no shown column says.
bool SaveCoinsOfThreeCountries(const QString& path) {
    CColDoc doc;
    doc.SetKind(CollectibleKind::Coin);
    const char* countries[] = {"Austria", "Peru", "Japan"};
    for (int i = 1; i <= kCoins; ++i) {
        auto coin = std::make_unique<CCoin>();
        coin->SetIndex(static_cast<std::uint32_t>(i));
        coin->SetCountry(QString::fromLatin1(countries[i % 3]));
        coin->Year().SetYear(1900 + i % 100);
        coin->SetMaterial(i % 2 ? u"Gold"_s : u"Silver"_s);
        doc.Items().Append(std::move(coin));
    }
    return doc.SaveToFile(path).Succeeded();
}

// The window on the coins, shown and active so that keys reach the filter box.
class CFilterWindow {
public:
    explicit CFilterWindow(const QString& path) : m_app(m_dialogs.Dialogs()) {
        started = m_app.Start({path});
        Doc().SetPrompts(&prompts);
        m_app.ShowFrame();
        Frame().activateWindow();
    }

    CColDoc& Doc() { return m_app.Doc(); }
    CColMainFrame& Frame() { return m_app.Frame(); }
    CColView& View() { return Frame().View(); }
    CFilterBox& Box() { return View().FilterBox(); }
    CColListCtrl& List() { return View().ListCtrl(); }
    QString Counter() { return Frame().findChild<QLabel*>(u"itemCounter"_s)->text(); }
    // The index number of the selected coin; 0 without one.
    std::uint32_t SelectedIndex() {
        const SRowElement element = View().SelectedElement();
        return element.item ? element.item->GetIndex() : 0;
    }
    void Select(std::uint32_t index) {
        for (int row = 0; row < View().List().RowCount(); ++row)
            if (Doc().Items().ByKey(View().List().RowData(row))->GetIndex() == index)
                List().SelectRow(row);
    }
    void Type(const QString& text) { QTest::keyClicks(&Box().Edit(), text); }

    CRecordingPrompts prompts;
    bool started = false;

private:
    SScriptedDialogs m_dialogs;
    CColApp m_app;
};

} // namespace

class FilterTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        QVERIFY(m_dir.isValid());
        m_coins = m_dir.filePath(u"coins.col"_s);
        QVERIFY(SaveCoinsOfThreeCountries(m_coins));
    }

    // Ctrl+E reaches the box; typing narrows the list, counts in the status bar and
    // the info bar and keeps the selected coin; Escape empties the box.
    void typingNarrowsTheList() {
        CTestSettings settings;
        CFilterWindow window(m_coins);
        QVERIFY(window.started);
        QVERIFY(QTest::qWaitForWindowActive(&window.Frame()));
        window.Select(3);
        QVERIFY(window.Frame().Commands().Trigger(CommandId::FilterList));
        QVERIFY(window.Box().Edit().hasFocus());

        // Austrian coins of 1900..1909: 3, 6, 9, 102, 105, 108, 201, 204, 207, 300.
        window.Type(u"austria 190"_s);
        QTRY_COMPARE(window.View().List().RowCount(), 10);
        QCOMPARE(window.Counter(), u" 10 of 300 coins"_s);
        QCOMPARE(window.Frame().InfoBar().CountText(), u"10 of 300 coins"_s);
        QCOMPARE(window.SelectedIndex(), 3u);

        // Nothing matches, then the coin comes back, still selected.
        window.Type(u"x"_s);
        QTRY_COMPARE(window.View().List().RowCount(), 0);
        QTest::keyClick(&window.Box().Edit(), Qt::Key_Backspace);
        QTRY_COMPARE(window.View().List().RowCount(), 10);
        QCOMPARE(window.SelectedIndex(), 3u);

        // A coin the filter hides gives the selection to the first row.
        window.Select(102);
        window.Type(u"3"_s);
        QTRY_COMPARE(window.View().List().RowCount(), 1);
        QCOMPARE(window.SelectedIndex(), 3u);

        QTest::keyClick(&window.Box().Edit(), Qt::Key_Escape);
        QVERIFY(window.Box().Text().isEmpty());
        QCOMPARE(window.View().List().RowCount(), kCoins);
        QCOMPARE(window.Counter(), u" Coins: 300"_s);
        QCOMPARE(window.Frame().InfoBar().CountText(), u"300 coins"_s);
        QCOMPARE(window.SelectedIndex(), 3u);
        // A second Escape, like Enter, gives the keys back to the list.
        QTest::keyClick(&window.Box().Edit(), Qt::Key_Escape);
        QVERIFY(window.List().hasFocus());
    }

    // Enter in the box goes on in the list instead of editing the selected coin.
    void enterLeavesTheBox() {
        CTestSettings settings;
        CFilterWindow window(m_coins);
        QVERIFY(QTest::qWaitForWindowActive(&window.Frame()));
        window.View().FocusFilter();
        window.Type(u"japan"_s);
        QTest::keyClick(&window.Box().Edit(), Qt::Key_Return);
        QVERIFY(window.List().hasFocus());
        QCOMPARE(window.SelectedIndex() % 3, 2u);
        QVERIFY(window.prompts.errors.isEmpty());
    }

    // Words find the fields that no shown column holds, as the box's own example
    // says; showing the column changes nothing.
    void findsWhatTheListDoesNotShow() {
        CTestSettings settings;
        CFilterWindow window(m_coins);
        CListModel& list = window.View().List();
        window.View().FocusFilter();
        const std::pair<QString, int> cases[] = {
            {u"silver"_s, kCoins / 2},
            {u"-silver"_s, kCoins / 2},
            {u"material:silver peru"_s, kCoins / 6},
            {u"Material:GOLD -material:silver"_s, kCoins / 2},
        };
        for (const auto& [typed, rows] : cases) {
            window.Box().Edit().clear();
            window.Type(typed);
            QTRY_VERIFY(!list.FilterPending());
            QCOMPARE(list.RowCount(), rows);
            QVERIFY2(window.Box().Note().isEmpty(), qPrintable(typed));
            QVERIFY(window.Box().Edit().styleSheet().isEmpty());
        }
        QVERIFY(window.Frame().Commands().Trigger(static_cast<CommandId>(ColumnId::Material)));
        QTRY_VERIFY(!list.FilterPending());
        QCOMPARE(list.RowCount(), kCoins / 2);
    }

    // A field the coins do not have is said in words under the box, never in a
    // message box; its words are left out.
    void unknownFieldIsSaidUnderTheBox() {
        CTestSettings settings;
        CFilterWindow window(m_coins);
        window.View().FocusFilter();
        window.Type(u"mnt:royal peru"_s);
        QTRY_COMPARE(window.View().List().RowCount(), kCoins / 3);
        QCOMPARE(window.Box().Note(), u"No field is called \"mnt\"."_s);
        const QLabel* note = window.Box().findChild<QLabel*>(u"filterNote"_s);
        QVERIFY(note && note->isVisible());
        QVERIFY(note->mapToGlobal(QPoint()).y() >=
                window.Box().Edit().mapToGlobal(QPoint(0, window.Box().Edit().height())).y());
        QCOMPARE(window.Box().Edit().toolTip(), window.Box().Note());
        QVERIFY(!window.Box().Edit().styleSheet().isEmpty());
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY(window.prompts.errors.isEmpty());
        QTest::keyClick(&window.Box().Edit(), Qt::Key_Escape);
        QVERIFY(window.Box().Note().isEmpty());
        QVERIFY(!note->isVisible());
        QVERIFY(window.Box().Edit().styleSheet().isEmpty());
    }

    // Each view keeps its own filter; the sort and document changes keep it applied.
    void filterStaysWithItsView() {
        CTestSettings settings;
        CFilterWindow window(m_coins);
        CListModel& list = window.View().List();
        window.View().FocusFilter();
        // Coins 90, 93, 96 and 99.
        window.Type(u"austria nr:<100 year:1990-"_s);
        QTRY_COMPARE(list.RowCount(), 4);

        window.Doc().SetCurrentView(ViewKind::Countries, true);
        QVERIFY(window.Box().Text().isEmpty());
        window.Doc().SetCurrentView(ViewKind::Collection, true);
        QCOMPARE(window.Box().Text(), u"austria nr:<100 year:1990-"_s);
        QTRY_COMPARE(list.RowCount(), 4);

        // Ascending, then descending.
        const int year = *list.Columns().Find(ColumnId::Year);
        emit window.List().horizontalHeader()->sectionClicked(year);
        emit window.List().horizontalHeader()->sectionClicked(year);
        QCOMPARE(list.CellOfDataColumn(0, year), u"1999"_s);
        QCOMPARE(list.CellOfDataColumn(3, year), u"1990"_s);

        // An edit that takes a coin out of the filter hides it.
        window.Select(96);
        window.Doc().Items().ByKey(list.RowData(1))->SetCountry(u"Peru"_s);
        window.Doc().UpdateAllViews(UpdateHint::EntryEdited);
        QTRY_COMPARE(list.RowCount(), 3);
        // A deleted coin goes, a new Austrian coin of 1995 comes.
        QVERIFY(window.Doc().DeleteItem(list.RowData(0)));
        QTRY_COMPARE(list.RowCount(), 2);
        auto coin = std::make_unique<CCoin>();
        coin->SetCountry(u"Austria"_s);
        coin->Year().SetYear(1995);
        window.Doc().Items().Append(std::move(coin));
        window.Doc().UpdateAllViews(UpdateHint::CollectibleAdded);
        QTRY_COMPARE(list.RowCount(), 3);
        QCOMPARE(window.Counter(), u" 3 of 300 coins"_s);
    }

private:
    QTemporaryDir m_dir;
    QString m_coins;
};

QTEST_MAIN(FilterTest)
#include "FilterTest.moc"
