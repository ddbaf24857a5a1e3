#include "Fakes.h"
#include "FileSizeLimit.h"
#include "UiTestSupport.h"
#include "browse/ColumnSet.h"
#include "browse/ListModel.h"
#include "core/Coin.h"
#include "core/ColDoc.h"
#include "exchange/FileFilters.h"
#include "exchange/ImportTable.h"
#include "exchange/SpreadsheetReader.h"
#include "ui/app/ColApp.h"
#include "ui/commands/CommandRegistry.h"
#include "ui/dialogs/ExchangeCommands.h"
#include "ui/dialogs/ImportDialog.h"
#include "ui/dialogs/ImportMappingDialog.h"
#include "ui/frame/ColMainFrame.h"
#include "ui/view/ColListCtrl.h"
#include "ui/view/ColView.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <deque>
#include <memory>
#include <new>

namespace {

// Given to the generator and compared later with row, item and progress counts, so the
// expectations follow when it changes.
constexpr int kGeneratedItems = 60;

// A file that cannot be opened gives the same result as an empty one.
QByteArray ReadBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // A failing QVERIFY leaves only this helper: the test is marked as failed, but its next lines
    // still run.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Scripted answers in place of the exchange commands' dialogs.
struct SScriptedExchange {
    // What the commands asked for, in order. Cancelled dialogs are recorded too.
    std::vector<SSaveFileRequest> requests;
    // One answer per dialog shown; a dialog beyond them is cancelled.
    std::deque<std::optional<SSaveFileAnswer>> answers;
    // Returned each time a file is asked for; unlike the entries of answers it is not used up.
    QString importFile;
    QStringList importCaptions;
    // Rejecting is the default here and for preview, so a test that sets no callback imports
    // nothing through these steps.
    std::function<int(CImportMappingDialog&)> mapping = [](CImportMappingDialog&) {
        return int(QDialog::Rejected);
    };
    std::function<int(CImportDialog&)> preview = [](CImportDialog&) {
        return int(QDialog::Rejected);
    };
    // Empty stands for a question about the kind that the user cancelled.
    std::optional<CollectibleKind> kind;
    QStringList opened;

    // The functions capture this, so the struct must neither move nor end while the commands hold
    // them. They read mapping, preview, importFile and kind at the time of the call, which lets a
    // test change these between two commands. Their order must match the members of
    // SExchangeDialogs, as they are passed by position.
    SExchangeDialogs Dialogs() {
        return {[this](QWidget*, const SSaveFileRequest& request) {
                    requests.push_back(request);
                    std::optional<SSaveFileAnswer> answer;
                    // front() needs an element, so the queue is tested first; when it is empty the
                    // optional stays empty, which the commands take as Cancel.
                    if (!answers.empty()) {
                        answer = answers.front();
                        answers.pop_front();
                    }
                    return answer;
                },
                [this](QWidget*, const QString& caption) {
                    importCaptions << caption;
                    return importFile;
                },
                [this](CImportMappingDialog& dialog) { return mapping(dialog); },
                [this](CImportDialog& dialog) { return preview(dialog); },
                [this](QWidget*) { return kind; },
                [this](const QString& path) { opened << path; }};
    }
};

// The window on a document, with the exchange commands answering through scripts and
// the document's messages, sounds and progress recorded.
class CExchangeWindow {
public:
    explicit CExchangeWindow(const QStringList& files = {}) : m_app(m_lifecycle.Dialogs()) {
        // The start comes before the recorders are attached, so the messages and sounds of opening
        // a file do not appear in prompts and sounds. A test can therefore compare the whole list
        // of sounds with those of its own command.
        started = m_app.Start(files);
        Doc().SetPrompts(&prompts);
        Doc().SetSounds(&sounds);
        // Trigger goes to the frame and not to this object, so the tests count on its construction
        // to lead the frame's exchange commands to the scripts.
        m_commands = std::make_unique<CExchangeCommands>(Doc(), m_app.Frame(), exchange.Dialogs());
    }

    CColDoc& Doc() { return m_app.Doc(); }
    CExchangeCommands& Commands() { return *m_commands; }
    CColView& View() { return m_app.Frame().View(); }
    bool Trigger(CommandId id) { return m_app.Frame().Commands().Trigger(id); }
    bool Enabled(CommandId id) { return m_app.Frame().Commands().Action(id)->isEnabled(); }
    // Only queues the answer for a later save dialog, so it has to be called before Trigger. The
    // filter is the position in the command's own list of file types, counted from 0; Save View
    // and Export number the same type differently.
    void Save(const QString& path, int filter, bool openCreated = false) {
        exchange.answers.push_back(SSaveFileAnswer{path, filter, openCreated});
    }

    // Declared before m_commands and so destroyed after it, which keeps the scripts alive as long
    // as the commands can call them.
    SScriptedExchange exchange;
    CRecordingPrompts prompts;
    CRecordingSounds sounds;
    bool started = false;

private:
    // The order of these members matters. The constructor takes the dialogs for m_app from
    // m_lifecycle, which must exist by then, and m_commands uses the document and frame of m_app,
    // so it has to be destroyed before m_app.
    SScriptedDialogs m_lifecycle;
    CColApp m_app;
    std::unique_ptr<CExchangeCommands> m_commands;
};

// A coin with a comment and a year; year 0 is a known year until the import says otherwise.
std::unique_ptr<CCoin> Coin(std::uint32_t index, int year, const QString& comments) {
    auto coin = std::make_unique<CCoin>();
    coin->SetIndex(index);
    coin->Year().SetYear(year);
    coin->SetComments(comments);
    return coin;
}

// This and the lookups below depend on the object names the dialogs give their widgets. findChild
// returns null for a name it does not find, so a renamed widget has to be renamed here too.
QCheckBox& ZeroYearBox(CImportDialog& dialog) {
    return *dialog.findChild<QCheckBox*>(QStringLiteral("zeroYear"));
}

QString TestData(const char* relative) {
    // The macro must be a string literal, since it is joined with the slash at compile time.
    return QStringLiteral(VELLUMARK_TEST_DATA_DIR "/") + QLatin1StringView(relative);
}

QComboBox& Combo(QDialog& dialog, const char* name) {
    return *dialog.findChild<QComboBox*>(QLatin1StringView(name));
}

// As the user picks an entry: the combo's activated signal follows.
void Choose(QComboBox& combo, const QString& text) {
    const int index = combo.findText(text);
    QVERIFY2(index >= 0, qPrintable(text));
    // Qt sends activated only for a choice made by the user, not for setCurrentIndex, so it is
    // emitted by hand. The index is set first, because a slot may read the current entry of the
    // combo.
    combo.setCurrentIndex(index);
    emit combo.activated(index);
}

int ClickNext(QDialog& dialog) {
    // click() calls directly connected slots before it returns, so the result read next already
    // reflects the button.
    dialog.findChild<QPushButton*>(QStringLiteral("next"))->click();
    return dialog.result();
}

int ClickImport(CImportDialog& dialog) {
    dialog.findChild<QPushButton*>(QStringLiteral("import"))->click();
    return dialog.result();
}

} // namespace

class ExchangeTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this once before the other tests and runs none of them if it fails. The files
    // made here are shared, so a test writes its own output to the folder of its CTestSettings.
    void initTestCase() {
        QVERIFY(m_dir.isValid());
        m_coins = m_dir.filePath(QStringLiteral("coins.col"));
        m_coinsXml = m_dir.filePath(QStringLiteral("coins.xml"));
        // execute returns the exit code, or a negative number when the program cannot be started
        // or crashes; comparing with 0 covers all three cases.
        QCOMPARE(QProcess::execute(QStringLiteral(VELLUMARK_CLI),
                                   {QStringLiteral("generate"), m_coins, QStringLiteral("--kind"),
                                    QStringLiteral("coin"), QStringLiteral("--items"),
                                    QString::number(kGeneratedItems)}),
                 0);
        QCOMPARE(QProcess::execute(QStringLiteral(VELLUMARK_CLI),
                                   {QStringLiteral("export"), m_coins, m_coinsXml}),
                 0);
    }

    void saveViewWritesEveryType_data() {
        QTest::addColumn<int>("filter");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("start");
        QTest::newRow("styled web page") << 0 << "view.html" << QByteArray("<html>\r\n<head>");
        QTest::newRow("simple web page") << 1 << "view.htm" << QByteArray("<html>\r\n<head>");
        QTest::newRow("rich text") << 2 << "view.rtf" << QByteArray("{\\rtf1\\ansi");
        QTest::newRow("text") << 3 << "view.txt" << QByteArray("Collection\r\n\r\n");
        QTest::newRow("xml") << 4 << "view.xml" << QByteArray("<XML>\r\n");
        QTest::newRow("excel") << 5 << "view.xls" << QByteArray("<html xmlns:o=");
        QTest::newRow("csv") << 6 << "view.csv" << QByteArray(";Collection;\r\n");
        QTest::newRow("excel workbook") << 7 << "view.xlsx" << QByteArray("PK\x03\x04");
        // A byte order mark, then the header of the shown columns.
        QTest::newRow("csv for spreadsheets")
            << 8 << "view.csv" << QByteArray("\xEF\xBB\xBFNr.,Nominal,");
    }

    // The chosen type is remembered and preselected next time; the file holds every
    // row, the progress steps once per row and the sound plays.
    void saveViewWritesEveryType() {
        QFETCH(int, filter);
        QFETCH(QString, name);
        QFETCH(QByteArray, start);
        CTestSettings settings;
        CAppSettings::Write(Settings::SaveViewFileFormat, QStringLiteral("Saved view"));
        CExchangeWindow window({m_coins});
        QVERIFY(window.started);
        CRecordingProgress progress;
        window.Doc().SetProgress(&progress);
        const QString path = settings.FilePath(name);
        window.Save(path, filter);

        QVERIFY(window.Trigger(CommandId::SaveView));

        QCOMPARE(window.exchange.requests.size(), size_t(1));
        const SSaveFileRequest& request = window.exchange.requests.front();
        QCOMPARE(request.caption, QStringLiteral("Save View As"));
        QCOMPARE(request.filters.size(), 9);
        QCOMPARE(request.filter, 0);
        QCOMPARE(QFileInfo(request.proposed).fileName(), QStringLiteral("Saved view"));
        QCOMPARE(QFileInfo(request.proposed).absolutePath(), QFileInfo(m_coins).absolutePath());
        const QByteArray written = ReadBytes(path);
        QVERIFY2(written.startsWith(start), written.left(40).constData());
        if (name.endsWith(QStringLiteral(".xlsx"))) {
            CImportTable table;
            QVERIFY(SpreadsheetReader::Read(path, std::nullopt, table));
            QCOMPARE(table.RowCount(), window.View().List().RowCount());
        } else {
            QCOMPARE(written.count("\r\n") > kGeneratedItems, true);
        }
        QCOMPARE(progress.steps, window.View().List().RowCount());
        QCOMPARE(window.sounds.played, QStringList{QStringLiteral("SaveView")});
        QVERIFY(window.prompts.errors.isEmpty());
        QCOMPARE(CAppSettings::Read(Settings::SaveViewLastSelection), filter);

        window.exchange.requests.clear();
        QVERIFY(window.Trigger(CommandId::SaveView));
        QCOMPARE(window.exchange.requests.front().filter, filter);
    }

    // The styled page colours its rows; the simple one does not.
    void saveViewWebPagesDiffer() {
        CTestSettings settings;
        CExchangeWindow window({m_coins});
        // Answers are used in the order they are queued: the first trigger writes a.html as type
        // 0, the second a.htm as type 1.
        window.Save(settings.FilePath(QStringLiteral("a.html")), 0);
        window.Save(settings.FilePath(QStringLiteral("a.htm")), 1);
        QVERIFY(window.Trigger(CommandId::SaveView));
        QVERIFY(window.Trigger(CommandId::SaveView));
        QVERIFY(ReadBytes(settings.FilePath(QStringLiteral("a.html"))).contains("bgColor"));
        QVERIFY(!ReadBytes(settings.FilePath(QStringLiteral("a.htm"))).contains("bgColor"));
    }

    // "Open created file" starts as stored, is stored back and decides whether the
    // file is opened.
    void saveViewOpensTheCreatedFileWhenAsked() {
        CTestSettings settings;
        CExchangeWindow window({m_coins});
        const QString first = settings.FilePath(QStringLiteral("first.csv"));
        const QString second = settings.FilePath(QStringLiteral("second.csv"));
        // Two answers for three triggers. The third dialog is cancelled and serves only to show
        // how the box starts after it was cleared.
        window.Save(first, 6, true);
        window.Save(second, 6, false);

        QVERIFY(window.Trigger(CommandId::SaveView));
        // No value was written beforehand, so the box starts ticked by default.
        QCOMPARE(window.exchange.requests.back().openCreated, std::optional<bool>(true));
        QCOMPARE(window.exchange.opened, QStringList{first});
        QVERIFY(window.Trigger(CommandId::SaveView));
        // Still just the first file: the second was written with the box cleared and must not be
        // opened.
        QCOMPARE(window.exchange.opened, QStringList{first});
        QCOMPARE(CAppSettings::Read(Settings::OpenSaveViewFile), 0);
        QVERIFY(window.Trigger(CommandId::SaveView));
        QCOMPARE(window.exchange.requests.back().openCreated, std::optional<bool>(false));
    }

    void exportWritesEveryType_data() {
        QTest::addColumn<int>("filter");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("contains");
        QTest::newRow("text") << 0 << "all.txt" << QByteArray("\r\n");
        QTest::newRow("xml") << 1 << "all.xml" << QByteArray("<Collection>\r\n");
        QTest::newRow("excel") << 2 << "all.xls" << QByteArray("<html xmlns:o=");
        QTest::newRow("csv") << 3 << "all.csv" << QByteArray(";");
        QTest::newRow("sql") << 4 << "all.sql" << QByteArray("INSERT INTO");
        QTest::newRow("excel workbook")
            << 5 << "all.xlsx" << QByteArray("xl/worksheets/sheet1.xml");
        QTest::newRow("csv for spreadsheets") << 6 << "all.csv" << QByteArray("\xEF\xBB\xBFNr.,");
    }

    void exportWritesEveryType() {
        QFETCH(int, filter);
        QFETCH(QString, name);
        QFETCH(QByteArray, contains);
        CTestSettings settings;
        CExchangeWindow window({m_coins});
        CRecordingProgress progress;
        window.Doc().SetProgress(&progress);
        const QString path = settings.FilePath(name);
        window.Save(path, filter);

        QVERIFY(window.Trigger(CommandId::Export));

        const SSaveFileRequest& request = window.exchange.requests.front();
        QCOMPARE(request.caption, QStringLiteral("Export"));
        QCOMPARE(request.filters.size(), 7);
        QCOMPARE(request.filter, 1);
        QCOMPARE(request.openCreated, std::optional<bool>());
        const QByteArray written = ReadBytes(path);
        QVERIFY2(written.contains(contains), written.left(60).constData());
        QCOMPARE(progress.steps, kGeneratedItems);
        QCOMPARE(window.sounds.played, QStringList{QStringLiteral("Export")});
        QCOMPARE(CAppSettings::Read(Settings::ExportLastSelection), filter);
        QVERIFY(window.exchange.opened.isEmpty());
        window.exchange.requests.clear();
        QVERIFY(window.Trigger(CommandId::Export));
        QCOMPARE(window.exchange.requests.front().filter, filter);
    }

    // Declining the question brings the dialog back on the same choice; cancelling it
    // then keeps the file. Accepting replaces it.
    void anExistingFileIsReplacedOnlyAfterTheQuestion() {
        // Both commands take the same script. Type 4 is XML for Save View and SQL for Export; the
        // name existing.xml is used for both, as the test is about the question and not the
        // format.
        for (const CommandId command : {CommandId::SaveView, CommandId::Export}) {
            CTestSettings settings;
            CExchangeWindow window({m_coins});
            const QString path = settings.FilePath(QStringLiteral("existing.xml"));
            WriteBytes(path, "old");
            window.Save(path, 4);
            // Answers the questions from here on, until it is set again below.
            window.prompts.answer = false;

            QVERIFY(window.Trigger(command));

            QCOMPARE(window.prompts.questions,
                     QStringList{path + QStringLiteral(" already exists.\nDo you want to "
                                                       "replace it?")});
            // The first request got the queued answer. After the refusal a second dialog came up,
            // found the queue empty and was cancelled.
            QCOMPARE(window.exchange.requests.size(), size_t(2));
            QCOMPARE(window.exchange.requests.back().proposed, path);
            QCOMPARE(window.exchange.requests.back().filter, 4);
            QCOMPARE(ReadBytes(path), QByteArray("old"));
            QVERIFY(window.sounds.played.isEmpty());

            // The queue is empty again, so the accepted round needs a new answer.
            window.prompts.answer = true;
            window.Save(path, 4);
            QVERIFY(window.Trigger(command));
            // The old content was 3 bytes long, so more than 100 means that the file was replaced.
            QVERIFY(ReadBytes(path).size() > 100);
        }
    }

    // A target that cannot be written keeps the file it would have replaced; the user
    // is told, and no sound plays.
    void anUnwritableTargetKeepsTheOldFile() {
        for (const CommandId command : {CommandId::SaveView, CommandId::Export}) {
            CTestSettings settings;
            CExchangeWindow window({m_coins});
            const QString full = settings.FilePath(QStringLiteral("full.xml"));
            const QString missing = settings.FilePath(QStringLiteral("missing/folder/view.xml"));
            WriteBytes(full, "old");
            // Two answers for two different failures: a write that breaks off, and a folder that
            // does not exist.
            window.Save(full, 4);
            window.Save(missing, 4);
            {
                // The limit lasts only for this block, so the second command can fail for no other
                // reason than the missing folder. What the commands write must be larger than the
                // limit for the first one to fail.
                const CFileSizeLimit diskFull(4096);
                QVERIFY(window.Trigger(command));
            }
            QVERIFY(window.Trigger(command));

            // The old bytes have to survive a write that broke off, which rules out emptying the
            // target before the new content is complete.
            QCOMPARE(ReadBytes(full), QByteArray("old"));
            QVERIFY(!QFileInfo::exists(missing));
            const QString failure = QStringLiteral("Unable to create specified file:\n");
            // One message for each failure, in the order of the commands and with the path
            // concerned.
            QCOMPARE(window.prompts.errors, QStringList({failure + full, failure + missing}));
            QVERIFY(window.sounds.played.isEmpty());
        }
    }

    void cancellingWritesAndRemembersNothing() {
        CTestSettings settings;
        CExchangeWindow window({m_coins});
        // Nothing is queued, so both dialogs count as cancelled.
        QVERIFY(window.Trigger(CommandId::SaveView));
        QVERIFY(window.Trigger(CommandId::Export));
        QCOMPARE(window.exchange.requests.size(), size_t(2));
        QVERIFY(
            QDir(settings.FilePath({})).entryList({QStringLiteral("My Collection*")}).isEmpty());
        // Read by name with -1 as the fallback, which can only come back when nothing is stored.
        // Reading through Settings::SaveViewLastSelection would give its default and hide the
        // difference.
        QCOMPARE(CAppSettings::ReadInt(QStringLiteral("Settings"),
                                       QStringLiteral("SaveViewLastSelection"), -1),
                 -1);
    }

    // The real save dialog: the box below the file controls, the proposed name in its
    // folder, and a name typed without an extension gets the one of the chosen type.
    void standardSaveDialog() {
        CTestSettings settings;
        const QString folder = settings.FilePath({});
        const SSaveFileRequest request{QStringLiteral("Save View As"),
                                       CFileFilters::SaveView().Filters(), 2,
                                       QDir(folder).filePath(QStringLiteral("proposed")), true};
        QString proposedName;
        bool boxShown = false;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            auto* box = dialog->findChild<QCheckBox*>(QStringLiteral("openCreatedFile"));
            boxShown = box && box->isChecked() && box->isVisible();
            box->setChecked(false);
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            proposedName = name->text();
            QTest::keyClick(dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo")),
                            Qt::Key_End);
            name->setText(QStringLiteral("typed"));
            static_cast<QDialog*>(dialog)->accept();
        });
        const std::optional<SSaveFileAnswer> answer =
            StandardExchangeDialogs().saveFile(nullptr, request);
        QVERIFY(answer);
        QVERIFY(boxShown);
        QCOMPARE(proposedName, QStringLiteral("proposed"));
        // The last type is CSV for spreadsheets.
        QCOMPARE(answer->path, QDir(folder).filePath(QStringLiteral("typed.csv")));
        QCOMPARE(answer->filter, 8);
        QVERIFY(!answer->openCreated);
    }

    // Save View needs rows, Export needs items; Import and Find are always there.
    void enabling() {
        CTestSettings settings;
        // Index 2 makes a new collection one of coins, as the next check confirms. It is not the
        // value of CollectibleKind::Coin, and importOfAnotherKindIsReported gets banknotes without
        // it.
        CAppSettings::Write(Settings::StartupKindIndex, 2);
        CExchangeWindow window;
        QCOMPARE(window.Doc().Kind(), CollectibleKind::Coin);
        QVERIFY(!window.Enabled(CommandId::SaveView));
        QVERIFY(!window.Enabled(CommandId::Export));
        QVERIFY(window.Enabled(CommandId::Import));
        QVERIFY(window.Enabled(CommandId::Find));
        // Trigger returns false for a disabled command.
        QVERIFY(!window.Trigger(CommandId::SaveView));

        // The list of countries has rows even in a collection without items, which separates the
        // two conditions: Save View turns on while Export stays off.
        window.Doc().SetCurrentView(ViewKind::Countries, true);
        QVERIFY(window.Enabled(CommandId::SaveView));
        QVERIFY(!window.Enabled(CommandId::Export));
        window.Doc().Items().Append(Coin(1, 1990, {}));
        // Append changes only the collection, so the views are told of the new item in a separate
        // step.
        window.Doc().UpdateAllViews(UpdateHint::CollectibleAdded);
        QVERIFY(window.Enabled(CommandId::Export));
        QVERIFY(!window.Enabled(CommandId::ExportDuplicates));
    }

    // The preview lists every item of the file in the coin columns, with the box as
    // stored; cancelling adds nothing.
    void importPreviewShowsTheFileAndCancelAddsNothing() {
        CTestSettings settings;
        CAppSettings::Write(Settings::StartupKindIndex, 2);
        CExchangeWindow window;
        window.exchange.importFile = m_coinsXml;
        // Starts at -1 so that a preview that was never shown fails the row check instead of
        // passing by chance.
        int rows = -1;
        int columns = -1;
        bool importEnabled = false;
        bool boxChecked = false;
        QString title;
        // Runs inside Trigger, so capturing the locals by reference is enough. The widgets are
        // read before the button ends the dialog.
        window.exchange.preview = [&](CImportDialog& dialog) {
            rows = dialog.ListCtrl().model()->rowCount();
            columns = dialog.ListCtrl().model()->columnCount();
            importEnabled = dialog.findChild<QPushButton*>(QStringLiteral("import"))->isEnabled();
            boxChecked = ZeroYearBox(dialog).isChecked();
            title = dialog.windowTitle();
            dialog.findChild<QPushButton*>(QStringLiteral("cancel"))->click();
            return dialog.result();
        };

        QVERIFY(window.Trigger(CommandId::Import));

        QCOMPARE(rows, kGeneratedItems);
        // The preview uses the full column set of the kind, with as many model columns as the set
        // counts.
        QCOMPARE(columns, DefaultColumnSets()[int(CollectibleKind::Coin)].Count());
        QVERIFY(importEnabled);
        QVERIFY(boxChecked);
        QCOMPARE(title, QStringLiteral("Import into Collection, Step 2 of 2"));
        QCOMPARE(window.Doc().Items().Count(), 0);
        QVERIFY(!window.Doc().IsModified());
        QVERIFY(window.sounds.played.isEmpty());
        // Cancelling stores no list layout either; importListLayoutIsStored shows the opposite
        // case.
        QVERIFY(CAppSettings::ReadBinary(QStringLiteral("List.Import"), QStringLiteral("LCM2-0"))
                    .isEmpty());
    }

    void importOfAnotherKindIsReported() {
        CTestSettings settings;
        CExchangeWindow window;
        // No startup kind is set, so the collection holds banknotes, and the file of coins does
        // not fit.
        QCOMPARE(window.Doc().Kind(), CollectibleKind::Banknote);
        window.exchange.importFile = m_coinsXml;
        bool previewed = false;
        window.exchange.preview = [&](CImportDialog&) {
            previewed = true;
            return int(QDialog::Accepted);
        };
        // True says only that the command ran; that nothing was imported is reported by the
        // message below.
        QVERIFY(window.Trigger(CommandId::Import));
        QVERIFY(!previewed);
        QCOMPARE(window.prompts.infos,
                 QStringList{
                     QStringLiteral("There's no collection data to import in specified file!\n\n") +
                     m_coinsXml});
    }

    void zeroYearBothWays_data() {
        QTest::addColumn<bool>("zeroYearAsUnknown");
        QTest::newRow("ticked") << true;
        QTest::newRow("cleared") << false;
    }

    // An export of the window's own imported again: the box decides whether year 0
    // is a year, is stored, and the main list shows the added rows.
    void zeroYearBothWays() {
        QFETCH(bool, zeroYearAsUnknown);
        CTestSettings settings;
        CAppSettings::Write(Settings::StartupKindIndex, 2);
        // The opposite of the tested state is stored first. For the ticked row it is 0 before and
        // must be 1 afterwards, so the last check shows that the box was really written.
        CAppSettings::Write(Settings::ImportZeroYear, zeroYearAsUnknown ? 0 : 1);
        CExchangeWindow window;
        window.Doc().Items().Append(Coin(1, 0, QStringLiteral("year zero")));
        window.Doc().Items().Append(Coin(2, 1871, QStringLiteral("a known year")));
        window.Doc().UpdateAllViews(UpdateHint::CollectibleAdded);
        const QString xml = settings.FilePath(QStringLiteral("round.xml"));
        // Type 1 is XML in Export's list.
        window.Save(xml, 1);
        QVERIFY(window.Trigger(CommandId::Export));
        // Removes the sound of the export, so that the list compared at the end belongs to the
        // import alone.
        window.sounds.played.clear();

        window.exchange.importFile = xml;
        window.exchange.preview = [&](CImportDialog& dialog) {
            ZeroYearBox(dialog).setChecked(zeroYearAsUnknown);
            dialog.findChild<QPushButton*>(QStringLiteral("import"))->click();
            return dialog.result();
        };
        QVERIFY(window.Trigger(CommandId::Import));

        // The two original coins stay and their copies follow, so the imported ones are at
        // positions 2 and 3.
        QCOMPARE(window.Doc().Items().Count(), 4);
        const CCollectible& zero = *window.Doc().Items().At(2);
        QCOMPARE(zero.GetComments(), QStringLiteral("year zero"));
        QCOMPARE(zero.Year().IsKnown(), !zeroYearAsUnknown);
        // The number is 0 in both cases; the box changes only whether it counts as known.
        QCOMPARE(zero.Year().GetYear(), 0);
        QVERIFY(window.Doc().Items().At(3)->Year().IsKnown());
        QCOMPARE(CAppSettings::Read(Settings::ImportZeroYear), zeroYearAsUnknown ? 1 : 0);
        QVERIFY(window.Doc().IsModified());
        // The import plays the sound named Export too; the earlier one was cleared above.
        QCOMPARE(window.sounds.played, QStringList{QStringLiteral("Export")});
        QCOMPARE(window.View().List().RowCount(), 4);
    }

    // The preview's list keeps its own layout in "List.Import", written on Import and
    // shown again next time; the main list's layouts stay apart.
    void importListLayoutIsStored() {
        CTestSettings settings;
        CAppSettings::Write(Settings::StartupKindIndex, 2);
        CExchangeWindow window;
        window.exchange.importFile = m_coinsXml;
        constexpr int kWidth = 177;
        window.exchange.preview = [&](CImportDialog& dialog) {
            // Moves the header as a user would; the import button then has to write this width to
            // the settings.
            dialog.ListCtrl().horizontalHeader()->resizeSection(0, kWidth);
            dialog.findChild<QPushButton*>(QStringLiteral("import"))->click();
            return dialog.result();
        };
        QVERIFY(window.Trigger(CommandId::Import));
        QCOMPARE(window.Doc().Items().Count(), kGeneratedItems);
        const QByteArray stored =
            CAppSettings::ReadBinary(QStringLiteral("List.Import"), QStringLiteral("LCM2-0"));
        // The stored bytes are loaded into a default set, so the width is compared through the
        // layout format and not byte by byte.
        ColumnSet coins = DefaultColumnSets()[int(CollectibleKind::Coin)];
        coins.LoadStoredLayout(stored);
        QCOMPARE(coins.Column(0).width, kWidth);
        QVERIFY(CAppSettings::ReadBinary(QStringLiteral("List.Import"), QStringLiteral("LCM2-5"))
                    .isEmpty());

        int shownWidth = 0;
        // A second import of the same file only reads the width and rejects, so the count stays at
        // 60 and does not become 120.
        window.exchange.preview = [&](CImportDialog& dialog) {
            shownWidth = dialog.ListCtrl().horizontalHeader()->sectionSize(0);
            return int(QDialog::Rejected);
        };
        QVERIFY(window.Trigger(CommandId::Import));
        QCOMPARE(shownWidth, kWidth);
        QCOMPARE(window.Doc().Items().Count(), kGeneratedItems);
    }

    // A spreadsheet's CSV: the mapping step shows what was matched by name, a sample and
    // the warning of a column; a pair changed there fills the items, and the choices come
    // back for a file of the same columns.
    void importsATableThroughTheMappingStep() {
        CTestSettings settings;
        CAppSettings::Write(Settings::StartupKindIndex, 2);
        CExchangeWindow window;
        window.exchange.importFile = TestData("csv/libreoffice-semicolon-de.csv");
        QString country;
        QString sample;
        QString warning;
        QString title;
        window.exchange.mapping = [&](CImportMappingDialog& dialog) {
            title = dialog.windowTitle();
            country = Combo(dialog, "column_Country").currentText();
            sample = dialog.findChild<QLabel*>(QStringLiteral("sample_Country"))->text();
            const auto* label = dialog.findChild<QLabel*>(QStringLiteral("warning_Year"));
            warning = label->isVisibleTo(&dialog) ? label->text() : QString();
            Choose(Combo(dialog, "column_Income"), QStringLiteral("Bought on"));
            Choose(Combo(dialog, "unused_9"), QStringLiteral("Added to the comments"));
            return ClickNext(dialog);
        };
        int rows = 0;
        window.exchange.preview = [&](CImportDialog& dialog) {
            rows = dialog.ListCtrl().model()->rowCount();
            return ClickImport(dialog);
        };

        QVERIFY(window.Trigger(CommandId::Import));

        QCOMPARE(title, QStringLiteral("Import into Collection, Fields"));
        QCOMPARE(country, QStringLiteral("Country"));
        QCOMPARE(sample, QStringLiteral("France"));
        QCOMPARE(warning, QStringLiteral("1 of 3 values in Year are approximate years: 'circa "
                                         "1780'; the year is read and the text as written goes "
                                         "into the comments"));
        QCOMPARE(rows, 3);
        QCOMPARE(window.Doc().Items().Count(), 3);
        const CCollectible& france = *window.Doc().Items().At(0);
        QCOMPARE(france.GetIncomeDate(),
                 QDateTime(QDate(2003, 5, 1), QTime(0, 0)).toSecsSinceEpoch());
        QVERIFY(france.GetComments().endsWith(QStringLiteral("\r\nMintage: 1000000")));
        QVERIFY(window.Doc().Countries().FindByName(QStringLiteral("Roman Republic")));
        QCOMPARE(window.View().List().RowCount(), 3);

        QString income;
        QString mintage;
        window.exchange.mapping = [&](CImportMappingDialog& dialog) {
            income = Combo(dialog, "column_Income").currentText();
            mintage = Combo(dialog, "unused_9").currentText();
            return int(QDialog::Rejected);
        };
        QVERIFY(window.Trigger(CommandId::Import));
        QCOMPARE(income, QStringLiteral("Bought on"));
        QCOMPARE(mintage, QStringLiteral("Added to the comments"));
        QCOMPARE(window.Doc().Items().Count(), 3);
    }

    // A collector's spreadsheet in the mapping step: the sheet's labels with the internal
    // name in small type, the order of the dates found from their values and changeable,
    // the nominal's column feeding the currency, the photos taken as pictures, the
    // countries by their other names; after the import a summary.
    void aCollectorsSheetInTheMappingStep() {
        CTestSettings settings;
        CAppSettings::Write(Settings::StartupKindIndex, 2);
        CExchangeWindow window;
        window.exchange.importFile = TestData("csv/collector-en.csv");
        QString external;
        QString custom;
        QString order;
        QString currency;
        QString photo;
        QString usa;
        bool usaChecked = false;
        QString warning;
        window.exchange.mapping = [&](CImportMappingDialog& dialog) {
            external = dialog.findChild<QLabel*>(QStringLiteral("label_ExternalIndex"))->text();
            custom = dialog.findChild<QLabel*>(QStringLiteral("label_CustomField1"))->text();
            order = Combo(dialog, "dateOrder_Income").currentText();
            currency = Combo(dialog, "column_Currency").currentText();
            photo = Combo(dialog, "unused_9").currentText();
            auto* box = dialog.findChild<QCheckBox*>(QStringLiteral("country_USA"));
            usa = box ? box->text() : QString();
            usaChecked = box && box->isChecked();
            warning = dialog.findChild<QLabel*>(QStringLiteral("warning_Income"))->text();
            // Told that the day comes first, "09/05/2021" is the 9th of May.
            Choose(Combo(dialog, "dateOrder_Income"), QStringLiteral("Day before month"));
            return ClickNext(dialog);
        };
        window.exchange.preview = ClickImport;
        QVERIFY(window.Trigger(CommandId::Import));

        QCOMPARE(external, QStringLiteral("External number <small style=\"color:gray\">"
                                          "ExternalIndex</small>"));
        QVERIFY2(custom.startsWith(QStringLiteral("Field 1 <small")), qPrintable(custom));
        QCOMPARE(order, QStringLiteral("Month before day"));
        QCOMPARE(currency, QStringLiteral("Denomination"));
        QCOMPARE(photo, QStringLiteral("Pictures (file names)"));
        QCOMPARE(usa, QStringLiteral("'USA' is read as U.S.A."));
        QVERIFY(usaChecked);
        QVERIFY2(warning.startsWith(QStringLiteral("4 of 102 values in Date bought name a month or "
                                                   "a year only")),
                 qPrintable(warning));
        QCOMPARE(window.Doc().Items().Count(), 200);
        QVERIFY(!window.prompts.infos.isEmpty());
        const QStringList summary = window.prompts.infos.last().split(u'\n');
        QCOMPARE(summary.first(), QStringLiteral("200 coins were added."));
        QVERIFY2(summary.last().endsWith(
                     QStringLiteral("photos/lost-in-the-move.jpg was not imported: there is no "
                                    "such file.")),
                 qPrintable(summary.last()));
        const CCollectible& third = *window.Doc().Items().At(2);
        QCOMPARE(third.GetIncomeDate(),
                 QDateTime(QDate(2021, 5, 9), QTime(0, 0)).toSecsSinceEpoch());
        QVERIFY(window.Doc().Countries().FindByName(QStringLiteral("U.S.A.")));
        QVERIFY(!window.Doc().Countries().FindByName(QStringLiteral("USA")));
    }

    // Memory that runs out during an import is said in words that name the file, and
    // the collection stays as it was.
    void anImportThatRunsOutOfMemorySaysTheFileIsTooLarge() {
        CTestSettings settings;
        CAppSettings::Write(Settings::StartupKindIndex, 2);
        CExchangeWindow window;
        const QString path = TestData("csv/libreoffice-semicolon-de.csv");
        window.exchange.importFile = path;
        window.exchange.mapping = [](CImportMappingDialog&) -> int { throw std::bad_alloc(); };
        QVERIFY(window.Trigger(CommandId::Import));
        QCOMPARE(window.prompts.errors, QStringList{FileImport::TooLargeMessage(path)});
        QVERIFY(window.prompts.errors.front().contains(QDir::toNativeSeparators(path)));
        QCOMPARE(window.Doc().Items().Count(), 0);
        QCOMPARE(window.Doc().History().Count(), 0);
    }

    // The separator, the encoding and the header row are read again when changed.
    void theTablesFormatCanBeChanged() {
        CTestSettings settings;
        CAppSettings::Write(Settings::StartupKindIndex, 2);
        CExchangeWindow window;
        window.exchange.importFile = TestData("csv/libreoffice-comma.csv");
        QStringList before;
        QStringList after;
        window.exchange.mapping = [&](CImportMappingDialog& dialog) {
            before << Combo(dialog, "separator").currentText()
                   << Combo(dialog, "encoding").currentText()
                   << Combo(dialog, "column_Country").currentText();
            // Clears the box. Without a header row there are no names to match, so Country falls
            // back to "(not filled)" and the columns are offered by number.
            dialog.findChild<QCheckBox*>(QStringLiteral("header"))->click();
            after << Combo(dialog, "column_Country").currentText()
                  << Combo(dialog, "column_Country").itemText(1);
            // A table separated by commas is now split at semicolons, which leaves 2 columns. The
            // count is read from the mapping itself, so it shows that the text was parsed again.
            Choose(Combo(dialog, "separator"), QStringLiteral("Semicolon"));
            after << QString::number(dialog.Mapping().Table().ColumnCount());
            return int(QDialog::Rejected);
        };
        QVERIFY(window.Trigger(CommandId::Import));
        QCOMPARE(before, QStringList({QStringLiteral("Comma"), QStringLiteral("UTF-8"),
                                      QStringLiteral("Country")}));
        QCOMPARE(after, QStringList({QStringLiteral("(not filled)"), QStringLiteral("Column 1"),
                                     QStringLiteral("2")}));
        QCOMPARE(window.Doc().Items().Count(), 0);
    }

    // New from File: a collection of the file's kind, or of the kind asked for a table.
    void newFromFileMakesACollectionOfTheFilesKind() {
        CTestSettings settings;
        CExchangeWindow window;
        QList<CollectibleKind> made;
        // Stands in for making a new document in the program. It notes each kind it is called
        // with, so the test can tell whether a new collection was started at all.
        window.Commands().SetDocumentMaker([&](CollectibleKind kind) {
            made << kind;
            window.Doc().NewDocument(kind);
            return true;
        });
        // ClickNext takes a QDialog and so fits the callback for the mapping dialog, which derives
        // from it.
        window.exchange.mapping = ClickNext;
        window.exchange.preview = ClickImport;
        // This file states its own kind. The scripted kind is still empty, which would count as
        // Cancel, so the import succeeds only if the question is not asked.
        window.exchange.importFile = TestData("tellico/stamps.tc");
        window.Commands().NewFromFile();
        QCOMPARE(window.Doc().Kind(), CollectibleKind::Stamp);
        QCOMPARE(window.Doc().Items().Count(), 2);
        QCOMPARE(window.Doc().Items().At(0)->ImageCount(), 1);
        QCOMPARE(window.Doc().Items().At(0)->GetTitle(), QStringLiteral("1840 Penny Black 1"));

        window.exchange.importFile = TestData("csv/libreoffice-utf16.txt");
        // A text table does not say what it holds, so this answer decides the kind.
        window.exchange.kind = CollectibleKind::Coin;
        window.Commands().NewFromFile();
        QCOMPARE(made, QList<CollectibleKind>({CollectibleKind::Stamp, CollectibleKind::Coin}));
        // 3 and not 5: the new collection replaced the one with the two stamps.
        QCOMPARE(window.Doc().Items().Count(), 3);
        QCOMPARE(window.exchange.importCaptions,
                 QStringList({QStringLiteral("New from File"), QStringLiteral("New from File")}));

        // Cancelled when asked for the kind: the collection stays.
        window.exchange.kind.reset();
        window.Commands().NewFromFile();
        // The maker must not be called before the kind is known, otherwise the cancelled command
        // would already have replaced the collection.
        QCOMPARE(made.size(), 2);
        QCOMPARE(window.Doc().Items().Count(), 3);
    }

    // The list fills the dialog above the line of controls; the buttons keep 10 pixels
    // between them and 5 from the edges. Placement is stored on closing.
    void importDialogLayout() {
        CTestSettings settings;
        // Empty on purpose: with nothing to import the button must be disabled.
        CCollection imported;
        imported.SetKind(CollectibleKind::Coin);
        CImportDialog dialog(imported);
        QCOMPARE(dialog.size(), QSize(600, 300));
        QVERIFY(!dialog.findChild<QPushButton*>(QStringLiteral("import"))->isEnabled());
        // Smaller than the dialog allows, so both sides are raised to the minimum of 300.
        dialog.resize(100, 100);
        QCOMPARE(dialog.size(), QSize(300, 300));
        dialog.resize(640, 420);
        dialog.show();
        // Positions are compared only after the window is exposed, when the layout has been
        // applied for the new size.
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        const auto* help = dialog.findChild<QPushButton*>(QStringLiteral("help"));
        const auto* import = dialog.findChild<QPushButton*>(QStringLiteral("import"));
        const auto* cancel = dialog.findChild<QPushButton*>(QStringLiteral("cancel"));
        const int w = import->width();
        const int h = import->height();
        QCOMPARE(help->size(), import->size());
        QCOMPARE(cancel->size(), import->size());
        // With buttons 30 high the list is 370 high and ends at 375; the buttons start at 385 and
        // end at 415, which gives 10 pixels between and 5 below.
        QCOMPARE(dialog.ListCtrl().geometry(), QRect(5, 5, 630, 420 - h - 20));
        QCOMPARE(cancel->pos(), QPoint(640 - w - 5, 420 - h - 5));
        // The buttons are placed from the right edge. With a width of 80, Cancel starts at 555,
        // Import at 465 and Help at 375, each 10 pixels from its neighbour.
        QCOMPARE(import->pos(), QPoint(640 - 2 * w - 15, 420 - h - 5));
        QCOMPARE(help->pos(), QPoint(640 - 3 * w - 25, 420 - h - 5));
        const QRect box = ZeroYearBox(dialog).geometry();
        QCOMPARE(box.left(), 5);
        // QRect::right() is the last pixel inside the rectangle, so 1 is added to get the edge.
        // With the width of 80 the box ends at 372, 3 pixels before Help.
        QCOMPARE(box.right() + 1, 640 - 3 * w - 28);
        QCOMPARE(help->toolTip(), QStringLiteral("Open help window (F1)"));
        // Rejecting stores the size as well, whereas the layout of the list is written only on
        // Import.
        dialog.reject();
        QCOMPARE(CAppSettings::Read(Settings::ImportCx), 640);
        QCOMPARE(CAppSettings::Read(Settings::ImportCy), 420);
    }

private:
    // Holds the shared files and deletes them together with the test object.
    QTemporaryDir m_dir;
    QString m_coins;
    QString m_coinsXml;
};

// Creates a full QApplication, which the window and the dialogs need; the guiless variant would
// not do here.
QTEST_MAIN(ExchangeTest)
#include "ExchangeTest.moc"
