/*
 * Checks the help pages on disk against the program's topics, links and command table, then drives
 * the help window itself. The page tests read the .htm files as plain text through Read and pick
 * out link targets with Links, so they need no window. The window tests look up the CHelpWindow
 * among the children of the widget that asked for help and compare the file name in its browser
 * with the expected topic. The tests share no state, so their order does not matter.
 */
#include "UiTestSupport.h"
#include "browse/DataFolders.h"
#include "ui/app/ColApp.h"
#include "ui/commands/CommandRegistry.h"
#include "ui/commands/CommandTable.h"
#include "ui/dialogs/NewCollectionDialog.h"
#include "ui/dialogs/settings/SettingsPageTable.h"
#include "ui/frame/ColMainFrame.h"
#include "ui/frame/HelpTopics.h"
#include "ui/help/HelpWindow.h"
#include "ui/help/HotKeysPage.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTest>
#include <QTextBrowser>

namespace {

using namespace Qt::Literals::StringLiterals;

QString HelpFolder() {
    return FindDataFile(u"help"_s);
}

// A file that cannot be opened reads as an empty string, just like an empty file, so the failure
// appears in the caller's check of the text.
QString Read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QStringList Pages() {
    return QDir(HelpFolder()).entryList({u"*.htm"_s}, QDir::Files, QDir::Name);
}

// The targets of a page's links and of its stylesheet.
QStringList Links(const QString& page) {
    // Matches only lower-case attributes in double quotes; group 1 is the text between the quotes,
    // with any #anchor still on it.
    static const QRegularExpression link(u"(?:href|src)=\"([^\"]*)\""_s);
    QStringList links;
    for (const QRegularExpressionMatch& match : link.globalMatch(page))
        links << match.captured(1);
    return links;
}

// Taking the local path drops a fragment from the address, so a page opened at an anchor still
// compares equal to its plain topic name.
QString ShownTopic(CHelpWindow& window) {
    return QFileInfo(window.Browser().source().toLocalFile()).fileName();
}

} // namespace

class HelpTest : public QObject {
    Q_OBJECT
private slots:
    void everyTopicHasItsPage() {
        const QStringList topics = AllHelpTopics();
        for (const QString& topic : topics)
            QVERIFY2(QFileInfo::exists(HelpFolder() + u'/' + topic), qPrintable(topic));
        // Reachable from the contents page as well.
        const QStringList contents = Links(Read(HelpFolder() + u'/' + HelpTopic::kContents));
        // The loop above starts from the topics; this one starts from the files, so a page that
        // the contents forgot is caught too. The name must match a whole link, so a link with an
        // anchor does not count.
        for (const QString& page : Pages())
            QVERIFY2(page == HelpTopic::kContents || contents.contains(page), qPrintable(page));
    }

    // Each page shares the stylesheet, and every link reaches an existing page and,
    // where it names one, an existing place on it.
    void linksResolve() {
        for (const QString& page : Pages()) {
            const QString text = Read(HelpFolder() + u'/' + page);
            const QStringList links = Links(text);
            QVERIFY2(links.contains(u"help.css"_s), qPrintable(page));
            for (const QString& link : links) {
                if (link.startsWith(u"https://"_s))
                    continue;
                // "a.htm#b" splits into file "a.htm" and anchor "b", while "#b" leaves the file
                // empty, which means a place on the page itself.
                const QString file = link.section(u'#', 0, 0);
                const QString anchor = link.section(u'#', 1);
                const QString target = file.isEmpty() ? page : file;
                const QString where = page + u" -> "_s + link;
                QVERIFY2(QFileInfo::exists(HelpFolder() + u'/' + target), qPrintable(where));
                // The place is found by searching the target's text for id="anchor", so an anchor
                // set by another attribute fails here.
                if (!anchor.isEmpty())
                    QVERIFY2(
                        Read(HelpFolder() + u'/' + target).contains(u"id=\""_s + anchor + u'"'),
                        qPrintable(where));
            }
        }
    }

    // The committed page lists the keys the command table holds now; after a change
    // of keys, `cmake --build build --target hot-keys-page` rewrites it.
    void hotKeysPageFollowsTheCommandTable() {
        const QString page = Read(HelpFolder() + u'/' + HelpTopic::kHotKeys);
        const std::optional<QString> current = WithCurrentHotKeys(page);
        QVERIFY2(current, "the page lacks the markers of its key table");
        QVERIFY2(*current == page, "the key table is out of date: build the hot-keys-page target");
        // Several keys of one command are separated by "; " and must each have their own kbd
        // element; a command without keys adds nothing to check.
        const QString table = HotKeysTable();
        for (const SCommand& command : CommandTable())
            for (const QString& key :
                 QString::fromLatin1(command.keys).split(u"; "_s, Qt::SkipEmptyParts))
                QVERIFY2(table.contains(u"<kbd>"_s + key + u"</kbd>"_s), command.keys);
        QVERIFY(table.contains(u"<td>New Stamp</td><td>Add a new stamp</td>"_s));
        QVERIFY(!WithCurrentHotKeys(u"<html>no markers</html>"_s));
    }

    // The Help menu's commands open their pages in the help window.
    void helpCommandsShowTheirTopics() {
        CTestSettings settings;
        SScriptedDialogs dialogs;
        CColApp app(dialogs.Dialogs());
        QVERIFY(app.Start({}));
        for (const SHelpCommand& command : HelpCommands()) {
            QVERIFY(FindCommand(command.id));
            QVERIFY(app.Frame().Commands().Trigger(command.id));
            auto* window = app.Frame().findChild<CHelpWindow*>();
            QVERIFY(window);
            QVERIFY(window->isVisible());
            QCOMPARE(ShownTopic(*window), command.topic);
        }
        // One window after the whole loop shows that later commands do not pile up further windows
        // under the frame.
        QCOMPARE(app.Frame().findChildren<CHelpWindow*>().size(), 1);
    }

    // Links followed from the keyboard, then back, forward and the contents button.
    void windowGoesBackForwardAndToContents() {
        QWidget owner;
        OpenHelpTopic(&owner, HelpTopic::kFind);
        auto* window = owner.findChild<CHelpWindow*>();
        QVERIFY(window);
        QCOMPARE(window->windowTitle(), u"Searching a collection - Vellumark Help"_s);
        auto* back = window->findChild<QAction*>(u"helpBack"_s);
        auto* forward = window->findChild<QAction*>(u"helpForward"_s);
        auto* contents = window->findChild<QAction*>(u"helpContents"_s);
        QVERIFY(!back->isEnabled());
        // The first link of a page leads to the contents.
        QTest::keyClick(&window->Browser(), Qt::Key_Tab);
        QTest::keyClick(&window->Browser(), Qt::Key_Return);
        QCOMPARE(ShownTopic(*window), HelpTopic::kContents);
        QVERIFY(window->Browser().toPlainText().contains(u"File Association"_s));
        back->trigger();
        QCOMPARE(ShownTopic(*window), HelpTopic::kFind);
        QVERIFY(forward->isEnabled());
        forward->trigger();
        QCOMPARE(ShownTopic(*window), HelpTopic::kContents);
        // Leaves the contents page first; otherwise the contents button would be tested on the
        // page it leads to and could pass by doing nothing.
        back->trigger();
        contents->trigger();
        QCOMPARE(ShownTopic(*window), HelpTopic::kContents);
        QCOMPARE(window->windowTitle(), u"Contents - Vellumark Help"_s);
    }

    // F1 in the dialogs of starting up opens the program's help over them.
    void f1InTheNewCollectionDialog() {
        CNewCollectionDialog dialog({});
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        // The key goes to the native window, not to a chosen widget, so Qt delivers it as it would
        // a real key press. The handle exists only once the dialog has been shown.
        QTest::keyClick(dialog.windowHandle(), Qt::Key_F1);
        auto* window = dialog.findChild<CHelpWindow*>();
        QVERIFY(window);
        QVERIFY(window->isVisible());
        QCOMPARE(ShownTopic(*window), HelpTopic::kMain);
    }

    // A modal dialog blocks other windows, so its help window belongs to it.
    void helpUnderModalDialogBelongsToIt() {
        QWidget frame;
        QDialog dialog(&frame);
        dialog.setModal(true);
        dialog.show();
        QTRY_COMPARE(QApplication::activeModalWidget(), &dialog);
        OpenHelpTopic(&dialog, u"settings_sounds.htm"_s);
        auto* window = dialog.findChild<CHelpWindow*>();
        QVERIFY(window);
        QCOMPARE(ShownTopic(*window), u"settings_sounds.htm"_s);
        // The dialog is itself a child of the frame, so a recursive search would find the dialog's
        // help window and fail; only direct children count.
        QVERIFY(!frame.findChild<CHelpWindow*>(QString(), Qt::FindDirectChildrenOnly));
    }
};

QTEST_MAIN(HelpTest)
#include "HelpTest.moc"
