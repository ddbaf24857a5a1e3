#include "Fakes.h"
#include "UiTestSupport.h"
#include "core/ColDoc.h"
#include "core/DisplayFormats.h"
#include "core/Password.h"
#include "ui/app/ColApp.h"
#include "ui/commands/CommandRegistry.h"
#include "ui/dialogs/OptionPageCustom.h"
#include "ui/dialogs/OptionPageSummary.h"
#include "ui/dialogs/OptionsCommands.h"
#include "ui/dialogs/PropertySheetOptionDlg.h"
#include "ui/frame/ColMainFrame.h"
#include "ui/view/ColTreeCtrl.h"
#include "ui/view/ColView.h"

#include <QAccessible>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

#include <algorithm>
#include <deque>

namespace {

using Purpose = CPasswordDialog::Purpose;

// Returns a reference, so a missing child has to abort through qFatal; a null pointer could not be
// passed on. The search is recursive and so also finds controls on tab pages that are not in
// front.
template <class T> T& Child(QWidget& parent, const char* name) {
    T* child = parent.findChild<T*>(QString::fromLatin1(name));
    if (!child)
        qFatal("no child %s", name);
    return *child;
}

// The options command of a running window, with the sheet driven by each test and
// the password dialogs answered from a script.
class COptionsHarness {
public:
    // Member order matters here: m_lifecycle is built before m_app, whose constructor takes its
    // dialogs. The prompts are declared before the application too, so they outlive the document
    // that holds their address.
    COptionsHarness() : m_app(m_lifecycle.Dialogs()) {
        if (!m_app.Start({}))
            qFatal("the window did not start");
        m_app.Doc().SetPrompts(&prompts);
        // Emplaced only after Start() has succeeded, which is why the member is an optional.
        // Destroying it comes before destroying the application it refers to.
        m_commands.emplace(m_app.Doc(), m_app.Frame(), Dialogs());
    }

    CColDoc& Doc() { return m_app.Doc(); }
    CColApp& App() { return m_app; }

    // Runs the command; the function works on the sheet, which then ends with OK or Cancel.
    void Run(std::function<void(CPropertySheetOptionDlg&)> drive, bool ok) {
        // The sheet ends with the chosen answer even when a check inside drive fails, since a
        // failed QVERIFY or QCOMPARE only returns from that lambda.
        m_drive = [drive = std::move(drive), ok](CPropertySheetOptionDlg& sheet) {
            drive(sheet);
            return ok;
        };
        // The drive function runs inside this call. Tests may therefore capture locals by
        // reference and look at the document as soon as Run() returns.
        QVERIFY(m_app.Frame().Commands().Trigger(CommandId::CollectionOptions));
    }

    CRecordingPrompts prompts;
    // One entry for each password dialog, taken from the front across all clicks of a test. An
    // entry of nullopt, or a queue that has run out, cancels the dialog.
    std::deque<std::optional<QString>> answers;
    QList<Purpose> asked;

private:
    // The callbacks capture this and look up m_drive and answers when they are called. One
    // registered command can thus serve every Run(), each with its own function.
    SOptionsDialogs Dialogs() {
        return {[this](CPropertySheetOptionDlg& sheet) { return m_drive(sheet); },
                [this](QWidget*, Purpose purpose, const QString&, const QString&) {
                    asked << purpose;
                    // Running out of answers counts as Cancel. With only "guess" scripted for a
                    // removal, the first dialog is refused and the next one is cancelled here.
                    if (answers.empty())
                        return std::optional<QString>();
                    const std::optional<QString> answer = answers.front();
                    answers.pop_front();
                    return answer;
                }};
    }

    CTestSettings m_settings;
    SScriptedDialogs m_lifecycle;
    CColApp m_app;
    std::optional<COptionsCommands> m_commands;
    std::function<bool(CPropertySheetOptionDlg&)> m_drive;
};

// Answers the open-password question from a script and counts the questions.
class CPasswordPrompts : public CRecordingPrompts {
public:
    std::deque<std::optional<QString>> entries;
    int passwordAsked = 0;

    // A nullopt at the front is not removed, so each later question is cancelled as well until the
    // test assigns new entries. The question is counted before the answer is known, which means
    // cancelled ones count too.
    bool AskPassword(const QString&, const QString&, QString& entered) override {
        ++passwordAsked;
        if (entries.empty() || !entries.front())
            return false;
        entered = *entries.front();
        entries.pop_front();
        return true;
    }
};

// Holds the five name sets by value, so a snapshot taken before the sheet runs does not follow
// later changes to the collection.
struct SNamesSnapshot {
    CCustomFieldNames items, countries, currencies, quality, contacts;

    // The values fill the members by position. All five have the same type, so a swapped order
    // would still compile; keep it equal to the declaration above.
    static SNamesSnapshot Of(const CCollection& c) {
        return {c.Items().Names(), c.Countries().Names(), c.Currencies().Names(),
                c.QualityLevels().Names(), c.Contacts().Names()};
    }
    bool operator==(const SNamesSnapshot&) const = default;
};

void ClickButton(QWidget& sheet, const char* name) {
    auto& button = Child<QPushButton>(sheet, name);
    // Checked first because a click on a disabled button does nothing, and the failure would only
    // show up later as a missing effect. A failure here leaves this helper, not the calling test.
    QVERIFY(button.isEnabled());
    QTest::mouseClick(&button, Qt::LeftButton);
}

// Ctrl+A selects the old text so that the first typed character replaces it. An empty text types
// nothing and would leave the old content in place, merely selected.
void TypeInto(QWidget& field, const QString& text) {
    QTest::keyClick(&field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(&field, text);
}

// Waits for the command-line generator to finish and returns the path only for exit code 0. A
// program that cannot start or that crashes gives a negative code, so those cases also end in the
// empty string callers test for.
QString NewCollectionFile(const QString& path, int items, int imagesPerItem) {
    const int exit = QProcess::execute(QStringLiteral(VELLUMARK_CLI),
                                       {QStringLiteral("generate"), path, QStringLiteral("--kind"),
                                        QStringLiteral("coin"), QStringLiteral("--items"),
                                        QString::number(items), QStringLiteral("--images-per-item"),
                                        QString::number(imagesPerItem)});
    return exit == 0 ? path : QString();
}

} // namespace

class OptionsSheetTest : public QObject {
    Q_OBJECT
private slots:
    // A size exactly on a limit keeps the smaller unit: 1024 is still shown in bytes and 1048576
    // as 1024.00 KB. One byte more moves on, so 1025 / 1024 = 1.0009 appears as 1.00 KB.
    void fileSizeTexts_data() {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<QString>("text");
        QTest::newRow("never saved") << qint64(0) << "0  Bytes";
        QTest::newRow("exactly one kilobyte") << qint64(1024) << "1024  Bytes";
        QTest::newRow("just above a kilobyte") << qint64(1025) << "1.00  KB   (1025 bytes)";
        QTest::newRow("kilobytes") << qint64(1536) << "1.50  KB   (1536 bytes)";
        QTest::newRow("exactly one megabyte") << qint64(1048576) << "1024.00  KB   (1048576 bytes)";
        QTest::newRow("megabytes") << qint64(3145728) << "3.00  MB   (3145728 bytes)";
        // 5368709120 / 1048576 = 5120, shown in MB as there is no larger unit in these rows. Cut
        // to 32 bits the size would be 1073741824 and read 1024.00 MB.
        QTest::newRow("beyond 32 bits") << qint64(5368709120) << "5120.00  MB   (5368709120 bytes)";
    }
    void fileSizeTexts() {
        QFETCH(qint64, size);
        QFETCH(QString, text);
        QCOMPARE(FileSizeText(size), text);
    }

    // The Summary page describes the file as last saved and the collection's counts.
    void summaryShowsTheSavedFile() {
        COptionsHarness harness;
        QTemporaryDir dir;
        const QString path = NewCollectionFile(dir.filePath(QStringLiteral("coins.col")), 3, 2);
        QVERIFY(!path.isEmpty());
        QVERIFY(harness.App().OpenFile(path));
        // Changed in memory only. The summary must take the title from the document but the size
        // and dates from the file on disk, so the two sources can be told apart below.
        harness.Doc().Options().title = QStringLiteral("Not saved yet");

        const QFileInfo file(path);
        const SDocSummary summary = SDocSummary::Of(harness.Doc());
        // The expected directory ends with a separator and uses the platform's own slashes.
        QCOMPARE(summary.directory, QDir::toNativeSeparators(file.absolutePath() + u'/'));
        QCOMPARE(summary.fileName, QStringLiteral("coins.col"));
        QCOMPARE(summary.fileSize, FileSizeText(file.size()));
        // Some file systems record no creation time. birthTime() is then invalid and the page is
        // expected to leave the field empty.
        QCOMPARE(summary.created, file.birthTime().isValid()
                                      ? DisplayFormats::Date(file.birthTime().toSecsSinceEpoch())
                                      : QString());
        QCOMPARE(summary.lastChanged, DisplayFormats::Date(file.lastModified().toSecsSinceEpoch()));
        QCOMPARE(summary.title, QStringLiteral("Not saved yet"));
        QCOMPARE(summary.itemCount, QStringLiteral("3"));
        // 3 items with 2 images each make 6.
        QCOMPARE(summary.imageCount, QStringLiteral("6"));

        harness.Run(
            [&](CPropertySheetOptionDlg& sheet) {
                QCOMPARE(Child<QLineEdit>(sheet, "fileSize").text(), summary.fileSize);
                QCOMPARE(Child<QLineEdit>(sheet, "imageCount").text(), QStringLiteral("6"));
                QVERIFY(Child<QLineEdit>(sheet, "fileName").isReadOnly());
            },
            false);
    }

    // Without a file the size is given as zero, while the name, directory and both dates stay
    // empty instead of showing a placeholder date.
    void summaryOfANeverSavedDocument() {
        COptionsHarness harness;
        const SDocSummary summary = SDocSummary::Of(harness.Doc());
        QCOMPARE(summary.fileSize, QStringLiteral("0  Bytes"));
        QVERIFY(summary.directory.isEmpty());
        QVERIFY(summary.fileName.isEmpty());
        QVERIFY(summary.created.isEmpty());
        QVERIFY(summary.lastChanged.isEmpty());
        QCOMPARE(summary.itemCount, QStringLiteral("0"));
    }

    // Set, change (remove with the old one, then set) and remove, each followed by a
    // save and a reopen that asks for the password the document now has.
    void passwordFlows_data() {
        QTest::addColumn<QString>("initial");
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<int>("wrongPasswordMessages");
        QTest::addColumn<QString>("final");
        QTest::newRow("set") << "" << QStringList{"setPassword"} << QStringList{"s3cret"} << 0
                             << "s3cret";
        QTest::newRow("empty entry sets nothing")
            << "" << QStringList{"setPassword"} << QStringList{""} << 0 << "";
        QTest::newRow("set cancelled")
            << "" << QStringList{"setPassword"} << QStringList{} << 0 << "";
        QTest::newRow("removed") << "old" << QStringList{"removePassword"} << QStringList{"old"}
                                 << 0 << "";
        QTest::newRow("wrong old one refused, then removed")
            << "old" << QStringList{"removePassword"} << QStringList{"guess", "old"} << 1 << "";
        QTest::newRow("wrong old one, then cancelled")
            << "old" << QStringList{"removePassword"} << QStringList{"guess"} << 1 << "old";
        QTest::newRow("changed") << "old" << QStringList{"removePassword", "setPassword"}
                                 << QStringList{"guess", "old", "new"} << 1 << "new";
    }
    void passwordFlows() {
        QFETCH(QString, initial);
        QFETCH(QStringList, clicks);
        QFETCH(QStringList, entries);
        QFETCH(int, wrongPasswordMessages);
        QFETCH(QString, final);

        COptionsHarness harness;
        harness.Doc().SetPassword(initial);
        for (const QString& entry : entries)
            harness.answers.push_back(entry);
        harness.Run(
            [&](CPropertySheetOptionDlg& sheet) {
                sheet.Tabs().setCurrentIndex(
                    static_cast<int>(CPropertySheetOptionDlg::Page::General));
                for (const QString& click : clicks)
                    ClickButton(sheet, click.toLatin1().constData());
                // Once set or removed the keys go back to the fields, and Enter never
                // presses these buttons.
                for (const char* button : {"setPassword", "removePassword"}) {
                    QVERIFY(initial == final ||
                            sheet.focusWidget() != &Child<QPushButton>(sheet, button));
                    QVERIFY(!Child<QPushButton>(sheet, button).autoDefault());
                }
                const bool protectedNow = !final.isEmpty();
                QCOMPARE(Child<QPushButton>(sheet, "setPassword").isEnabled(), !protectedNow);
                QCOMPARE(Child<QPushButton>(sheet, "removePassword").isEnabled(), protectedNow);
                // Nothing reaches the document before OK.
                QCOMPARE(harness.Doc().Options().password.isEmpty(), initial.isEmpty());
            },
            true);
        QCOMPARE(harness.prompts.errors.count(), wrongPasswordMessages);
        for (const QString& error : harness.prompts.errors)
            QCOMPARE(error, QStringLiteral("Wrong Password!"));
        QVERIFY(harness.answers.empty());
        QCOMPARE(harness.Doc().IsModified(), initial != final);
        if (!final.isEmpty()) {
            QVERIFY(harness.Doc().Options().password.startsWith(QStringLiteral("$argon2id$")));
            QVERIFY(Password::Verify(harness.Doc().Options().password, final));
        }
        if (!initial.isEmpty() && initial != final)
            QVERIFY(!Password::Verify(harness.Doc().Options().password, initial));

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("protected.col"));
        QVERIFY(harness.Doc().SaveToFile(path));

        CPasswordPrompts prompts;
        CColDoc reopened;
        reopened.SetPrompts(&prompts);
        if (final.isEmpty()) {
            QVERIFY(reopened.OpenDocument(path));
            QCOMPARE(prompts.passwordAsked, 0);
            return;
        }
        prompts.entries = {std::nullopt};
        QVERIFY(!reopened.OpenDocument(path));
        prompts.entries = {QStringLiteral("not it"), final};
        QVERIFY(reopened.OpenDocument(path));
        QCOMPARE(prompts.passwordAsked, 3);
        QCOMPARE(prompts.errors, QStringList{QStringLiteral("Wrong Password!")});
    }

    // The password dialogs show the page's title and owner as they are being edited.
    void passwordDialogShowsTheEditedTitle() {
        COptionsHarness harness;
        QString shownTitle;
        // Starts as a value the sheet should not pass here, so the comparison with Set also proves
        // that the callback was called.
        Purpose purpose = Purpose::Open;
        CPropertySheetOptionDlg sheet(
            harness.Doc(), [&](QWidget*, Purpose p, const QString& title, const QString&) {
                purpose = p;
                shownTitle = title;
                return std::optional<QString>();
            });
        // The title is typed but never confirmed with OK, so the document still has its old one
        // when the dialog asks for it.
        TypeInto(Child<QLineEdit>(sheet, "title"), QStringLiteral("Roman Silver"));
        ClickButton(sheet, "setPassword");
        QCOMPARE(purpose, Purpose::Set);
        QCOMPARE(shownTitle, QStringLiteral("Roman Silver"));
    }

    // Labels edited through "Edit" and the keyboard, checks toggled; OK stores them
    // and the saved file keeps them.
    void customFieldNamesEditedAndStored() {
        COptionsHarness harness;
        // A file keeps the contacts' names only with its contact list.
        harness.Doc().Contacts().Append(harness.Doc().Contacts().CreateElement());
        // Brings the countries into the list, because the renamed field is a country field and the
        // list's header is checked after OK.
        harness.Doc().SetCurrentView(ViewKind::Countries, true);
        const CListModel& list = harness.App().Frame().View().List();
        harness.Run(
            [](CPropertySheetOptionDlg& sheet) {
                sheet.Tabs().setCurrentIndex(
                    static_cast<int>(CPropertySheetOptionDlg::Page::Custom));
                sheet.show();
                QTreeWidget& tree = sheet.Custom().Tree();
                auto& edit = Child<QPushButton>(sheet, "editLabel");
                // The top-level nodes stand in a fixed order that the indexes below depend on: 0
                // items, 1 countries, 2 currencies, 3 quality levels, 4 contacts. Only the first
                // starts expanded.
                QCOMPARE(tree.topLevelItemCount(), 5);
                QCOMPARE(tree.topLevelItem(0)->text(0), QStringLiteral("Banknote"));
                QVERIFY(tree.topLevelItem(0)->isExpanded());
                QVERIFY(!tree.topLevelItem(1)->isExpanded());
                QCOMPARE(tree.topLevelItem(3)->text(0), QStringLiteral("Quality level"));

                // A top-level node is a page, whose label cannot be edited. Selecting a field
                // below it is what enables the Edit button.
                tree.setCurrentItem(tree.topLevelItem(1));
                QVERIFY(!edit.isEnabled());
                tree.topLevelItem(1)->setExpanded(true);
                // The child's position is the index of the custom field, so child 1 is read back
                // later as GetCustomField(1) of the countries.
                QTreeWidgetItem* countryField = tree.topLevelItem(1)->child(1);
                tree.setCurrentItem(countryField);
                QVERIFY(edit.isEnabled());
                QTest::mouseClick(&edit, Qt::LeftButton);
                // The line edit exists only while a label is being edited, so it can be looked up
                // only after the click on Edit.
                auto* editor = tree.findChild<QLineEdit*>();
                if (!editor)
                    qFatal("no label editor");
                TypeInto(*editor, QStringLiteral("Capital"));
                QTest::keyClick(editor, Qt::Key_Return);
                // Qt's item delegate commits the text through a queued call after Return. The
                // label changes once events are processed, hence the retrying comparison.
                QTRY_COMPARE(countryField->text(0), QStringLiteral("Capital"));

                // These three edits go straight to the items: the contacts' page is switched off,
                // item field 2 is switched off, and currency field 4 gets an empty label.
                tree.topLevelItem(4)->setCheckState(0, Qt::Unchecked);
                tree.topLevelItem(0)->child(2)->setCheckState(0, Qt::Unchecked);
                tree.topLevelItem(2)->child(4)->setText(0, QString());
            },
            true);
        CColDoc& doc = harness.Doc();
        QVERIFY(doc.IsModified());
        QCOMPARE(doc.Countries().Names().GetCustomField(1), QStringLiteral("Capital"));
        // The list's header shows the new name at once.
        QVERIFY(list.ColumnTitles().contains(QStringLiteral("Capital")));
        QVERIFY(!doc.Contacts().Names().GetPageFlag());
        QVERIFY(!doc.Items().Names().GetFieldFlag(2));
        // The neighbouring field keeps its flag, which shows that unchecking field 2 did not touch
        // the others.
        QVERIFY(doc.Items().Names().GetFieldFlag(1));
        // An emptied label is stored as empty and is not replaced by a default name.
        QVERIFY(doc.Currencies().Names().GetCustomField(4).isEmpty());

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("names.col"));
        QVERIFY(doc.SaveToFile(path));
        CColDoc reopened;
        QVERIFY(reopened.LoadFromFile(path));
        // Compares all five name sets, so a set that was lost or mixed up in the file is found
        // even if the sheet did not change it.
        QVERIFY(SNamesSnapshot::Of(reopened) == SNamesSnapshot::Of(doc));
    }

    // OK without a change leaves the document unmodified and the views untouched.
    void unchangedOkLeavesTheDocumentUnmodified() {
        COptionsHarness harness;
        CColDoc& doc = harness.Doc();
        const SNamesSnapshot names = SNamesSnapshot::Of(doc);
        CRecordingObserver observer;
        doc.AddObserver(&observer);
        harness.Run([](CPropertySheetOptionDlg&) {}, true);
        // The observer is declared after the harness and is destroyed before it. It must be
        // removed while it still exists, or the document would keep a dangling pointer.
        doc.RemoveObserver(&observer);
        QVERIFY(!doc.IsModified());
        // An empty list of hints means that the OK sent no update to the views at all, not even a
        // harmless one.
        QVERIFY(observer.hints.empty());
        QVERIFY(SNamesSnapshot::Of(doc) == names);
    }

    // Cancel writes nothing, whatever was changed on the pages.
    void cancelChangesNothing() {
        COptionsHarness harness;
        CColDoc& doc = harness.Doc();
        // A copy, not a reference. Options() gives access to the live options, and a reference
        // would compare the document with itself afterwards.
        const DocOptions before = doc.Options();
        const SNamesSnapshot names = SNamesSnapshot::Of(doc);
        // The password dialog is answered, so the sheet really holds a new password when it is
        // cancelled. Without an answer IsProtected() would be false for the wrong reason.
        harness.answers = {QStringLiteral("secret")};
        harness.Run(
            [](CPropertySheetOptionDlg& sheet) {
                TypeInto(Child<QLineEdit>(sheet, "title"), QStringLiteral("Other"));
                TypeInto(Child<QLineEdit>(sheet, "owner"), QStringLiteral("Someone"));
                QTest::keyClicks(&Child<QPlainTextEdit>(sheet, "comments"), QStringLiteral("x"));
                ClickButton(sheet, "setPassword");
                QTreeWidget& tree = sheet.Custom().Tree();
                tree.topLevelItem(0)->setCheckState(0, Qt::Unchecked);
                tree.topLevelItem(0)->child(0)->setText(0, QStringLiteral("Renamed"));
            },
            false);
        QVERIFY(!doc.IsModified());
        QCOMPARE(doc.Options().title, before.title);
        QCOMPARE(doc.Options().owner, before.owner);
        QCOMPARE(doc.Options().comments, before.comments);
        QVERIFY(!doc.IsProtected());
        QVERIFY(SNamesSnapshot::Of(doc) == names);
    }

    // A new title renames the tree's root; other strings only mark the document.
    void okWritesTheStringsAndRefreshesOnANewTitle_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("renamed");
        QTest::newRow("title") << "title"
                               << "Roman Silver" << true;
        QTest::newRow("owner") << "owner"
                               << "A. Collector" << false;
        QTest::newRow("comments") << "comments"
                                  << "Bought in 1998" << false;
    }
    void okWritesTheStringsAndRefreshesOnANewTitle() {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(bool, renamed);
        COptionsHarness harness;
        CColDoc& doc = harness.Doc();
        // Copied before the sheet runs; the rows that change another string expect the tree's root
        // to still show it.
        const QString oldTitle = doc.Options().title;
        CRecordingObserver observer;
        doc.AddObserver(&observer);
        harness.Run(
            [&](CPropertySheetOptionDlg& sheet) {
                // Looked up as a plain QWidget because the row decides the type: title and owner
                // are line edits, comments is a multi-line editor.
                QWidget* editor = sheet.findChild<QWidget*>(field);
                if (!editor)
                    qFatal("no field");
                if (auto* comments = qobject_cast<QPlainTextEdit*>(editor))
                    comments->setPlainText(text);
                else
                    TypeInto(*editor, text);
            },
            true);
        doc.RemoveObserver(&observer);
        QVERIFY(doc.IsModified());
        const DocOptions& options = doc.Options();
        QCOMPARE(field == u"title"   ? options.title
                 : field == u"owner" ? options.owner
                                     : options.comments,
                 text);
        // For a new title exactly one hint is expected, so refreshing twice would fail as well.
        const bool titleHint = std::ranges::count(observer.hints, UpdateHint::TitleChanged) == 1;
        QCOMPARE(titleHint, renamed);
        QCOMPARE(harness.App().Frame().View().Tree().topLevelItem(0)->text(0),
                 renamed ? text : oldTitle);
    }

    // The sheet opens where it was last closed and remembers where it closes.
    void positionKeptInTheSettings() {
        CTestSettings settings;
        CColDoc doc;
        {
            // With nothing stored the sheet opens at its default position of 200, 200. The block
            // destroys the sheet before the settings are used again.
            CPropertySheetOptionDlg sheet(doc, StandardPasswordAsker());
            QCOMPARE(sheet.pos(), QPoint(200, 200));
        }
        // Written only after the first sheet is gone, so that nothing it stores on closing can
        // overwrite these values.
        CAppSettings::WriteInt(QStringLiteral("DlgOptions"), QStringLiteral("x"), 321);
        CAppSettings::WriteInt(QStringLiteral("DlgOptions"), QStringLiteral("y"), 123);
        {
            CPropertySheetOptionDlg sheet(doc, StandardPasswordAsker());
            QCOMPARE(sheet.pos(), QPoint(321, 123));
            sheet.move(40, 50);
        }
        // Read after the block has destroyed the sheet. The fallback of 0 differs from both
        // expected numbers, so a value that was never written cannot pass.
        QCOMPARE(CAppSettings::ReadInt(QStringLiteral("DlgOptions"), QStringLiteral("x"), 0), 40);
        QCOMPARE(CAppSettings::ReadInt(QStringLiteral("DlgOptions"), QStringLiteral("y"), 0), 50);
    }

    // Alt with a tab's letter chooses the tab, even where the page shown has a
    // button with the same letter.
    void altLetterChoosesTheTab() {
        CTestSettings settings;
        CColDoc doc;
        int asked = 0;
        CPropertySheetOptionDlg sheet(doc, [&](QWidget*, Purpose, const QString&, const QString&) {
            ++asked;
            return std::optional<QString>();
        });
        sheet.show();
        // Keyboard shortcuts work only in the active window, so the keys must wait until the
        // window system has activated the sheet.
        QVERIFY(QTest::qWaitForWindowActive(&sheet));
        QTabWidget& tabs = sheet.Tabs();
        // General comes first and again last, so it is also reached from another page and not only
        // when it is already showing.
        for (const auto& [key, page] :
             {std::pair{Qt::Key_G, CPropertySheetOptionDlg::Page::General},
              std::pair{Qt::Key_S, CPropertySheetOptionDlg::Page::Summary},
              std::pair{Qt::Key_C, CPropertySheetOptionDlg::Page::Custom},
              std::pair{Qt::Key_G, CPropertySheetOptionDlg::Page::General}}) {
            // Changing the tab can move the focus, so the receiver is looked up again for each
            // key. The sheet itself takes the key when nothing has the focus.
            QWidget* focus = QApplication::focusWidget();
            QTest::keyClick(focus ? focus : &sheet, key, Qt::AltModifier);
            QCOMPARE(tabs.currentIndex(), static_cast<int>(page));
        }
        // On the General page Alt+S is still the Summary tab, not "&Set pasword".
        Child<QLineEdit>(sheet, "title").setFocus();
        QTest::keyClick(&Child<QLineEdit>(sheet, "title"), Qt::Key_S, Qt::AltModifier);
        QCOMPARE(tabs.currentIndex(), static_cast<int>(CPropertySheetOptionDlg::Page::Summary));
        // Counts calls of the password callback over the whole test; a single one would mean that
        // Alt+S pressed the button.
        QCOMPARE(asked, 0);
    }

    // Screen readers reach every field by its label, and the tree by its name.
    void everyControlHasAnAccessibleName() {
        CTestSettings settings;
        CColDoc doc;
        CPropertySheetOptionDlg sheet(doc, StandardPasswordAsker());
        sheet.show();
        // Collected from the whole sheet, including the pages that are not in front. Only edits,
        // buttons and trees are checked; frames, labels and other helpers are skipped.
        const auto widgets = sheet.findChildren<QWidget*>();
        int named = 0;
        for (QWidget* widget : widgets) {
            if (!qobject_cast<QLineEdit*>(widget) && !qobject_cast<QPlainTextEdit*>(widget) &&
                !qobject_cast<QPushButton*>(widget) && !qobject_cast<QTreeWidget*>(widget))
                continue;
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
            QVERIFY2(accessible && !accessible->text(QAccessible::Name).isEmpty(),
                     qPrintable(widget->objectName()));
            ++named;
        }
        // Guards against a loop that matched no control and would therefore pass without having
        // checked anything.
        QVERIFY(named > 0);
        QCOMPARE(QAccessible::queryAccessibleInterface(&Child<QLineEdit>(sheet, "owner"))
                     ->text(QAccessible::Name),
                 QStringLiteral("Owner:"));
        // The file asks for its password on opening, but its contents are not encrypted, and the
        // page has to tell the user so.
        QVERIFY(Child<QLabel>(sheet, "passwordNotice").text().contains(u"does not encrypt"));
    }
};

// Supplies main() with a QApplication, which widgets need. The moc output is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(OptionsSheetTest)
#include "OptionsSheetTest.moc"
