#include "Fakes.h"
#include "UiTestSupport.h"
#include "browse/ListModel.h"
#include "core/Backups.h"
#include "core/ColDoc.h"
#include "core/DocArchive.h"
#include "ui/app/ColApp.h"
#include "ui/app/SettingsNotifier.h"
#include "ui/commands/CommandRegistry.h"
#include "ui/commands/CommandTable.h"
#include "ui/frame/ColMainFrame.h"
#include "ui/frame/HistoryWindow.h"
#include "ui/view/ColListCtrl.h"
#include "ui/view/ColView.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QCryptographicHash>
#include <QImage>
#include <QItemSelectionModel>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUndoView>

#include <set>

namespace {

// Passes on the registry's answer, so a test can verify that the command ran before it looks at
// the effect.
bool Trigger(CColApp& app, CommandId id) {
    return app.Frame().Commands().Trigger(id);
}

// The registry's pointer is dereferenced unchecked, so the id must be one that has an action.
QAction& Action(CColApp& app, CommandId id) {
    return *app.Frame().Commands().Action(id);
}

// The bytes the document would be saved as, without saving it.
QByteArray Contents(CColDoc& doc) {
    QByteArray bytes;
    {
        // The inner scope ends the archive's life before bytes is returned, as the archive writes
        // into that array through a pointer.
        CDocArchive ar(&bytes);
        doc.Serialize(ar);
        ar.Close();
    }
    return bytes;
}

// Gives 0 when the selected element carries no item, so a lost selection shows up as a key that
// differs from the coin's.
std::uint32_t SelectedKey(CColApp& app) {
    const SRowElement element = app.Frame().View().SelectedElement();
    return element.item ? element.item->GetKey() : 0;
}

// Each coin of the file gets a picture of its own and the storage "Shelf <n>".
void GivePicturesAndShelves(const QString& path) {
    CColDoc doc;
    // A failed check here leaves only this helper: the failure is recorded, but the caller goes
    // on.
    QVERIFY(doc.OpenDocument(path));
    for (int i = 0; i < doc.Items().Count(); ++i) {
        QImage image(8, 8, QImage::Format_RGB32);
        // The hue moves by 40 for each coin, so six coins get 0, 40, 80 and so on up to 200 and no
        // two pictures share their bytes. Hues end at 359, which leaves room for nine coins.
        image.fill(QColor::fromHsv(i * 40, 200, 200));
        QByteArray png;
        // The picture is encoded in memory: the buffer writes the PNG into the png array, whose
        // bytes the coin then gets.
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        CCollectible& coin = *doc.Items().At(i);
        coin.AppendImage(CItemImage(QStringLiteral("Obverse"), ImageType::Png, png));
        // Shelves count from 1 and positions from 0, so the coin at position 1 is on "Shelf 2".
        coin.SetStorage(QStringLiteral("Shelf %1").arg(i + 1));
    }
    QVERIFY(doc.SaveToFile(path).Succeeded());
}

// A window on a saved coin collection whose questions answer yes and whose sheets
// confirm with a change.
class CUndoWindow {
public:
    // The order matters: the file is complete on disk before the application opens it, and the
    // fakes are in place before a test can trigger a command that asks something.
    explicit CUndoWindow(int coins = 6) {
        const QString path = settings.FilePath(QStringLiteral("coins.col"));
        SaveCoins(path, coins);
        GivePicturesAndShelves(path);
        // Set to 0 before the application exists, so the values already hold when Start opens the
        // file.
        for (const SIntSetting* update :
             {&Settings::OpenUpdateCountries, &Settings::OpenUpdateCurrencies,
              &Settings::OpenAppendContactList})
            CAppSettings::Write(*update, 0);
        app = std::make_unique<CColApp>(dialogs.Dialogs());
        app->Start({path});
        app->ShowFrame();
        // Prompts and sheets are handed over by address and have to outlive their use by the
        // document.
        app->Doc().SetPrompts(&prompts);
        app->Doc().SetEditSheetHost(&sheets);
        // Adds one character to the comments, so that a confirmed sheet differs from the entry it
        // started with.
        sheets.fill = [](CEntryBase& entry) { entry.SetComments(entry.GetComments() + u'+'); };
        app->Doc().SetCurrentView(ViewKind::Collection, true);
    }

    CColDoc& Doc() { return app->Doc(); }

    // Members are destroyed in reverse order, so app goes first, while the settings, the scripted
    // answers and the fakes it points to still exist. Keep app last.
    CTestSettings settings;
    SScriptedDialogs dialogs;
    CRecordingPrompts prompts;
    CFakeSheets sheets;
    // Held by pointer because the application may be built only after the constructor has written
    // the file and the settings.
    std::unique_ptr<CColApp> app;
};

} // namespace

class UndoTest : public QObject {
    Q_OBJECT
private slots:
    // Delete, Ctrl+Z: the coin is back and selected; the texts name the steps and the
    // commands are off with nothing to play.
    void undoBringsADeletedCoinBackSelected() {
        CUndoWindow window;
        CColApp& app = *window.app;
        // Opening a file is no step, so both commands start disabled.
        QVERIFY(!Action(app, CommandId::Undo).isEnabled());
        QVERIFY(!Action(app, CommandId::Redo).isEnabled());
        // Undo must have exactly these shortcuts in this order, while Redo below only has to
        // include Ctrl+Shift+Z among its own.
        QCOMPARE(Action(app, CommandId::Undo).shortcuts(),
                 (QList<QKeySequence>{QKeySequence(QStringLiteral("Ctrl+Z")),
                                      QKeySequence(QStringLiteral("Alt+Backspace"))}));
        QVERIFY(Action(app, CommandId::Redo)
                    .shortcuts()
                    .contains(QKeySequence(QStringLiteral("Ctrl+Shift+Z"))));
        // The Edit menu stands between File and Collection.
        QStringList menus;
        for (QAction* menu : app.Frame().menuBar()->actions())
            menus << menu->text();
        // Only the first three titles are compared, so menus further right can change freely.
        QCOMPARE(menus.mid(0, 3), (QStringList{"&File", "&Edit", "&Collection"}));

        // Rows count from 0, so row 2 is the third coin: index 3, "Country3" and year 1900 + 3 =
        // 1903, the parts that appear in the step's text.
        app.Frame().View().ListCtrl().SelectRow(2);
        const std::uint32_t key = SelectedKey(app);
        QVERIFY(Trigger(app, CommandId::Delete));
        QCOMPARE(window.Doc().Items().Count(), 5);
        QCOMPARE(Action(app, CommandId::Undo).text(),
                 QStringLiteral("&Undo Delete #3 0 N/A, Country3 (1903)"));
        QVERIFY(window.Doc().IsModified());

        QVERIFY(Trigger(app, CommandId::Undo));
        QCOMPARE(window.Doc().Items().Count(), 6);
        QCOMPARE(app.Frame().View().List().RowCount(), 6);
        // The key is compared, not the row, because another coin could have moved into that row.
        QCOMPARE(SelectedKey(app), key);
        // Undoing the only step leads back to the state of the file, so the document must count as
        // unmodified again.
        QVERIFY(!window.Doc().IsModified());
        QVERIFY(!Action(app, CommandId::Undo).isEnabled());
        QCOMPARE(Action(app, CommandId::Redo).text(),
                 QStringLiteral("&Redo Delete #3 0 N/A, Country3 (1903)"));

        // After a redo the same step is on offer to Undo again, under an unchanged text.
        QVERIFY(Trigger(app, CommandId::Redo));
        QCOMPARE(app.Frame().View().List().RowCount(), 5);
        QCOMPARE(Action(app, CommandId::Undo).text(),
                 QStringLiteral("&Undo Delete #3 0 N/A, Country3 (1903)"));
    }

    // Three coins with pictures selected together: one question, one step; Ctrl+Z
    // brings them back selected, with the same picture bytes. An edit of several
    // coins is one step too, and its undo gives each coin its own value back.
    void severalSelectedCoinsAreOneStep() {
        CUndoWindow window;
        CColApp& app = *window.app;
        CColDoc& doc = window.Doc();
        CColListCtrl& list = app.Frame().View().ListCtrl();
        QVERIFY(doc.Items().At(1)->ImageCount() > 0);
        // Keys and picture hashes are copied out before the delete, since references to the coins
        // can't be relied on after it.
        std::vector<std::uint32_t> keys;
        std::vector<QByteArray> hashes;
        for (const int row : {1, 2, 3}) {
            const CCollectible& coin = *doc.Items().At(row);
            keys.push_back(coin.GetKey());
            hashes.push_back(
                QCryptographicHash::hash(coin.ImageAt(0).GetBytes(), QCryptographicHash::Sha256));
        }
        // Qt matches shortcuts only in the active window, so without this wait the Ctrl+Z below
        // might not reach the Undo action.
        QVERIFY(QTest::qWaitForWindowActive(&app.Frame()));
        list.setFocus();
        list.SelectRows({1, 2, 3});
        QVERIFY(Trigger(app, CommandId::Delete));
        // One question for the whole selection, not one for each coin.
        QCOMPARE(window.prompts.questions.size(), qsizetype(1));
        QCOMPARE(doc.Items().Count(), 3);
        QCOMPARE(Action(app, CommandId::Undo).text(), QStringLiteral("&Undo Delete 3 Coins"));

        // A real key press instead of Trigger, to show that the shortcut works while the list has
        // the focus.
        QTest::keyClick(&list, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(doc.Items().Count(), 6);
        QCOMPARE(app.Frame().View().SelectedItemKeys(), keys);
        // Each coin is looked up by its key and must carry the picture it had before, not that of
        // a neighbour.
        for (size_t i = 0; i < keys.size(); ++i)
            QCOMPARE(QCryptographicHash::hash(doc.Items().ByKey(keys[i])->ImageAt(0).GetBytes(),
                                              QCryptographicHash::Sha256),
                     hashes[i]);
        QVERIFY(!doc.IsModified());

        // Nothing is selected anew here: the edit works on the three coins the undo has just
        // selected.
        QVERIFY(Trigger(app, CommandId::Edit));
        QCOMPARE(window.sheets.edited.size(), size_t{3});
        QCOMPARE(Action(app, CommandId::Undo).text(), QStringLiteral("&Undo Edit 3 Coins"));
        // All three now share one storage, so the undo below can only pass if each coin's former
        // value was kept separately.
        for (const std::uint32_t key : keys)
            QCOMPARE(doc.Items().ByKey(key)->GetStorage(), QStringLiteral("Box 9"));
        QVERIFY(Trigger(app, CommandId::Undo));
        // keys[0] belongs to the coin at position 1, which is on "Shelf 2", hence i + 2.
        for (size_t i = 0; i < keys.size(); ++i)
            QCOMPARE(doc.Items().ByKey(keys[i])->GetStorage(),
                     QStringLiteral("Shelf %1").arg(i + 2));
        QCOMPARE(app.Frame().View().SelectedItemKeys(), keys);
        QVERIFY(!doc.IsModified());
    }

    // The History window lists the steps; choosing a row goes back to it.
    void historyRowsGoToTheirStep() {
        CUndoWindow window;
        CColApp& app = *window.app;
        CHistoryWindow& history = app.Frame().HistoryWindow();
        QVERIFY(Trigger(app, CommandId::ToggleHistory));
        QVERIFY(history.isVisible());
        // Three duplicates make three steps and raise the count from 6 to 9 coins.
        for (int row = 0; row < 3; ++row) {
            app.Frame().View().ListCtrl().SelectRow(row);
            window.Doc().DuplicateItem(SelectedKey(app));
        }
        QUndoView& rows = history.Rows();
        // Three steps and the row for the state before them.
        QCOMPARE(rows.model()->rowCount(), 4);
        QCOMPARE(rows.model()->index(0, 0).data().toString(), QStringLiteral("Opened"));
        QCOMPARE(rows.model()->index(1, 0).data().toString(),
                 QStringLiteral("Duplicate #1 0 N/A, Country1 (1901)"));

        rows.selectionModel()->setCurrentIndex(rows.model()->index(1, 0),
                                               QItemSelectionModel::ClearAndSelect);
        // The row number is the number of steps still applied: row 1 keeps the first duplicate and
        // undoes the other two, leaving 6 + 1 = 7 coins.
        QCOMPARE(window.Doc().History().Index(), 1);
        QCOMPARE(window.Doc().Items().Count(), 7);
        QCOMPARE(app.Frame().View().List().RowCount(), 7);
        rows.selectionModel()->setCurrentIndex(rows.model()->index(0, 0),
                                               QItemSelectionModel::ClearAndSelect);
        // Row 0 undoes everything, which is the state of the saved file.
        QVERIFY(!window.Doc().IsModified());

        // A smaller limit drops the oldest steps, and the first row says so.
        rows.selectionModel()->setCurrentIndex(rows.model()->index(3, 0),
                                               QItemSelectionModel::ClearAndSelect);
        // All three steps are applied again by now. The limit is written before it is announced,
        // so whoever reacts to the announcement already reads 1.
        CAppSettings::Write(Settings::UndoLimit, 1);
        CSettingsNotifier::Instance().Announce(QString::fromLatin1(Settings::UndoLimit.section),
                                               QString::fromLatin1(Settings::UndoLimit.name));
        // Of three steps the limit leaves one, so two are dropped and the list shows the first row
        // and one step.
        QCOMPARE(rows.model()->rowCount(), 2);
        QCOMPARE(rows.model()->index(0, 0).data().toString(),
                 QStringLiteral("2 older steps dropped"));
    }

    // The save writes on a thread of its own: the window's loop runs meanwhile (timers,
    // paint), its commands are disabled and an edit asked for then does not start.
    void aSaveWritesWhileTheWindowAnswersAndHoldsEdits() {
        CUndoWindow window;
        CColApp& app = *window.app;
        window.Doc().DuplicateItem(window.Doc().Items().At(0)->GetKey());
        const int items = window.Doc().Items().Count();
        bool ranDuringSave = false;
        bool deleteEnabled = true;
        bool deleted = true;
        QTimer::singleShot(0, [&] {
            ranDuringSave = window.Doc().IsBusy();
            deleteEnabled = app.Frame().Commands().Action(CommandId::Delete)->isEnabled();
            deleted = Trigger(app, CommandId::Delete);
        });
        QVERIFY(Trigger(app, CommandId::FileSave));
        QVERIFY(ranDuringSave);
        QVERIFY(!deleteEnabled);
        QVERIFY(!deleted);
        QCOMPARE(window.Doc().Items().Count(), items);
        QVERIFY(!window.Doc().IsModified());
        QVERIFY(app.Frame().Commands().Action(CommandId::Delete)->isEnabled());
        CColDoc saved;
        QVERIFY(saved.LoadFromFile(window.Doc().PathName()));
        QCOMPARE(saved.Items().Count(), items);
    }

    // A new step after an undo takes the undone step's row, with its own name, also
    // when the count of rows stays; at the limit the oldest row goes.
    void historyRowsFollowANewStepAfterAnUndo() {
        CUndoWindow window;
        CColApp& app = *window.app;
        CHistoryWindow& history = app.Frame().HistoryWindow();
        QUndoView& rows = history.Rows();
        const auto texts = [&rows] {
            QStringList shown;
            for (int row = 0; row < rows.model()->rowCount(); ++row)
                shown << rows.model()->index(row, 0).data().toString();
            return shown;
        };
        CColDoc& doc = window.Doc();
        for (int i = 0; i < 3; ++i)
            doc.DuplicateItem(doc.Items().At(i)->GetKey());
        const QStringList done = texts();
        QCOMPARE(done.size(), 4);
        QVERIFY(doc.Undo());
        QVERIFY(doc.DeleteItem(doc.Items().At(0)->GetKey()));
        const QString deleted = doc.History().UndoText();
        QVERIFY(deleted.startsWith(QStringLiteral("Delete")));
        QCOMPARE(texts(), done.mid(0, 3) << deleted);
        QCOMPARE(rows.currentIndex().row(), 3);

        CAppSettings::Write(Settings::UndoLimit, 3);
        CSettingsNotifier::Instance().Announce(QString::fromLatin1(Settings::UndoLimit.section),
                                               QString::fromLatin1(Settings::UndoLimit.name));
        QCOMPARE(doc.History().Count(), 3);
        doc.DuplicateItem(doc.Items().At(0)->GetKey());
        const QString newest = doc.History().UndoText();
        QCOMPARE(texts(),
                 (QStringList{QStringLiteral("1 older step dropped"), done[2], deleted, newest}));
        QCOMPARE(rows.currentIndex().row(), 3);
    }

    // Save keeps the previous file; Restore opens a kept copy as a new untitled document.
    void saveKeepsABackupThatRestoreOpensUntitled() {
        CUndoWindow window;
        const QByteArray dataHome = qgetenv("XDG_DATA_HOME");
        // Set before the first save, so the copies counted below come from this test alone and the
        // user's data directory stays untouched. The former value is put back at the end.
        qputenv("XDG_DATA_HOME", window.settings.FilePath(QStringLiteral("data")).toUtf8());
        CColApp& app = *window.app;
        const QString path = window.Doc().PathName();
        // The document now has seven coins and the file still six, which tells the new file and
        // its backup apart.
        window.Doc().DuplicateItem(window.Doc().Items().At(0)->GetKey());
        QVERIFY(Trigger(app, CommandId::FileSave));
        QVERIFY(!window.Doc().IsModified());
        const std::vector<SBackup> kept = Backups::List(QStringLiteral("coins"));
        QCOMPARE(kept.size(), size_t{1});
        // Six items show that the copy holds the file as it was before the save.
        QCOMPARE(kept.front().items, std::optional<std::uint32_t>(6));

        // The scripted dialog reads this field when it is asked, so the answer can be set after
        // the window was built, but must be set before the command runs.
        window.dialogs.backup = kept.front().path;
        QVERIFY(Trigger(app, CommandId::RestoreBackup));
        QVERIFY(window.Doc().PathName().isEmpty());
        QCOMPARE(window.Doc().Items().Count(), 6);
        // The restored document is in no file yet, so it counts as modified although its history
        // is empty.
        QVERIFY(window.Doc().IsModified());
        QCOMPARE(window.Doc().History().Count(), 0);
        // Restoring neither adds a copy nor uses up the one it opened.
        QCOMPARE(Backups::List(QStringLiteral("coins")).size(), size_t{1});
        // The file at the old path still has the seven coins and must be larger than the copy with
        // six.
        QVERIFY(QFileInfo(path).size() > kept.front().size);
        qputenv("XDG_DATA_HOME", dataHome);
    }

    // Every command of the table, in a state where it can run: one that changes the
    // collection leaves exactly one step, one that does not leaves none. Any dialog a
    // command opens is cancelled.
    void everyCommandThatChangesTheCollectionLeavesOneStep() {
        CUndoWindow window;
        CColApp& app = *window.app;
        // Commands that start other programs, end this one, replace the document or print.
        const std::set<CommandId> skipped{CommandId::Calculator,
                                          CommandId::DatesCalculator,
                                          CommandId::WebSite,
                                          CommandId::Forum,
                                          CommandId::CheckVersion,
                                          CommandId::SubmitCountries,
                                          CommandId::SubmitCurrencies,
                                          CommandId::OpenLink,
                                          CommandId::ViewInExcel,
                                          CommandId::Help,
                                          CommandId::HotKeys,
                                          CommandId::Exit,
                                          CommandId::FileNew,
                                          CommandId::FileOpen,
                                          CommandId::RestoreBackup,
                                          CommandId::Undo,
                                          CommandId::Redo,
                                          CommandId::FullScreen,
                                          CommandId::Print,
                                          CommandId::PrintDirect,
                                          CommandId::PrintPreview,
                                          CommandId::PrintSetup};
        QTimer cancel;
        // A modal dialog keeps Trigger from returning, but its event loop still serves timers, so
        // the dialog is closed from here and the walk goes on.
        connect(&cancel, &QTimer::timeout, [] {
            if (QWidget* modal = QApplication::activeModalWidget())
                modal->close();
        });
        cancel.start(50);
        int changing = 0;
        for (const SCommand& command : CommandTable()) {
            // The templates show the item in a web page.
            const bool webPage =
                command.id >= CommandId::TemplateFirst && command.id <= CommandId::TemplateLast;
            // All commands run on one document in table order, so whether a command is enabled is
            // judged in the state its predecessors left.
            if (webPage || skipped.contains(command.id) || !Action(app, command.id).isEnabled())
                continue;
            // Puts the view and the selection back to the same start for each command. The view
            // has to be set before the first snapshot, or its change alone would make the bytes
            // differ.
            window.Doc().SetCurrentView(ViewKind::Collection, true);
            app.Frame().View().ListCtrl().SelectRow(0);
            const QByteArray before = Contents(window.Doc());
            const int steps = window.Doc().History().Index();
            Trigger(app, command.id);
            // The view shown is stored in the file but is no change of the collection.
            window.Doc().SetCurrentView(ViewKind::Collection, true);
            // The bytes decide what counts as a change, not a list kept here, so a command added
            // to the table is covered without touching this test.
            const bool changed = Contents(window.Doc()) != before;
            changing += changed ? 1 : 0;
            QVERIFY2(window.Doc().History().Index() == steps + (changed ? 1 : 0),
                     qPrintable(QString::fromLatin1(command.text)));
        }
        // Without a lower bound the test would also pass if the commands were all disabled or did
        // nothing.
        QVERIFY2(changing >= 5, "the walk reached the commands that change the collection");
    }
};

// The macro supplies main with the application object. The include after it is needed because a
// class with Q_OBJECT is declared in this source file.
QTEST_MAIN(UndoTest)
#include "UndoTest.moc"
