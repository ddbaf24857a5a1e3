#include "UiTestSupport.h"
#include "ui/app/ColApp.h"
#include "ui/app/UserMessages.h"
#include "ui/commands/CommandRegistry.h"
#include "ui/dialogs/AboutDialog.h"
#include "ui/dialogs/DatesCalculatorDialog.h"
#include "ui/dialogs/PasswordDialog.h"
#include "ui/frame/AddressOpener.h"
#include "ui/frame/ColMainFrame.h"
#include "ui/help/HelpWindow.h"
#include "ui/sheets/HyperLink.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDateEdit>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>

#include <QSpinBox>
#include <QTest>
#include <QTimer>

// Stands in for the desktop: records what would have been opened.
class CUrlRecorder : public QObject {
    Q_OBJECT
public:
    // Keeps order and duplicates, so opening the same address twice gives two entries; the tests
    // rely on that count.
    QList<QUrl> opened;

public slots:
    // Qt calls this by name through the meta-object, so it has to stay a slot taking a QUrl, and
    // its name must match the "Open" string passed to setUrlHandler. The compiler does not check
    // that match.
    void Open(const QUrl& url) { opened << url; }
};

class SmallDialogsTest : public QObject {
    Q_OBJECT
private slots:
    // Runs before each test function and again before each data row.
    void init() {
        // Handlers are registered per scheme for the whole process. Without them QDesktopServices
        // would hand the address to the real browser or mail program.
        for (const char* scheme : {"http", "https", "mailto"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &m_desktop, "Open");
        // The recorder lives as long as the test object, so entries from an earlier test would
        // otherwise spoil the counts.
        m_desktop.opened.clear();
    }
    void cleanup() {
        for (const char* scheme : {"http", "https", "mailto"})
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    }

    void copyPutsTheTargetOnTheClipboard_data() {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("copied");
        QTest::newRow("e-mail") << "mailto:someone@example.org"
                                << "someone@example.org";
        // For mail only the bare address is copied: the scheme goes, and so does everything from
        // the question mark on.
        QTest::newRow("e-mail with subject") << "mailto:club@example.org?subject=Coins"
                                             << "club@example.org";
        QTest::newRow("upper-case scheme") << "MAILTO:club@example.org"
                                           << "club@example.org";
        // A web address is copied whole, scheme included.
        QTest::newRow("web") << "https://vellumark.example.org/forum/"
                             << "https://vellumark.example.org/forum/";
    }
    void copyPutsTheTargetOnTheClipboard() {
        QFETCH(QString, target);
        QFETCH(QString, copied);
        CHyperLink link(QStringLiteral("Write to us"));
        link.SetTarget(target);
        // The tooltip shows the full target, even where the copy is shortened.
        QCOMPARE(link.toolTip(), target);
        link.CopyTarget();
        QCOMPARE(QApplication::clipboard()->text(), copied);
    }

    void targetIsTheTextUnlessSet() {
        CHyperLink link(QStringLiteral("https://vellumark.example.org/"));
        QCOMPARE(link.Target(), QStringLiteral("https://vellumark.example.org/"));
        QCOMPARE(link.toolTip(), link.Target());
        QVERIFY(link.font().underline());
        QCOMPARE(link.cursor().shape(), Qt::PointingHandCursor);
        // Qt's accessibility cache owns the returned interface, so it must not be deleted here.
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&link);
        QCOMPARE(accessible->role(), QAccessible::Link);
        QCOMPARE(accessible->text(QAccessible::Name), link.text());
        // A new font keeps the underline.
        link.setFont(QFont(QStringLiteral("Serif"), 14));
        QVERIFY(link.font().underline());
    }

    // Space opens the focused link; the open marks it visited, a click recolours it.
    void openingAndColours() {
        CHyperLink link(QStringLiteral("Forum"));
        link.SetTarget(QStringLiteral("https://vellumark.example.org/forum/"));
        link.show();
        QVERIFY(QTest::qWaitForWindowExposed(&link));
        QCOMPARE(link.TextColour(), QColor(0, 0, 255));
        link.setFocus();
        QTest::keyClick(&link, Qt::Key_Space);
        QCOMPARE(m_desktop.opened, QList<QUrl>{QUrl("https://vellumark.example.org/forum/")});
        QVERIFY(link.IsVisited());
        // Opening by key leads straight to the visited colour, with no clicked colour in between.
        QCOMPARE(link.TextColour(), QColor(128, 0, 128));
        QCOMPARE(link.palette().color(QPalette::WindowText), QColor(128, 0, 128));

        QTest::mouseClick(&link, Qt::LeftButton, {}, link.rect().center());
        QCOMPARE(m_desktop.opened.size(), 2);
        // With the default options the clicked colour wins over the visited one after a mouse
        // click.
        QCOMPARE(link.TextColour(), QColor(0, 128, 128));

        CHyperLink::SOptions options;
        // Despite its name, this option makes the link return to the visited colour, as the check
        // after the leave event shows.
        options.keepColourAfterClick = true;
        options.hoverColour = true;
        link.SetOptions(options);
        // Puts the link in a known state without hover before the colour is compared.
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(&link, &leave);
        QCOMPARE(link.TextColour(), QColor(128, 0, 128));
        // Sent straight to the widget, so the test does not depend on where the real pointer is.
        QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
        QCoreApplication::sendEvent(&link, &enter);
        QCOMPARE(link.TextColour(), QColor(255, 0, 0));
        // An invalid hover colour is the desktop's highlight.
        link.SetColours({QColor(0, 0, 255), QColor(0, 128, 128), QColor(128, 0, 128), QColor()});
        // The enter event is still in effect, so the hover entry, the fourth colour, is the one in
        // use. The first three are the plain, clicked and visited colours.
        QCOMPARE(link.TextColour(), link.palette().color(QPalette::Highlight));
        QCoreApplication::sendEvent(&link, &leave);
        QCOMPARE(link.TextColour(), QColor(128, 0, 128));
    }

    // An empty QUrl as the expected value means that the address is refused.
    void safeUrlLetsOnlyWebFtpAndMailAddressesThrough_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QUrl>("url");
        QTest::newRow("web") << "https://example.org/a" << QUrl("https://example.org/a");
        // Surrounding spaces are trimmed and a missing scheme becomes http.
        QTest::newRow("bare host") << " www.example.org " << QUrl("http://www.example.org");
        QTest::newRow("ftp") << "ftp://ftp.example.org/f" << QUrl("ftp://ftp.example.org/f");
        QTest::newRow("e-mail") << "MAILTO:club@example.org" << QUrl("MAILTO:club@example.org");
        QTest::newRow("local file") << "file:///etc/passwd" << QUrl();
        QTest::newRow("program path") << "/usr/bin/xterm" << QUrl();
        QTest::newRow("script") << "javascript:alert(1)" << QUrl();
        QTest::newRow("share") << "smb://server/share" << QUrl();
        // An allowed scheme is not enough: a web address also needs a host, and mail needs a
        // recipient.
        QTest::newRow("web without host") << "http://" << QUrl();
        QTest::newRow("e-mail without address") << "mailto:" << QUrl();
        QTest::newRow("blank") << "  " << QUrl();
    }
    void safeUrlLetsOnlyWebFtpAndMailAddressesThrough() {
        QFETCH(QString, address);
        QFETCH(QUrl, url);
        QCOMPARE(AddressOpener::SafeUrl(address), url);
    }

    // A refused address is reported and never reaches the desktop.
    void refusedAddressesAreReported() {
        // init() covers only the web and mail schemes. These two get the recorder as well, so an
        // address that slipped through would show up in the list.
        for (const char* scheme : {"file", "javascript"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &m_desktop, "Open");
        CScriptedMessages messages;
        for (const char* address : {"file:///etc/passwd", "javascript:alert(1)"})
            QVERIFY(!OpenUrlEx(nullptr, QString::fromLatin1(address)));
        const QStringList shown = messages.Texts();
        // Removed before the checks below, because a failing check leaves the function at once and
        // cleanup() does not cover these schemes.
        for (const char* scheme : {"file", "javascript"})
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
        QCOMPARE(shown.size(), 2);
        QVERIFY(shown[0].contains(QStringLiteral("file:///etc/passwd")));
        QVERIFY(shown[1].contains(QStringLiteral(
            "Only web (http, https), ftp and e-mail (mailto) addresses are opened.")));
        QVERIFY(m_desktop.opened.isEmpty());
        QVERIFY(!OpenUrlEx(nullptr, QStringLiteral(" "))); // nothing to open, nothing said
        QCOMPARE(messages.shown.size(), 2);
    }

    // The press opens the link and the release that follows must not open it again, so the count
    // stays at 1. No target is set, so the text serves as the address.
    void openOnButtonDown() {
        CHyperLink link(QStringLiteral("mailto:club@example.org"));
        CHyperLink::SOptions options;
        options.openOnButtonDown = true;
        link.SetOptions(options);
        QTest::mousePress(&link, Qt::LeftButton, {}, link.rect().center());
        QCOMPARE(m_desktop.opened.size(), 1);
        QTest::mouseRelease(&link, Qt::LeftButton, {}, link.rect().center());
        QCOMPARE(m_desktop.opened.size(), 1);
    }

    void aboutBoxLinksToTheSettingsAddresses() {
        CTestSettings settings;
        CAppSettings::Write(Settings::WebSiteUrl, QStringLiteral("https://coins.example.net/"));
        CAppSettings::Write(Settings::ForumUrl, QStringLiteral("https://coins.example.net/talk/"));
        CAboutDialog about;
        QVERIFY(about.WebSiteLink() && about.ForumLink());
        QCOMPARE(about.WebSiteLink()->Target(), QStringLiteral("https://coins.example.net/"));
        QCOMPARE(about.ForumLink()->Target(), QStringLiteral("https://coins.example.net/talk/"));
        QVERIFY(!about.findChild<QLabel*>(QStringLiteral("helpLink")));
        auto* version = about.findChild<QLabel*>(QStringLiteral("aboutVersion"));
        QVERIFY(version);
        QVERIFY(version->text().contains(QStringLiteral(VELLUMARK_VERSION)));
        auto* picture = about.findChild<QLabel*>(QStringLiteral("aboutPicture"));
        QVERIFY(picture && !picture->pixmap().isNull());
        // The labels name the links for a screen reader.
        for (CHyperLink* link : {about.WebSiteLink(), about.ForumLink()}) {
            bool labelled = false;
            for (QLabel* label : about.findChildren<QLabel*>())
                labelled = labelled || label->buddy() == link;
            QVERIFY(labelled);
        }
    }

    // Until the project has addresses no dialog shows a made-up one: About links to
    // the local help, the Help menu's pages open it, and Check for New Version tells
    // the version without starting a browser.
    void withoutAddressesTheLocalHelpStandsIn() {
        CTestSettings settings;
        CAboutDialog about;
        QVERIFY(!about.WebSiteLink() && !about.ForumLink());
        auto* help = about.findChild<QLabel*>(QStringLiteral("helpLink"));
        QVERIFY(help);
        for (const QLabel* label : about.findChildren<QLabel*>())
            QVERIFY2(!label->text().contains(QStringLiteral("example.org")),
                     qPrintable(label->text()));

        SScriptedDialogs dialogs;
        CColApp app(dialogs.Dialogs());
        QVERIFY(app.Start({}));
        CScriptedMessages messages;
        QVERIFY(app.Frame().Commands().Trigger(CommandId::CheckVersion));
        QCOMPARE(messages.shown.size(), 1);
        QCOMPARE(messages.shown.front().buttons, UserMessages::Buttons::Ok);
        QVERIFY(messages.shown.front().text.contains(QStringLiteral(VELLUMARK_VERSION)));
        QVERIFY(m_desktop.opened.isEmpty());
        QVERIFY(app.Frame().Commands().Trigger(CommandId::WebSite));
        QTRY_VERIFY(app.Frame().findChild<CHelpWindow*>());
        QVERIFY(m_desktop.opened.isEmpty());
    }

    // With an address, Check for New Version asks before the browser starts.
    void checkForNewVersionAsksFirst() {
        CTestSettings settings;
        CAppSettings::Write(Settings::NewVersionUrl, QStringLiteral("https://coins.example.net/v"));
        SScriptedDialogs dialogs;
        CColApp app(dialogs.Dialogs());
        QVERIFY(app.Start({}));
        CScriptedMessages messages;
        messages.answers = {UserMessages::Answer::No, UserMessages::Answer::Yes};
        QVERIFY(app.Frame().Commands().Trigger(CommandId::CheckVersion));
        QCOMPARE(messages.shown.size(), 1);
        QCOMPARE(messages.shown.front().buttons, UserMessages::Buttons::YesNo);
        QVERIFY(m_desktop.opened.isEmpty());
        QVERIFY(app.Frame().Commands().Trigger(CommandId::CheckVersion));
        QCOMPARE(m_desktop.opened,
                 QList<QUrl>{QUrl(QStringLiteral("https://coins.example.net/v"))});
    }

    // A new password is typed twice: OK waits until both agree, and a difference is
    // said. Opening asks for it once.
    void aNewPasswordIsTypedTwice() {
        CPasswordDialog set(CPasswordDialog::Purpose::Set, QStringLiteral("Coins"),
                            QStringLiteral("Ann"));
        auto* first = set.findChild<QLineEdit*>(QStringLiteral("password"));
        auto* repeat = set.findChild<QLineEdit*>(QStringLiteral("passwordRepeat"));
        QVERIFY(first && repeat);
        QPushButton* ok = set.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
        auto* mismatch = set.findChild<QLabel*>(QStringLiteral("passwordMismatch"));
        QVERIFY(!ok->isEnabled());
        QTest::keyClicks(first, QStringLiteral("s3cret"));
        QTest::keyClicks(repeat, QStringLiteral("s3cert"));
        QVERIFY(!ok->isEnabled());
        QVERIFY(mismatch->isVisibleTo(&set));
        repeat->clear();
        QTest::keyClicks(repeat, QStringLiteral("s3cret"));
        QVERIFY(ok->isEnabled());
        QVERIFY(!mismatch->isVisibleTo(&set));
        QCOMPARE(set.Password(), QStringLiteral("s3cret"));

        CPasswordDialog open(CPasswordDialog::Purpose::Open, QStringLiteral("Coins"),
                             QStringLiteral("Ann"));
        QVERIFY(!open.findChild<QLineEdit*>(QStringLiteral("passwordRepeat")));
        QVERIFY(open.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->isEnabled());
    }

    // The count is signed, "to" minus "from". The unit is singular for 1 and -1 and plural for 0.
    void daysBetweenTwoDates_data() {
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        QTest::addColumn<QString>("days");
        QTest::newRow("over a leap day") << QDate(2024, 2, 28) << QDate(2024, 3, 1) << "2 days";
        QTest::newRow("common year") << QDate(2023, 2, 28) << QDate(2023, 3, 1) << "1 day";
        QTest::newRow("2000 is a leap year")
            << QDate(2000, 1, 1) << QDate(2001, 1, 1) << "366 days";
        // A century year is a leap year only when 400 divides it.
        QTest::newRow("1900 is not") << QDate(1900, 1, 1) << QDate(1901, 1, 1) << "365 days";
        QTest::newRow("backwards") << QDate(2024, 3, 1) << QDate(2024, 2, 28) << "-2 days";
        QTest::newRow("one day back") << QDate(2023, 3, 1) << QDate(2023, 2, 28) << "-1 day";
        QTest::newRow("same day") << QDate(1815, 6, 18) << QDate(1815, 6, 18) << "0 days";
        // 500 years of 365 days make 182500. Of the 125 years divisible by 4, the centuries 1500,
        // 1700, 1800 and 1900 drop out, leaving 121 leap days and 182621 in total. QDate applies
        // the Gregorian rules to early dates too, so no days are skipped in 1582.
        QTest::newRow("old coin") << QDate(1500, 1, 1) << QDate(2000, 1, 1) << "182621 days";
    }
    void daysBetweenTwoDates() {
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        QFETCH(QString, days);
        CDatesCalculatorDialog dialog;
        // No button is pressed: changing either date has to update the label by itself.
        dialog.findChild<QDateEdit*>(QStringLiteral("fromDate"))->setDate(from);
        dialog.findChild<QDateEdit*>(QStringLiteral("toDate"))->setDate(to);
        QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("daysBetween"))->text(), days);
    }

    void dateMovedByDays_data() {
        QTest::addColumn<QDate>("start");
        QTest::addColumn<int>("offset");
        QTest::addColumn<QDate>("result");
        QTest::newRow("onto a leap day") << QDate(2024, 2, 28) << 1 << QDate(2024, 2, 29);
        QTest::newRow("common year") << QDate(2023, 2, 28) << 1 << QDate(2023, 3, 1);
        QTest::newRow("back onto a leap day") << QDate(2024, 3, 1) << -1 << QDate(2024, 2, 29);
        QTest::newRow("back in 1900") << QDate(1900, 3, 1) << -1 << QDate(1900, 2, 28);
        QTest::newRow("a year ahead") << QDate(2000, 1, 1) << 366 << QDate(2001, 1, 1);
    }
    void dateMovedByDays() {
        QFETCH(QDate, start);
        QFETCH(int, offset);
        QFETCH(QDate, result);
        CDatesCalculatorDialog dialog;
        dialog.findChild<QDateEdit*>(QStringLiteral("startDate"))->setDate(start);
        // A spin box clamps values to its range, so the range must hold every offset in the table,
        // from -1 to 366.
        dialog.findChild<QSpinBox*>(QStringLiteral("dayOffset"))->setValue(offset);
        // The expected text is built with the default locale's long format, so the test passes in
        // any language as long as the dialog formats the same way.
        QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("shiftedDate"))->text(),
                 QLocale().toString(result, QLocale::LongFormat));
    }

    void dateMovedOutOfTheCalendarSaysSo() {
        CDatesCalculatorDialog dialog;
        // 100 days after 1 December 9999 is 10 March 10000, past the last year the calculator
        // shows.
        dialog.findChild<QDateEdit*>(QStringLiteral("startDate"))->setDate(QDate(9999, 12, 1));
        dialog.findChild<QSpinBox*>(QStringLiteral("dayOffset"))->setValue(100);
        QVERIFY(dialog.findChild<QLabel*>(QStringLiteral("shiftedDate"))
                    ->text()
                    .startsWith(QStringLiteral("Outside")));
    }

    // A second call brings the open calculator to the front instead of a new one.
    void oneCalculatorPerWindow() {
        QWidget window;
        CDatesCalculatorDialog::ShowFor(&window);
        CDatesCalculatorDialog::ShowFor(&window);
        // Dialogs are counted among the window's children, so ShowFor must give the dialog this
        // window as its parent.
        QCOMPARE(window.findChildren<CDatesCalculatorDialog*>().size(), 1);
        QVERIFY(window.findChild<CDatesCalculatorDialog*>()->isVisible());
    }

private:
    CUrlRecorder m_desktop;
};

// Provides the QApplication that widgets need. The moc include after it is required because the
// Q_OBJECT classes are declared in a source file.
QTEST_MAIN(SmallDialogsTest)
#include "SmallDialogsTest.moc"
