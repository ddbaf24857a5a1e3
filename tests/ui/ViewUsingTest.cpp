/*
 * Checks the way from an HTML template to an item shown in the browser window: the menu entries,
 * the filled page and its window, and what links and pictures in a page may reach. Before the
 * tests, initTestCase writes template files into a temporary folder and names that folder in an
 * environment variable, which the application windows built later depend on. Two tests open a
 * collection through SWindow, while the last one builds the browser window directly on a page of
 * its own. The web engine answers asynchronously, so waits run the event loop up to a common
 * limit.
 */
#include "UiTestSupport.h"
#include "core/AppSettings.h"
#include "exchange/ViewTemplates.h"
#include "ui/app/ColApp.h"
#include "ui/commands/CommandRegistry.h"
#include "ui/commands/MenuBuilder.h"
#include "ui/dialogs/BrowserWindow.h"
#include "ui/frame/ColMainFrame.h"
#include "ui/view/ColListCtrl.h"
#include "ui/view/ColView.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <functional>
#include <optional>

namespace {

// The wait ends as soon as its condition holds, so a generous limit costs time only when something
// fails.
constexpr int kWaitMs = 30000;

// Numbers count from 1: 1 gives the first template command itself, 2 the one after it.
CommandId TemplateCommand(int number) {
    return static_cast<CommandId>(ViewTemplates::kFirstCommand + number - 1);
}

void WriteText(const QString& path, const QByteArray& text) {
    // The file is closed when it goes out of scope, so the text is on disk once the function
    // returns.
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
}

// The entries of a menu's "View Using" sub-menu.
QList<QAction*> ViewUsingEntries(const QMenu& menu) {
    // The first match wins and a menu without the sub-menu gives an empty list. The actions still
    // belong to the menu, so the list must not outlive it.
    for (QAction* action : menu.actions())
        if (action->menu() && action->text() == QStringLiteral("View Using"))
            return action->menu()->actions();
    return {};
}

// Keeps the menu's order, so comparing two results also compares the order of the entries.
QStringList Texts(const QList<QAction*>& actions) {
    QStringList texts;
    for (const QAction* action : actions)
        texts << action->text();
    return texts;
}

// The result of a script run in the page.
QVariant RunScript(QWebEnginePage& page, const QString& script) {
    QVariant result;
    bool done = false;
    // The call returns at once and the value arrives later through the callback, which needs a
    // running event loop. The wait below provides it and keeps result and done alive meanwhile.
    page.runJavaScript(script, [&](const QVariant& value) {
        result = value;
        done = true;
    });
    if (!QTest::qWaitFor([&] { return done; }, kWaitMs))
        qWarning("script did not finish: %s", qPrintable(script));
    return result;
}

} // namespace

class ViewUsingTest : public QObject {
    Q_OBJECT
private:
    // Lives as long as the test object, so the templates exist for every test and the folder is
    // removed at the end.
    QTemporaryDir m_data;
    QString m_templates;

    // The window on three coins.
    struct SWindow {
        SWindow() {
            const QString collection = settings.FilePath(QStringLiteral("coins.col"));
            // The application is not started if the file could not be saved. Tests check opened
            // before they use the window.
            opened = SaveCoins(collection, 3) && app.Start({collection});
        }
        // Order counts: the settings file is in use before the application is built, and the
        // dialogs' functions point into lifecycle, which must outlive app.
        CTestSettings settings;
        SScriptedDialogs lifecycle;
        CColApp app{lifecycle.Dialogs()};
        bool opened = false;
    };

private slots:
    void initTestCase() {
        // Keep the user's own templates out of the tests.
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(m_data.isValid());
        m_templates = m_data.filePath(ViewTemplates::FolderName(CollectibleKind::Coin));
        QVERIFY(QDir().mkpath(m_templates));
        const QByteArray card = "<html><body><h1>[full_title]</h1><p>[country]</p></body></html>";
        // Each name tests one rule: "my_card%20big" has an underscore and an encoded space to turn
        // into blanks, "a&b" an ampersand that a menu needs doubled, and the last is named like a
        // filled page and must not be offered.
        for (const char* name : {"my_card%20big.html", "a&b.html", "card.html.temporary.html"})
            WriteText(m_templates + u'/' + QString::fromLatin1(name), card);
        // Has to be set before a test builds its application.
        qputenv("VELLUMARK_DATA_DIR", QFile::encodeName(m_data.path()));
    }

    // Both "View Using" sub-menus list the kind's templates by their menu texts, and
    // the entries work only on item lists with rows.
    void menusOfferTheTemplates() {
        SWindow window;
        QVERIFY(window.opened);
        CColMainFrame& frame = window.app.Frame();
        QMenu* collection = nullptr;
        for (QAction* popup : frame.menuBar()->actions())
            if (popup->text() == QStringLiteral("&Collection"))
                collection = popup->menu();
        QVERIFY(collection);
        const QStringList texts = Texts(ViewUsingEntries(*collection));
        // The two templates written here come first, even before "Item card", which would sort
        // between them.
        QCOMPARE(texts.mid(0, 2),
                 (QStringList{QStringLiteral("A&&b"), QStringLiteral("My card big")}));
        QVERIFY(texts.contains(QStringLiteral("Item card")));
        QVERIFY(!texts.contains(QStringLiteral("None")));
        QVERIFY(!texts.contains(QStringLiteral("Card")));

        // Builds a context menu from its layout, adapted to coins, to compare it with the menu
        // bar's entries.
        MenuLayout layout = MenuLayoutOf(MenuId::Collection);
        AdaptToKind(layout, CollectibleKind::Coin);
        QMenu context;
        frame.Menus().Fill(context, layout);
        const QList<QAction*> entries = ViewUsingEntries(context);
        QCOMPARE(Texts(entries), texts);
        // Pointers are compared: both menus hold the registry's own action, so its enabled state
        // applies to both. Entry 1 is the second template, hence number 2.
        QCOMPARE(entries[1], frame.Commands().Action(TemplateCommand(2)));

        QVERIFY(entries[1]->isEnabled());
        window.app.Doc().SetCurrentView(ViewKind::Statistics, true);
        QVERIFY(!entries[1]->isEnabled());
        // The coins have the years 1901 to 1903, so this list is empty and the entry must be off
        // although the view is an item list.
        window.app.Doc().SetCurrentView(ViewKind::WithoutYear, true);
        QVERIFY(!entries[1]->isEnabled());
        window.app.Doc().SetCurrentView(ViewKind::Collection, true);
        QVERIFY(entries[1]->isEnabled());
    }

    // The selected item shows through the template in a window placed within its
    // limits, with F1 for help; closing it stores the placement and removes the filled
    // page.
    void showsTheSelectedItem() {
        SWindow window;
        QVERIFY(window.opened);
        // The position lies beyond the limits and must be pulled back to them, while the size is
        // allowed and must be kept.
        CAppSettings::Write(Settings::BrowserPositionX, 5000);
        CAppSettings::Write(Settings::BrowserPositionY, 3000);
        CAppSettings::Write(Settings::BrowserWidth, 520);
        CAppSettings::Write(Settings::BrowserHeight, 360);
        CColMainFrame& frame = window.app.Frame();
        int helpAsked = 0;
        // Replaces the handler, so F1 is counted and no help opens.
        frame.Commands().SetHandler(CommandId::Help, [&helpAsked] { ++helpAsked; });
        frame.View().ListCtrl().SelectRow(1);
        const SRowElement selected = frame.View().SelectedElement();
        QVERIFY(selected.item);
        // The filled page is expected beside its template, under the template's full name with a
        // suffix.
        const QString page = m_templates + QStringLiteral("/my_card%20big.html.temporary.html");

        // What the window showed, looked at once it is closed.
        struct SShown {
            QString title;
            QPoint pos;
            QSize size;
            QRect view;
            QRect inside;
            QUrl url;
            QByteArray page;
        };
        // Stays empty if no browser window came up, which the check after the command reports.
        std::optional<SShown> shown;
        bool closedByEscape = false;
        // The command returns only when the window is closed, so the inspection is queued
        // beforehand and runs inside the window's own event loop.
        QTimer::singleShot(0, [&] {
            auto* browser = qobject_cast<CBrowserWindow*>(QApplication::activeModalWidget());
            if (!browser)
                return;
            const int margin = CBrowserWindow::kMargin;
            QFile filled(page);
            shown = SShown{browser->windowTitle(),
                           browser->pos(),
                           browser->size(),
                           browser->View().geometry(),
                           browser->rect().adjusted(margin, margin, -margin, -margin),
                           browser->View().page()->requestedUrl(),
                           filled.open(QIODevice::ReadOnly) ? filled.readAll() : QByteArray()};
            // Differs from both the stored position and the limits, so the values read at the end
            // can only come from closing the window.
            browser->move(40, 60);
            browser->activateWindow();
            if (QTest::qWaitForWindowActive(browser)) {
                QTest::keyClick(&browser->View(), Qt::Key_F1);
                QTest::keyClick(&browser->View(), Qt::Key_Escape);
            }
            closedByEscape = !browser->isVisible();
            // If the keys did not close the window, it is closed here, so the test fails at its
            // checks instead of hanging.
            if (!closedByEscape)
                browser->reject();
        });
        QVERIFY(frame.Commands().Trigger(TemplateCommand(2)));
        QVERIFY(shown);
        QCOMPARE(shown->title, selected.item->GetFullTitle());
        QCOMPARE(shown->pos, QPoint(CBrowserWindow::kMaxLeft, CBrowserWindow::kMaxTop));
        QCOMPARE(shown->size, QSize(520, 360));
        QCOMPARE(shown->view, shown->inside);
        QCOMPARE(shown->url, QUrl::fromLocalFile(page));
        // The template holds only a placeholder for the country, so finding the coin's country
        // shows that it was filled in.
        QVERIFY(shown->page.contains(selected.item->GetCountry().toUtf8()));
        QCOMPARE(helpAsked, 1);
        QVERIFY(closedByEscape);
        QVERIFY(!QFile::exists(page));
        QCOMPARE(CAppSettings::Read(Settings::BrowserPositionX), 40);
        QCOMPARE(CAppSettings::Read(Settings::BrowserPositionY), 60);
        QCOMPARE(CAppSettings::Read(Settings::BrowserWidth), 520);
    }

    // Links that leave the page go to the desktop, the page stays; the page reads
    // the files of its folder and no others.
    void linksLeaveThroughTheDesktop() {
        QTemporaryDir dir;
        // The page and own.png lie in "card" and other.png one level above, outside the page's
        // folder.
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("card")));
        QImage picture(4, 3, QImage::Format_RGB32);
        picture.fill(Qt::red);
        QVERIFY(picture.save(dir.filePath(QStringLiteral("card/own.png"))));
        QVERIFY(picture.save(dir.filePath(QStringLiteral("other.png"))));
        const QString page = dir.filePath(QStringLiteral("card/card.html"));
        WriteText(page, "<html><body>"
                        "<a id='out' href='https://example.org/coins'>out</a> "
                        "<a id='blank' href='https://example.org/new' target='_blank'>new</a> "
                        "<a id='anchor' href='#part'>part</a>"
                        "<img id='own' src='own.png'><img id='other' src='../other.png'>"
                        "<p id='part'>part</p></body></html>");
        QList<QUrl> opened;
        // The function given here takes the place of the desktop and collects the links handed to
        // it.
        CBrowserWindow browser(QStringLiteral("Card"), page, {},
                               [&opened](const QUrl& url) { opened << url; });
        QWebEnginePage& web = *browser.View().page();
        bool loaded = false;
        connect(&web, &QWebEnginePage::loadFinished, this, [&loaded] { loaded = true; });
        browser.show();
        QVERIFY(QTest::qWaitFor([&] { return loaded; }, kWaitMs));

        // A loaded picture reports its real width of 4 pixels.
        QCOMPARE(
            RunScript(web, QStringLiteral("document.getElementById('own').naturalWidth")).toInt(),
            4);
        // The file exists and is the same picture, so a width of 0 means that the page was not
        // allowed to read it.
        QCOMPARE(
            RunScript(web, QStringLiteral("document.getElementById('other').naturalWidth")).toInt(),
            0);

        // Clicked before the outside link, so that the comparison with a single address also shows
        // that a jump within the page is not handed to the desktop.
        RunScript(web, QStringLiteral("document.getElementById('anchor').click()"));
        RunScript(web, QStringLiteral("document.getElementById('out').click()"));
        QVERIFY(QTest::qWaitFor([&] { return !opened.isEmpty(); }, kWaitMs));
        QCOMPARE(opened, QList<QUrl>{QUrl(QStringLiteral("https://example.org/coins"))});
        // A link that asks for a new window takes another way through the web engine and must end
        // at the desktop too.
        RunScript(web, QStringLiteral("document.getElementById('blank').click()"));
        QVERIFY(QTest::qWaitFor([&] { return opened.size() == 2; }, kWaitMs));
        QCOMPARE(opened.last(), QUrl(QStringLiteral("https://example.org/new")));
        // The jump to the anchor may have added "#part" to the address, so the fragment is left
        // out of the comparison.
        QCOMPARE(browser.View().url().adjusted(QUrl::RemoveFragment), QUrl::fromLocalFile(page));
    }
};

// Written out instead of using the test macro, because the environment variable and the attribute
// must be set before the application object exists.
int main(int argc, char** argv) {
    // Chromium refuses to run as root with its sandbox, and the tests may run as root.
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--no-sandbox");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication application(argc, argv);
    ViewUsingTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "ViewUsingTest.moc"
