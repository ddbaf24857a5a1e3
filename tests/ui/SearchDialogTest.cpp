/*
 * Drives the search dialog against a running application whose document holds thousands of coins,
 * and checks what the dialog stores, finds and shows. Each test creates its settings store first,
 * then the application window and then the dialog, because both of the latter read settings. The
 * helpers type a keyword and click real buttons; Find runs the whole search before the click
 * returns, so the tests look at the dialog's result, the stored settings and the results view
 * straight afterwards. Hits travel from the dialog into the document's search results, and from
 * there into the list that the window shows.
 */
#include "ui/dialogs/SearchDialog.h"
#include "Fakes.h"
#include "UiTestSupport.h"
#include "browse/ListModel.h"
#include "core/Banknote.h"
#include "core/Book.h"
#include "core/Coin.h"
#include "core/ColDoc.h"
#include "core/Contact.h"
#include "core/Country.h"
#include "core/Currency.h"
#include "core/Poster.h"
#include "core/QualityLevel.h"
#include "core/Stamp.h"
#include "ui/app/ColApp.h"
#include "ui/commands/CommandRegistry.h"
#include "ui/dialogs/SearchCommands.h"
#include "ui/frame/ColMainFrame.h"
#include "ui/view/ColListCtrl.h"
#include "ui/view/ColTreeCtrl.h"
#include "ui/view/ColView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// Large enough that a search is still running when a cancel arrives through the event loop. The
// coin at position 3000 / 2 = 1500 is the one that also says "Needle".
constexpr int kItems = 3000;

// Records which entry an edit sheet was opened on.
class CRecordingSheets : public IEditSheetHost {
public:
    std::vector<const CEntryBase*> edited;

    bool Edit(CCoin& r, const SEditSheetArgs&) override { return Record(r); }
    bool Edit(CBanknote& r, const SEditSheetArgs&) override { return Record(r); }
    bool Edit(CPoster& r, const SEditSheetArgs&) override { return Record(r); }
    bool Edit(CStamp& r, const SEditSheetArgs&) override { return Record(r); }
    bool Edit(CBook& r, const SEditSheetArgs&) override { return Record(r); }
    bool Edit(CCountry& r, const SEditSheetArgs&) override { return Record(r); }
    bool Edit(CCurrency& r, const SEditSheetArgs&) override { return Record(r); }
    bool Edit(CQualityLevel& r, const SEditSheetArgs&) override { return Record(r); }
    bool Edit(CContact& r, const SEditSheetArgs&) override { return Record(r); }
    // Editing several items at once is not recorded and reports no changes.
    CFieldChanges EditItems(std::span<CCollectible* const>) override { return {}; }

private:
    bool Record(const CEntryBase& record) {
        // Only the address is kept, which is enough to compare it with an item of the document.
        edited.push_back(&record);
        return false;
    }
};

// A coin collection whose every item comments "found here", the one in the middle
// also "Needle".
class CSearchWindow {
public:
    CSearchWindow() : m_app(m_lifecycle.Dialogs()) {
        // Written ahead of Start so that the setting is already in the store when the application
        // starts.
        CAppSettings::Write(Settings::StartupKindIndex, 2);
        m_app.Start({});
        for (int i = 0; i < kItems; ++i) {
            auto coin = std::make_unique<CCoin>();
            // Indexes count from 1 while positions count from 0, so the coin at position 1500
            // carries index 1501.
            coin->SetIndex(static_cast<std::uint32_t>(i + 1));
            // "found" therefore matches all 3000 coins and "needle" exactly one, provided that
            // case is ignored.
            coin->SetComments(i == kItems / 2 ? QStringLiteral("found here, Needle")
                                              : QStringLiteral("found here"));
            Doc().Items().Append(std::move(coin));
        }
        // The views are told once, after the last coin, instead of 3000 times.
        Doc().UpdateAllViews(UpdateHint::CollectibleAdded);
    }

    CColDoc& Doc() { return m_app.Doc(); }
    CColMainFrame& Frame() { return m_app.Frame(); }
    CListModel& List() { return m_app.Frame().View().List(); }

private:
    // Declared before m_app because the constructor passes its dialogs to the application; members
    // are built in this order and destroyed in the reverse one.
    SScriptedDialogs m_lifecycle;
    CColApp m_app;
};

// Looks through all levels of children for an object name. A missing child aborts the run with its
// name, so callers get a reference they need not check.
template <class T> T& Child(QWidget& parent, const char* name) {
    T* child = parent.findChild<T*>(QString::fromLatin1(name));
    if (!child)
        qFatal("no child %s", name);
    return *child;
}

// setEditText changes the text without choosing an entry of the drop-down, and it works only on an
// editable combo box.
void Type(CSearchDialog& dialog, const QString& keyword) {
    Child<QComboBox>(dialog, "keyword").setEditText(keyword);
}

// A disabled button ignores the click, so a keyword has to be entered first.
void ClickFind(CSearchDialog& dialog) {
    QTest::mouseClick(&Child<QPushButton>(dialog, "find"), Qt::LeftButton);
}

} // namespace

class SearchDialogTest : public QObject {
    Q_OBJECT
private slots:
    // The drop-down offers each stored keyword once, sorted; Find stores the keyword
    // first and the rest in list order.
    void keywordHistory() {
        CTestSettings settings;
        CSearchWindow window;
        // Five stored keywords with one empty and one repeated: the empty one is left out and
        // "pesos" is offered once, which leaves three.
        const QStringList stored{QStringLiteral("pesos"), QString(), QStringLiteral("Albania"),
                                 QStringLiteral("pesos"), QStringLiteral("zinc")};
        // The stored names count from Keyword1, so the entry at i = 0 becomes Keyword1 and the
        // last one Keyword5.
        for (int i = 0; i < stored.size(); ++i)
            CAppSettings::WriteString(QStringLiteral("ToolSearch"),
                                      QStringLiteral("Keyword%1").arg(i + 1), stored[i]);
        CAppSettings::Write(Settings::SearchKeywordCount, int(stored.size()));

        CSearchDialog dialog(window.Doc());
        const QComboBox& keyword = Child<QComboBox>(dialog, "keyword");
        QStringList offered;
        for (int i = 0; i < keyword.count(); ++i)
            offered << keyword.itemText(i);
        QCOMPARE(offered, QStringList({"Albania", "pesos", "zinc"}));
        // The field starts empty although the drop-down has entries.
        QVERIFY(keyword.currentText().isEmpty());

        Type(dialog, QStringLiteral("zinc"));
        ClickFind(dialog);

        // "zinc" was already in the list, so it moves to the front and the count stays at 3
        // instead of growing to 4.
        QCOMPARE(CAppSettings::Read(Settings::SearchKeywordCount), 3);
        QStringList history;
        for (int i = 1; i <= 3; ++i)
            history << CAppSettings::ReadString(QStringLiteral("ToolSearch"),
                                                QStringLiteral("Keyword%1").arg(i), {});
        QCOMPARE(history, QStringList({"zinc", "Albania", "pesos"}));
    }

    // The boxes start as stored and Find stores them back.
    void optionsAreStored() {
        CTestSettings settings;
        CSearchWindow window;
        // Only this box gets a stored value; the other boxes checked below show their defaults.
        CAppSettings::Write(Settings::SearchCountry, 0);
        {
            CSearchDialog dialog(window.Doc());
            QVERIFY(!Child<QCheckBox>(dialog, "lookInCountries").isChecked());
            QVERIFY(Child<QCheckBox>(dialog, "lookInCollection").isChecked());
            QVERIFY(!Child<QCheckBox>(dialog, "matchCase").isChecked());
            Child<QCheckBox>(dialog, "lookInCountries").setChecked(true);
            Child<QCheckBox>(dialog, "lookInContacts").setChecked(false);
            Child<QCheckBox>(dialog, "matchCase").setChecked(true);
            Type(dialog, QStringLiteral("needle"));
            ClickFind(dialog);
            // A search without a single hit still closes the dialog as accepted.
            QCOMPARE(dialog.result(), int(QDialog::Accepted));
        }
        QCOMPARE(CAppSettings::Read(Settings::SearchCountry), 1);
        QCOMPARE(CAppSettings::Read(Settings::SearchContact), 0);
        QCOMPARE(CAppSettings::Read(Settings::SearchCase), 1);
        // Matching case, "needle" is not "Needle".
        QCOMPARE(window.Doc().CurrentView(), ViewKind::SearchResults);
        QCOMPARE(window.List().RowCount(), 0);
        // A second dialog proves that the boxes come from the store and not from the first dialog,
        // which is gone by now.
        CSearchDialog again(window.Doc());
        QVERIFY(!Child<QCheckBox>(again, "lookInContacts").isChecked());
        QVERIFY(Child<QCheckBox>(again, "matchCase").isChecked());
    }

    // Find needs a keyword and at least one list to look in.
    void findIsEnabledByKeywordAndLists() {
        CTestSettings settings;
        CSearchWindow window;
        CSearchDialog dialog(window.Doc());
        const QPushButton& find = Child<QPushButton>(dialog, "find");
        QVERIFY(!find.isEnabled());
        Type(dialog, QStringLiteral("x"));
        QVERIFY(find.isEnabled());
        // With the keyword still in place, clearing all five boxes is what disables Find; one box
        // set again is enough to enable it.
        for (const char* box : {"lookInCollection", "lookInCurrencies", "lookInCountries",
                                "lookInQualityLevels", "lookInContacts"})
            Child<QCheckBox>(dialog, box).setChecked(false);
        QVERIFY(!find.isEnabled());
        Child<QCheckBox>(dialog, "lookInContacts").setChecked(true);
        QVERIFY(find.isEnabled());
        // The contacts box is still checked here, so the empty keyword alone disables Find.
        Type(dialog, {});
        QVERIFY(!find.isEnabled());
    }

    // The hits fill the Search Results view, and Edit on a found row opens that item.
    void hitsFillTheResultsViewAndEditOpensThem() {
        CTestSettings settings;
        CSearchWindow window;
        CRecordingSheets sheets;
        // Has to be set before the Edit command runs, since that command opens its sheet through
        // this host.
        window.Doc().SetEditSheetHost(&sheets);
        // The callback takes the place of a user at the open dialog: it gets the dialog from the
        // Find command, works it and returns the result to the command.
        CSearchCommands commands(window.Doc(), window.Frame(), [](CSearchDialog& dialog) {
            Type(dialog, QStringLiteral("NEEDLE"));
            ClickFind(dialog);
            const QProgressBar& progress = Child<QProgressBar>(dialog, "searchProgress");
            // QVERIFY would leave the function with a plain return, which does not fit a lambda
            // that returns a value, so a failure aborts the run instead.
            if (progress.isHidden() || progress.value() != progress.maximum())
                qFatal("the progress bar did not run to its end");
            return dialog.result();
        });
        QVERIFY(window.Frame().Commands().Trigger(CommandId::Find));

        QCOMPARE(window.Doc().CurrentView(), ViewKind::SearchResults);
        QCOMPARE(window.Doc().SearchResults().keyword, QStringLiteral("NEEDLE"));
        QCOMPARE(window.List().RowCount(), 1);
        QCOMPARE(window.Frame().View().Tree().currentItem()->text(0),
                 QStringLiteral("Search Results"));
        window.Frame().View().ListCtrl().SelectRow(0);
        QVERIFY(window.Frame().Commands().Trigger(CommandId::Edit));
        QCOMPARE(sheets.edited.size(), size_t(1));
        // Row 0 of the results must lead to the coin at position 1500. A lookup that took the row
        // for a position in the collection would open the first coin.
        QCOMPARE(sheets.edited.front(), window.Doc().Items().At(kItems / 2));
        // The fallback of -1 tells a missing key from a stored one, so this checks that the
        // command saved the dialog's position.
        QCOMPARE(CAppSettings::ReadInt(QStringLiteral("DlgSearch"), QStringLiteral("x"), -1) >= 0,
                 true);
    }

    // The earlier hits are gone once the dialog opens; Cancel before a search keeps
    // the view, and the results view then shows no rows of hits that are gone.
    void cancelBeforeSearching_data() {
        QTest::addColumn<int>("view");
        QTest::addColumn<int>("rows");
        QTest::newRow("collection") << int(ViewKind::Collection) << kItems;
        QTest::newRow("search results") << int(ViewKind::SearchResults) << 0;
    }

    void cancelBeforeSearching() {
        QFETCH(int, view);
        QFETCH(int, rows);
        CTestSettings settings;
        CSearchWindow window;
        // Two hits planted as if left by an earlier search; building the dialog must remove them.
        window.Doc().SearchResults().items = {1, 2};
        window.Doc().SetCurrentView(static_cast<ViewKind>(view), true);
        CSearchDialog dialog(window.Doc());
        QVERIFY(window.Doc().SearchResults().items.empty());
        Type(dialog, QStringLiteral("found"));
        QTest::mouseClick(&Child<QPushButton>(dialog, "cancel"), Qt::LeftButton);
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(window.Doc().CurrentView(), static_cast<ViewKind>(view));
        QVERIFY(window.Doc().SearchResults().items.empty());
        QCOMPARE(window.List().RowCount(), rows);
    }

    // Cancel while the search runs ends it at once; the dialog closes after it and the
    // results view shows what was found until then.
    void cancelStopsARunningSearch() {
        CTestSettings settings;
        CSearchWindow window;
        CSearchDialog dialog(window.Doc());
        // Shown first, so that the later check for an invisible dialog proves that it was closed.
        dialog.show();
        Type(dialog, QStringLiteral("found"));
        QPushButton& cancel = Child<QPushButton>(dialog, "cancel");
        bool cancelEnabled = false;
        bool searching = false;
        // The timer fires only when events are processed, which happens inside the search that
        // ClickFind starts. The state is noted before the click on Cancel, because that click
        // changes it.
        QTimer::singleShot(0, &dialog, [&] {
            searching = dialog.IsSearching();
            cancelEnabled = cancel.isEnabled();
            cancel.click();
        });
        ClickFind(dialog);

        QVERIFY(searching);
        QVERIFY(cancelEnabled);
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QVERIFY(!dialog.isVisible());
        // Each coin contains "found", so a search that ran to its end would have 3000 hits; fewer
        // mean that it stopped early.
        QVERIFY(window.Doc().SearchResults().items.size() < size_t(kItems));
        QCOMPARE(window.Doc().CurrentView(), ViewKind::SearchResults);
        // How many hits were found depends on timing, so the row count is compared with the
        // document's results and not with a fixed number.
        QCOMPARE(window.List().RowCount(), int(window.Doc().SearchResults().items.size()));
    }
};

QTEST_MAIN(SearchDialogTest)
#include "SearchDialogTest.moc"
