#include "Fakes.h"
#include "UiTestSupport.h"
#include "browse/ListModel.h"
#include "core/ColDoc.h"
#include "ui/app/ColApp.h"
#include "ui/app/InstanceHandover.h"
#include "ui/app/RecentFiles.h"
#include "ui/commands/CommandRegistry.h"
#include "ui/dialogs/NewCollectionDialog.h"
#include "ui/frame/ColMainFrame.h"
#include "ui/view/ColListCtrl.h"
#include "ui/view/ColView.h"
#include "ui/view/ImageBar.h"

#include <QAction>
#include <QButtonGroup>
#include <QDialog>
#include <QDir>
#include <QDockWidget>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

// Goes straight to the command registry, so a test needs neither a visible window nor a simulated
// key or menu click.
bool Trigger(CColApp& app, CommandId id) {
    return app.Frame().Commands().Trigger(id);
}

// Every text of a menu bar's pop-ups and their sub-menus, separators as "-".
QStringList MenuTexts(const QMenu& menu) {
    QStringList texts;
    // The walk is depth first: a sub-menu's title is followed by its own entries before the next
    // entry of the outer menu.
    for (QAction* action : menu.actions()) {
        texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
        if (action->menu())
            texts << MenuTexts(*action->menu());
    }
    return texts;
}

// Stands in for the status bar's progress: at every step the window is painted, as
// the real one does, and whether the view showed rows or pictures is noted.
class CPaintingProgress : public IProgress {
public:
    explicit CPaintingProgress(CColMainFrame& frame) : m_frame(frame) {}
    void Start(int) override {}
    void Step() override {
        m_frame.View().ListCtrl().viewport()->update();
        m_frame.repaint();
        const bool shows =
            m_frame.View().List().RowCount() > 0 || m_frame.View().ImageBar().ImageEntries() > 0;
        (shows ? stepsWithRows : emptySteps) += 1;
    }
    void End() override {}

    // Together the two counters cover every step, so a test can tell "no step had rows" from
    // "there was no step at all".
    int stepsWithRows = 0;
    int emptySteps = 0;

private:
    CColMainFrame& m_frame;
};

} // namespace

class AppTest : public QObject {
    Q_OBJECT
private slots:
    // With the default settings the program starts on a seeded banknote collection
    // without asking.
    void startsWithoutDialogByDefault() {
        CTestSettings settings;
        SScriptedDialogs dialogs;
        CColApp app(dialogs.Dialogs());
        // The empty list means that no file is named on the command line.
        QVERIFY(app.Start({}));
        QCOMPARE(dialogs.newCollectionAsked, 0);
        QCOMPARE(app.Doc().Kind(), CollectibleKind::Banknote);
        QCOMPARE(app.Doc().QualityLevels().Count(), 10);
        QCOMPARE(app.Doc().Countries().Count(), 265);
        QCOMPARE(app.Doc().Currencies().Count(), 86);
        // Filling in the standard lists does not count as a change, so closing the fresh document
        // has nothing to save.
        QVERIFY(!app.Doc().IsModified());
        // "[*]" is Qt's place for the mark of a modified window. windowTitle() returns it
        // unchanged, whether or not the mark is showing.
        QCOMPARE(app.Frame().windowTitle(), QStringLiteral("Untitled[*] - Vellumark"));
    }

    // With no settings at all the first start shows the New Collection dialog; cancelled,
    // it gives the collection a start without the dialog gives. Later starts do not ask.
    void theFirstStartAsks() {
        CTestSettings settings;
        CAppSettings::RemoveValue(QStringLiteral("Settings"), QStringLiteral("FirstStartDone"));
        SScriptedDialogs dialogs;
        {
            CColApp app(dialogs.Dialogs());
            QVERIFY(app.Start({}));
            QCOMPARE(dialogs.newCollectionAsked, 1);
            QCOMPARE(app.Doc().Kind(), CollectibleKind::Banknote);
        }
        CColApp again(dialogs.Dialogs());
        QVERIFY(again.Start({}));
        QCOMPARE(dialogs.newCollectionAsked, 1);
    }

    // The dialog's sample button makes the sample coins once in the data folder and
    // hands them over as the file to open.
    void theSampleCollectionIsOneClickAway() {
        CTestSettings settings;
        const QByteArray dataHome = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", settings.FilePath(QStringLiteral("data")).toUtf8());
        CNewCollectionDialog dialog({});
        auto* sample = dialog.findChild<QPushButton*>(QStringLiteral("openSample"));
        QVERIFY(sample);
        QTest::mouseClick(sample, Qt::LeftButton);
        qputenv("XDG_DATA_HOME", dataHome);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.FileName(),
                 settings.FilePath(QStringLiteral("data/Vellumark/Sample coins.col")));
        CColDoc doc;
        QVERIFY(doc.OpenDocument(dialog.FileName()));
        QCOMPARE(doc.Kind(), CollectibleKind::Coin);
        QCOMPARE(doc.Items().Count(), 300);
    }

    void startsWithDialogWhenAsked() {
        CTestSettings settings;
        // A value of 0 makes Start ask for the new collection; without it the program would start
        // on banknotes and never use the scripted stamp choice.
        CAppSettings::Write(Settings::SkipStartupDialog, 0);
        SScriptedDialogs dialogs;
        dialogs.newCollection = SNewCollectionChoice{CollectibleKind::Stamp, {}};
        CColApp app(dialogs.Dialogs());
        QVERIFY(app.Start({}));
        QCOMPARE(dialogs.newCollectionAsked, 1);
        QCOMPARE(app.Doc().Kind(), CollectibleKind::Stamp);
    }

    void cancelledStartEndsTheProgram() {
        CTestSettings settings;
        CAppSettings::Write(Settings::SkipStartupDialog, 0);
        SScriptedDialogs dialogs;
        // No choice was scripted, which plays the part of a cancelled dialog. Start then returns
        // false.
        CColApp app(dialogs.Dialogs());
        QVERIFY(!app.Start({}));
    }

    // File New always asks, whatever the start-up setting says.
    void fileNewAlwaysAsks() {
        CTestSettings settings;
        SScriptedDialogs dialogs;
        CColApp app(dialogs.Dialogs());
        QVERIFY(app.Start({}));
        // Scripted only after Start, which does not ask under the default settings. The one
        // question counted below therefore comes from File New.
        dialogs.newCollection = SNewCollectionChoice{CollectibleKind::Poster, {}};
        QVERIFY(Trigger(app, CommandId::FileNew));
        QCOMPARE(dialogs.newCollectionAsked, 1);
        QCOMPARE(app.Doc().Kind(), CollectibleKind::Poster);
        // A poster collection's menus lose the currency commands.
        QStringList texts;
        // Read after the command, since the menus depend on the kind of the new document. Every
        // entry of the menu bar has to own a pop-up, because its menu is used without a test for
        // null.
        for (QAction* popup : app.Frame().menuBar()->actions())
            texts << MenuTexts(*popup->menu());
        QVERIFY(!texts.contains(QStringLiteral("New &Currency...")));
        QVERIFY(texts.contains(QStringLiteral("New Poster...")));
        QVERIFY(!texts.contains(QStringLiteral("New &Coin...")));
    }

    void newCollectionDialogPreselectsCoins() {
        CTestSettings settings;
        int chooserCalls = 0;
        // The file chooser is handed in as a function, so no system dialog opens. The path it
        // returns is only passed on and need not exist.
        CNewCollectionDialog dialog([&chooserCalls](QWidget*) {
            ++chooserCalls;
            return QStringLiteral("/tmp/some.col");
        });
        QCOMPARE(dialog.Kind(), CollectibleKind::Coin);
        auto* coins = dialog.findChild<QRadioButton*>(QStringLiteral("coin"));
        QVERIFY(coins && coins->isChecked());
        // The buttons are found by object name, so those names are part of what this test relies
        // on. click() sends the same signals as a user's click.
        dialog.findChild<QRadioButton*>(QStringLiteral("book"))->click();
        QCOMPARE(dialog.Kind(), CollectibleKind::Book);
        dialog.findChild<QPushButton*>(QStringLiteral("openExisting"))->click();
        QCOMPARE(chooserCalls, 1);
        QCOMPARE(dialog.FileName(), QStringLiteral("/tmp/some.col"));
        // Choosing an existing file also closes the dialog as accepted, with no further button to
        // press.
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }

    void openSaveAndTitle() {
        CTestSettings settings;
        SScriptedDialogs dialogs;
        const QString path = settings.FilePath(QStringLiteral("coins.col"));
        {
            // The inner block destroys the first application before the second one starts on the
            // same settings and the same file.
            CColApp app(dialogs.Dialogs());
            QVERIFY(app.Start({}));
            // Gives Save As a mark to clear; the document would otherwise be unmodified before and
            // after.
            app.Doc().SetModified(true);
            dialogs.saveFile = path;
            QVERIFY(Trigger(app, CommandId::FileSaveAs));
            QCOMPARE(app.Frame().windowTitle(), QStringLiteral("coins.col[*] - Vellumark"));
            QVERIFY(!app.Doc().IsModified());
        }
        CColApp app(dialogs.Dialogs());
        QVERIFY(app.Start({path}));
        QCOMPARE(app.Doc().PathName(), QFileInfo(path).absoluteFilePath());
        QCOMPARE(app.Doc().Kind(), CollectibleKind::Banknote);
        // The recent-file list names it first.
        QCOMPARE(CAppSettings::ReadString(QStringLiteral("Recent File List"),
                                          QStringLiteral("File1"), {}),
                 QFileInfo(path).canonicalFilePath());
    }

    void replacingShowsNothingWhileTheContentsAreFilled_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("rowsAfter");
        QTest::newRow("File > New") << QStringLiteral("new") << 0;
        QTest::newRow("New from File") << QStringLiteral("new from file") << 0;
        QTest::newRow("Open") << QStringLiteral("open") << 3;
        QTest::newRow("Open Recent") << QStringLiteral("recent") << 3;
        QTest::newRow("Restore from Backup") << QStringLiteral("backup") << 3;
        QTest::newRow("handed over by a second start") << QStringLiteral("handover") << 3;
    }

    // The rows and pictures of the view point into the lists that are replaced: while
    // the new contents are filled (built-in countries, a file read), a progress step
    // that repaints the window finds the view without rows, on every path.
    void replacingShowsNothingWhileTheContentsAreFilled() {
        QFETCH(QString, path);
        QFETCH(int, rowsAfter);
        CTestSettings settings;
        SScriptedDialogs dialogs;
        const QString first = settings.FilePath(QStringLiteral("first.col"));
        const QString second = settings.FilePath(QStringLiteral("second.col"));
        QVERIFY(SaveCoins(first, 40));
        QVERIFY(SaveCoins(second, 3));
        SExchangeDialogs exchange;
        exchange.importFile = [](QWidget*, const QString&) {
            return QStringLiteral(VELLUMARK_TEST_DATA_DIR "/exchange/coins.xml");
        };
        exchange.preview = [](CImportDialog&) { return int(QDialog::Rejected); };
        CColApp app(dialogs.Dialogs(), exchange);
        QVERIFY(app.Start({first}));
        CRecentFiles().Add(second);
        app.Frame().RebuildMenus();
        app.ShowFrame();
        QVERIFY(QTest::qWaitForWindowExposed(&app.Frame()));
        QCOMPARE(app.Frame().View().List().RowCount(), 40);
        CPaintingProgress progress(app.Frame());
        app.Doc().SetProgress(&progress);
        dialogs.openFile = second;
        dialogs.backup = second;
        dialogs.newCollection = SNewCollectionChoice{CollectibleKind::Coin, {}};
        const QString store = settings.FilePath(QStringLiteral("store"));
        CInstanceHandover running(store);
        app.AcceptHandovers(running);
        running.Listen();
        if (path == u"new") {
            QVERIFY(Trigger(app, CommandId::FileNew));
        } else if (path == u"new from file") {
            QVERIFY(Trigger(app, CommandId::NewFromFile));
        } else if (path == u"open") {
            QVERIFY(Trigger(app, CommandId::FileOpen));
        } else if (path == u"recent") {
            QAction* recent = nullptr;
            for (QAction* action : app.Frame().findChildren<QAction*>())
                if (action->text().endsWith(QDir::toNativeSeparators(second)))
                    recent = action;
            QVERIFY(recent);
            recent->trigger();
        } else if (path == u"backup") {
            QVERIFY(Trigger(app, CommandId::RestoreBackup));
        } else {
            QVERIFY(CInstanceHandover(store).HandOver({second}));
            QTRY_VERIFY(progress.emptySteps > 0);
        }
        QVERIFY(progress.emptySteps > 0);
        QCOMPARE(progress.stepsWithRows, 0);
        QCOMPARE(app.Doc().Items().Count(), rowsAfter);
        QCOMPARE(app.Frame().View().List().RowCount(), rowsAfter);
        app.Doc().SetProgress(nullptr);
    }

    // A termination request or Alt+F4 that comes while a file is read (the progress
    // lets events through) closes the window once the reading has ended.
    void aCloseAskedDuringALoadIsNotLost() {
        CTestSettings settings;
        SScriptedDialogs dialogs;
        const QString path = settings.FilePath(QStringLiteral("coins.col"));
        QVERIFY(SaveCoins(path, 40));
        CColApp app(dialogs.Dialogs());
        QVERIFY(app.Start({}));
        app.ShowFrame();
        QVERIFY(QTest::qWaitForWindowExposed(&app.Frame()));
        class CClosingProgress : public IProgress {
        public:
            explicit CClosingProgress(QWidget& frame) : m_frame(frame) {}
            void Start(int) override {}
            void Step() override {
                if (!asked)
                    asked = !m_frame.close() && m_frame.isVisible();
            }
            void End() override {}
            bool asked = false;

        private:
            QWidget& m_frame;
        } progress(app.Frame());
        app.Doc().SetProgress(&progress);
        dialogs.openFile = path;
        QVERIFY(Trigger(app, CommandId::FileOpen));
        app.Doc().SetProgress(nullptr);
        QVERIFY(progress.asked);
        QCOMPARE(app.Doc().Items().Count(), 40);
        QTRY_VERIFY(!app.Frame().isVisible());
    }

    void openingMarksModifiedOnlyWhatItChanged_data() {
        QTest::addColumn<QStringList>("made");
        QTest::addColumn<QString>("step");
        QTest::newRow("vellumark-cli new")
            << QStringList{QStringLiteral("new"), QStringLiteral("--kind"), QStringLiteral("coin")}
            << QString();
        // Its coins name donators that no contact has.
        QTest::newRow("vellumark-cli generate")
            << QStringList{QStringLiteral("generate"), QStringLiteral("--kind"),
                           QStringLiteral("coin"), QStringLiteral("--items"), QStringLiteral("5")}
            << QStringLiteral("&Undo Update Contacts");
    }

    // A file the updates after opening leave as it is opens unmodified and closes
    // without the question; what they changed is one step, and undone nothing is asked.
    void openingMarksModifiedOnlyWhatItChanged() {
        QFETCH(QStringList, made);
        QFETCH(QString, step);
        CTestSettings settings;
        SScriptedDialogs dialogs;
        const QString path = settings.FilePath(QStringLiteral("made.col"));
        QCOMPARE(QProcess::execute(QStringLiteral(VELLUMARK_CLI),
                                   QStringList{QStringLiteral("--settings"),
                                               settings.FilePath(QStringLiteral("cli.ini"))} +
                                       made + QStringList{path}),
                 0);
        CColApp app(dialogs.Dialogs());
        QVERIFY(app.Start({path}));
        app.ShowFrame();
        QCOMPARE(app.Doc().IsModified(), !step.isEmpty());
        QCOMPARE(app.Frame().isWindowModified(), !step.isEmpty());
        if (!step.isEmpty()) {
            QCOMPARE(app.Frame().Commands().Action(CommandId::Undo)->text(), step);
            QVERIFY(Trigger(app, CommandId::Undo));
            QVERIFY(!app.Frame().isWindowModified());
        }
        QVERIFY(app.Frame().close());
        QCOMPARE(dialogs.saveAsked, 0);
    }

    // A file that cannot be read at start-up reports it and ends the program.
    void unreadableFileAtStartup() {
        CTestSettings settings;
        SScriptedDialogs dialogs;
        CColApp app(dialogs.Dialogs());
        CRecordingPrompts prompts;
        // Has to be set before Start, because the file is opened there and the error is reported
        // through these prompts.
        app.Doc().SetPrompts(&prompts);
        QVERIFY(!app.Start({settings.FilePath(QStringLiteral("missing.col"))}));
        QCOMPARE(prompts.errors.size(), 1);
    }

    void askingToSaveOnReplace_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("replaced");
        // The enum travels through the table as an int and is cast back in the test.
        QTest::newRow("cancel keeps the document") << int(SaveAnswer::Cancel) << false;
        QTest::newRow("discard replaces it") << int(SaveAnswer::Discard) << true;
    }

    void askingToSaveOnReplace() {
        QFETCH(int, answer);
        QFETCH(bool, replaced);
        CTestSettings settings;
        SScriptedDialogs dialogs;
        CColApp app(dialogs.Dialogs());
        QVERIFY(app.Start({}));
        // Only a modified document brings up the question whether to save.
        app.Doc().SetModified(true);
        dialogs.saveAnswer = static_cast<SaveAnswer>(answer);
        dialogs.newCollection = SNewCollectionChoice{CollectibleKind::Coin, {}};
        Trigger(app, CommandId::FileNew);
        QCOMPARE(dialogs.saveAsked, 1);
        // The program starts on banknotes, so the kind is Coin only if the scripted choice really
        // replaced the document.
        QCOMPARE(app.Doc().Kind() == CollectibleKind::Coin, replaced);
    }

    void deleteAsksFirst_data() {
        QTest::addColumn<int>("view");
        QTest::addColumn<bool>("answer");
        QTest::newRow("item, no") << int(ViewKind::Collection) << false;
        QTest::newRow("item, yes") << int(ViewKind::Collection) << true;
        QTest::newRow("country, no") << int(ViewKind::Countries) << false;
        QTest::newRow("country, yes") << int(ViewKind::Countries) << true;
    }

    void deleteAsksFirst() {
        QFETCH(int, view);
        QFETCH(bool, answer);
        CTestSettings settings;
        SScriptedDialogs dialogs;
        CColApp app(dialogs.Dialogs());
        QVERIFY(app.Start({}));
        // A new collection has its standard lists but no items, so the item rows of the table need
        // one to delete. The list creates the element itself, in the type that fits the document's
        // kind.
        app.Doc().Items().Append(app.Doc().Items().CreateElement());
        app.Doc().UpdateAllViews(UpdateHint::CollectibleAdded);
        CRecordingPrompts prompts;
        prompts.answer = answer;
        app.Doc().SetPrompts(&prompts);
        app.Doc().SetCurrentView(static_cast<ViewKind>(view), true);
        CColView& mainView = app.Frame().View();
        const int rows = mainView.List().RowCount();
        // Row 0 can only be selected if there is one.
        QVERIFY(rows > 0);
        mainView.ListCtrl().SelectRow(0);
        QVERIFY(Trigger(app, CommandId::Delete));
        QCOMPARE(prompts.questions.size(), 1);
        // With "yes" the collection goes from 1 row to 0 and the countries from 265 to 264. With
        // "no" the rows stay, and the document is still unmodified, which also shows that adding
        // the item above did not mark it.
        QCOMPARE(mainView.List().RowCount(), answer ? rows - 1 : rows);
        QCOMPARE(app.Doc().IsModified(), answer);
    }

    // In the grouping views the entry of a row is edited, never deleted.
    void groupingViewsDoNotDelete() {
        CTestSettings settings;
        SScriptedDialogs dialogs;
        CColApp app(dialogs.Dialogs());
        QVERIFY(app.Start({}));
        app.Doc().SetCurrentView(ViewKind::ByCountry, true);
        QVERIFY(!app.Frame().Commands().Action(CommandId::Delete)->isEnabled());
    }

    // In the last column 0 and 1 are the stored value, while -1 means that nothing may be stored.
    // The maximized flag is kept even where the position is not: "without position" still writes 0
    // and "maximized" writes 1.
    void placement_data() {
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("savePos");
        QTest::addColumn<bool>("written");
        QTest::addColumn<int>("maximized");
        QTest::newRow("normal") << int(Qt::WindowNoState) << 1 << true << 0;
        QTest::newRow("without position") << int(Qt::WindowNoState) << 0 << false << 0;
        QTest::newRow("maximized") << int(Qt::WindowMaximized) << 1 << false << 1;
        QTest::newRow("minimized") << int(Qt::WindowMinimized) << 1 << false << -1;
    }

    // Closing writes the placement the settings ask for; a minimized window writes none.
    void placement() {
        QFETCH(int, state);
        QFETCH(int, savePos);
        QFETCH(bool, written);
        QFETCH(int, maximized);
        CTestSettings settings;
        CAppSettings::Write(Settings::SavePos, savePos);
        SScriptedDialogs dialogs;
        CColApp app(dialogs.Dialogs());
        QVERIFY(app.Start({}));
        CColMainFrame& frame = app.Frame();
        app.ShowFrame();
        frame.setGeometry(110, 120, 700, 560);
        frame.setWindowState(static_cast<Qt::WindowState>(state));
        // Lets the change of window state reach the frame before the placement is taken from it.
        QCoreApplication::processEvents();
        frame.StorePlacement();
        QCOMPARE(CAppSettings::HasValue(QStringLiteral("Settings"), QStringLiteral("PosX")),
                 written);
        if (maximized >= 0)
            QCOMPARE(CAppSettings::Read(Settings::Maximized), maximized);
        else
            QVERIFY(
                !CAppSettings::HasValue(QStringLiteral("Settings"), QStringLiteral("Maximized")));
        if (written) {
            // Compared with pos() and not with 110, because pos() includes the window's border
            // while setGeometry() places the area inside it. The width is that of the inner area,
            // so it is the 700 set above.
            QCOMPARE(CAppSettings::Read(Settings::PosX), frame.pos().x());
            QCOMPARE(CAppSettings::Read(Settings::Width), 700);
        }
    }

    void fullScreenHidesAndRestoresTheBars() {
        CTestSettings settings;
        SScriptedDialogs dialogs;
        CColApp app(dialogs.Dialogs());
        QVERIFY(app.Start({}));
        // A child of a hidden window is never visible, so the checks on the bars need the frame to
        // be shown.
        app.ShowFrame();
        CColMainFrame& frame = app.Frame();
        // Hidden by hand before the switch, to tell a restored state from one where everything is
        // simply shown again.
        frame.TreeDock().hide();
        QVERIFY(Trigger(app, CommandId::FullScreen));
        QVERIFY(frame.IsFullScreenMode());
        QVERIFY(frame.Commands().Action(CommandId::FullScreen)->isChecked());
        QVERIFY(!frame.menuBar()->isVisible());
        QVERIFY(!frame.findChild<QWidget*>(QStringLiteral("infoBar"))->isVisible());
        QVERIFY(Trigger(app, CommandId::FullScreen));
        QVERIFY(!frame.IsFullScreenMode());
        QVERIFY(frame.menuBar()->isVisible());
        QVERIFY(frame.findChild<QWidget*>(QStringLiteral("infoBar"))->isVisible());
        QVERIFY(frame.findChild<QWidget*>(QStringLiteral("mainBar"))->isVisible());
        // A bar hidden before stays hidden.
        QVERIFY(!frame.TreeDock().isVisible());
    }

    // The column layouts are written when the window closes and read at the next start.
    void layoutsSurviveARestart() {
        CTestSettings settings;
        SScriptedDialogs dialogs;
        int hiddenColumn = -1;
        {
            CColApp app(dialogs.Dialogs());
            QVERIFY(app.Start({}));
            app.ShowFrame();
            CListModel& list = app.Frame().View().List();
            // The column is looked up by its id because its position depends on the layout. The
            // same position is used again after the restart.
            const std::optional<int> country = list.Columns().Find(ColumnId::Country);
            QVERIFY(country);
            hiddenColumn = *country;
            app.Frame().View().ListCtrl().ToggleColumn(hiddenColumn);
            // Closing the window writes the layout; the end of the block then removes the first
            // application.
            app.Frame().close();
        }
        QVERIFY(CAppSettings::HasValue(QStringLiteral("List.1.36"), QStringLiteral("LCM2-1")));
        CColApp app(dialogs.Dialogs());
        QVERIFY(app.Start({}));
        // The flag in the model and the state of the list control have to agree after the layout
        // is read.
        QVERIFY(!app.Frame().View().List().Columns().Column(hiddenColumn).visible);
        QVERIFY(app.Frame().View().ListCtrl().isColumnHidden(hiddenColumn));
    }

    void barVisibilityIsStored() {
        CTestSettings settings;
        SScriptedDialogs dialogs;
        CColApp app(dialogs.Dialogs());
        QVERIFY(app.Start({}));
        QVERIFY(Trigger(app, CommandId::ToggleInfoBar));
        // Each switch is stored at once, without closing the window. A hidden bar is stored as 0
        // and a visible one as 0x10000000, not as 1.
        QCOMPARE(CAppSettings::Read(Settings::InfoBar), 0);
        QVERIFY(Trigger(app, CommandId::ToggleInfoBar));
        QCOMPARE(CAppSettings::Read(Settings::InfoBar), 0x10000000);
    }

    void viewSwitchesFollowTheTree() {
        CTestSettings settings;
        SScriptedDialogs dialogs;
        CColApp app(dialogs.Dialogs());
        QVERIFY(app.Start({}));
        QVERIFY(Trigger(app, CommandId::ViewCountries));
        QCOMPARE(app.Doc().CurrentView(), ViewKind::Countries);
        QCOMPARE(app.Frame().View().List().RowCount(), 265);
        QVERIFY(app.Frame().Commands().Action(CommandId::ViewCountries)->isChecked());
        // The command of the view that is showing is checked and also disabled, so it cannot be
        // chosen again until another view is current.
        QVERIFY(!app.Frame().Commands().Action(CommandId::ViewCountries)->isEnabled());
        // Alt+1 of a banknote document goes back to the root view.
        QVERIFY(Trigger(app, CommandId::ViewBanknotes));
        QCOMPARE(app.Doc().CurrentView(), ViewKind::Collection);
    }
};

QTEST_MAIN(AppTest)
#include "AppTest.moc"
