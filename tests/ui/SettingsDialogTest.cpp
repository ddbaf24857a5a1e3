#include "ui/dialogs/settings/SettingsDialog.h"
#include "UiTestSupport.h"
#include "browse/BrowseDatabases.h"
#include "browse/ContinentsDb.h"
#include "browse/ListModel.h"
#include "core/ColDoc.h"
#include "ui/app/ColApp.h"
#include "ui/app/SettingsNotifier.h"
#include "ui/app/UserMessages.h"
#include "ui/commands/CommandRegistry.h"
#include "ui/dialogs/DialogBanner.h"
#include "ui/dialogs/settings/ColourSwatch.h"
#include "ui/dialogs/settings/HistogramPreview.h"
#include "ui/dialogs/settings/HistogramSettingsPage.h"
#include "ui/dialogs/settings/SettingsPage.h"
#include "ui/dialogs/settings/SettingsPageTable.h"
#include "ui/dialogs/settings/WholeNumberField.h"
#include "ui/frame/ColMainFrame.h"
#include "ui/view/ColListCtrl.h"
#include "ui/view/ColView.h"
#include "ui/view/StoredColour.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

#include <functional>
#include <memory>

namespace {

// Answers the next modal window of type W that opens, from inside its own event loop.
template <class W> class CModalAnswer {
public:
    // Has to be created before the code that opens the window, because that code returns only
    // after the window closes. The timer keeps firing in the window's own event loop and delivers
    // the answer there. Modal windows of another type are left alone, so an answer for the
    // settings dialog can itself set up one for a colour dialog.
    explicit CModalAnswer(std::function<void(W&)> answer) : m_answer(std::move(answer)) {
        QObject::connect(&m_poll, &QTimer::timeout, [this] {
            if (auto* window = qobject_cast<W*>(QApplication::activeModalWidget())) {
                // Stopped before the answer runs, so that a window is answered once even if the
                // answer opens further windows with event loops of their own.
                m_poll.stop();
                // Lets the caller tell an answered window from one that never opened.
                m_answered = true;
                m_answer(*window);
            }
        });
        // Polls every 10 ms, since there is no call at the moment a modal window becomes active.
        m_poll.start(10);
    }
    bool Answered() const { return m_answered; }

private:
    std::function<void(W&)> m_answer;
    // The callback captures this, and the connection ends together with the timer. A QTimer cannot
    // be copied, so neither can the object, and the captured pointer stays right.
    QTimer m_poll;
    bool m_answered = false;
};

// Picks a colour through the real colour dialog behind the button. The click returns only when
// that dialog has closed, so the new colour is in place afterwards. A failed check leaves just
// this helper: the test is marked as failed, but the caller goes on.
void ChooseColour(QPushButton& button, const QColor& colour) {
    CModalAnswer<QColorDialog> answer([colour](QColorDialog& dialog) {
        dialog.setCurrentColor(colour);
        dialog.accept();
    });
    QTest::mouseClick(&button, Qt::LeftButton);
    QVERIFY(answer.Answered());
}

// Chooses a combo box entry by typing its first letters, as a user does.
void TypeChoice(QComboBox& combo, const QString& start) {
    // The combo box collects quickly typed letters into one search text, so "Historic" reaches
    // "Historic_Names". The check that follows catches letters that lead to no entry or to a wrong
    // one.
    QTest::keyClicks(&combo, start);
    QVERIFY2(combo.currentText().startsWith(start), qPrintable(combo.currentText()));
}

// Selects and deletes the old content before typing, so the new text replaces it. An empty text
// leaves the field empty. Only key events are used, so it serves line edits and number fields
// alike.
void Retype(QWidget& field, const QString& text) {
    QTest::keyClick(&field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&field, Qt::Key_Delete);
    QTest::keyClicks(&field, text);
}

QDialogButtonBox& Buttons(CSettingsDialog& dialog) {
    return *dialog.findChild<QDialogButtonBox*>();
}

void ClickButton(CSettingsDialog& dialog, QDialogButtonBox::StandardButton button) {
    QTest::mouseClick(Buttons(dialog).button(button), Qt::LeftButton);
}

// Takes the dialog as const but returns a control that can be changed. A setting's control is
// named after its key, such as "Sounds/DocLoad", and a button beside it adds a suffix, as in
// "Sounds/DocLoad/play". A wrong name or type aborts the run, so the reference is valid.
template <class W> W& Control(const QWidget& dialog, const QString& name) {
    W* control = dialog.findChild<W*>(name);
    if (!control)
        qFatal("no control %s", qPrintable(name));
    return *control;
}

// The place of a page in the page table, by its help topic's name.
int PageIndex(const char* topic) {
    // A topic is given without its extension: "settings_misc" matches the entry whose help topic
    // is "settings_misc.htm".
    const auto table = SettingsPageTable();
    for (size_t i = 0; i < table.size(); ++i)
        if (QLatin1String(table[i].helpTopic) == QLatin1String(topic) + QStringLiteral(".htm"))
            return static_cast<int>(i);
    // qFatal does not return, so no index has to be made up for an unknown topic.
    qFatal("no settings page %s", topic);
}

// Looked up by topic, so the tests keep working when pages change places. The lookups run while
// the program's globals are initialised, before main, so the page table must be usable without an
// application object, and an unknown topic stops the run before the first test.
const int kMiscPage = PageIndex("settings_misc");
const int kListViewPage = PageIndex("settings_list");
const int kHistogramPage = PageIndex("settings_histogram");
const int kDatabasePage = PageIndex("settings_database");
const int kSoundsPage = PageIndex("settings_sounds");
const int kAssociationPage = PageIndex("settings_assoc");

// The page that holds a control.
int PageOf(const CSettingsDialog& dialog, const QWidget& control) {
    // isAncestorOf looks through all levels of nesting, so a control inside a group box on the
    // page is found too. The dialog's page numbers are the positions in the page table.
    for (int i = 0; i < static_cast<int>(SettingsPageTable().size()); ++i)
        if (dialog.Page(i).isAncestorOf(&control))
            return i;
    qFatal("%s is on no page", qPrintable(control.objectName()));
}

QString BannerText(const CSettingsDialog& dialog) {
    return dialog.findChild<CDialogBanner*>()->Text();
}

// Every key of the store's file, after the store wrote it.
QStringList StoredKeys(const CTestSettings& settings) {
    const QString path = settings.FilePath(QStringLiteral("settings.ini"));
    CAppSettings::UseIniFile(path);
    QStringList keys = QSettings(path, QSettings::IniFormat).allKeys();
    // Written by the fixture, as by a program started before.
    keys.removeAll(QStringLiteral("Settings/FirstStartDone"));
    return keys;
}

// A data folder with a second flag and continent database.
class CDataFolder {
public:
    CDataFolder() {
        // The folders come first, because opening a file for writing does not create its
        // directory.
        QDir(m_dir.path()).mkpath(QStringLiteral("Flags"));
        QDir(m_dir.path()).mkpath(QStringLiteral("Continents"));
        Write(QStringLiteral("Flags/Modern.ini"), "[Description]\nCount=0\n");
        // Puts Germany in Asia on purpose: a lookup that gives "Asia" can only have read this
        // file.
        Write(QStringLiteral("Continents/Historic_Names.dat"), "AS x x 0 germany\n");
        // Set once the files are in place. The object has to exist before the code that looks for
        // databases, such as the dialog, is run.
        qputenv("VELLUMARK_DATA_DIR", m_dir.path().toUtf8());
    }
    // Runs before m_dir deletes the folder, so the variable never names a folder that is already
    // gone, and later tests do not see it.
    ~CDataFolder() { qunsetenv("VELLUMARK_DATA_DIR"); }

private:
    void Write(const QString& name, const QByteArray& bytes) {
        // The file is closed, and its content written out, when it goes out of scope at the end of
        // this function.
        QFile file(m_dir.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // Deletes the folder with its files on destruction.
    QTemporaryDir m_dir;
};

// Replaces the dialog's connections to sound, help and file association. The functions from
// Ports() point back to this object, so it has to outlive the dialog; the tests that use it
// declare it first.
struct SRecordedPorts {
    QStringList played;
    QStringList helpTopics;
    // One outcome succeeds and the other fails, so that a single test sees both kinds of message.
    SAssociationOutcome createOutcome{true, QStringLiteral("Associated.")};
    SAssociationOutcome removeOutcome{false, QStringLiteral("Nothing to remove.")};

    SSettingsPorts Ports() {
        SSettingsPorts ports;
        // A fixed list makes the choices independent of the sounds installed on the machine. The
        // three names start with different letters, so one typed letter is enough to tell them
        // apart.
        ports.soundNames = [] {
            return QStringList{QStringLiteral("Bell"), QStringLiteral("Chime"),
                               QStringLiteral("Doc loaded")};
        };
        ports.playSound = [this](const QString& name) { played << name; };
        // The outcome is read when the port is called, so a test may still change it after the
        // dialog has been built.
        ports.createAssociation = [this] { return createOutcome; };
        ports.removeAssociation = [this] { return removeOutcome; };
        ports.openHelp = [this](QWidget*, const QString& topic) { helpTopics << topic; };
        return ports;
    }
};

// Choose types the first letters of an entry; Arrow presses the down arrow as often as given.
enum class Input { Toggle, Type, Choose, Arrow, Colour };

// One control of the dialog, what the user does with it and what OK stores.
struct SControlCase {
    // Serves twice: as the object name that finds the control and as the key under which the value
    // is stored.
    const char* control;
    Input input;
    // Its meaning depends on the input: the full text for Type, the first letters for Choose, a
    // number of key presses for Arrow and "#rrggbb" for Colour. Toggle ignores it.
    QString entered;
    // The type matters as well as the value, since StoredValue reads a number or a text according
    // to it.
    QVariant stored;
};

// In an order in which every control can still be used: lists and colours before
// the check boxes that disable them.
const QList<SControlCase>& ControlCases() {
    // A Toggle row expects the opposite of the default, so 0 means that the box starts checked.
    // Colours are stored with blue in the high byte: "#102030" is red 10, green 20, blue 30 and
    // becomes 0x302010. The "(" rows choose the entry that starts with a bracket, which is stored
    // as an empty text. "Modern" and "Historic" exist only with a CDataFolder. Sounds/Use comes
    // last because clearing it disables the sound lists, and UseListBkColor follows ListBkColor
    // because it disables that colour's button.
    static const QList<SControlCase> cases{
        {"Settings/MaximizeAtStartUp", Input::Toggle, {}, 1},
        {"Settings/SavePos", Input::Toggle, {}, 0},
        {"Settings/SaveSize", Input::Toggle, {}, 0},
        {"Settings/PriceSign", Input::Type, "EUR", "EUR"},
        {"Settings/EmptyPrice", Input::Type, "gift", "gift"},
        {"Settings/DateFormat", Input::Type, "%d.%m.%Y", "%d.%m.%Y"},
        {"Settings/EmptyYear", Input::Type, "?", "?"},
        {"Settings/SNDASUID", Input::Arrow, "3", 3},
        {"Settings/SNDASU", Input::Toggle, {}, 0},
        {"Settings/NewLoadCountries", Input::Toggle, {}, 0},
        {"Settings/NewLoadCurrencies", Input::Toggle, {}, 0},
        {"Settings/NewLoadQuality", Input::Toggle, {}, 0},
        {"Settings/OpenAddCountries", Input::Toggle, {}, 1},
        {"Settings/OpenAddCurrencies", Input::Toggle, {}, 1},
        {"Settings/OpenUpdateCountries", Input::Toggle, {}, 0},
        {"Settings/OpenUpdateCurrencies", Input::Toggle, {}, 0},
        {"Settings/OpenAppendContactList", Input::Toggle, {}, 0},
        {"Settings/AutoCalcIndexID", Input::Toggle, {}, 0},
        {"Settings/AutoFillCountry", Input::Toggle, {}, 1},
        {"Settings/AutoFillCurrency", Input::Toggle, {}, 1},
        {"Settings/MakeBoldUsedCountry", Input::Toggle, {}, 0},
        {"Settings/MakeBoldUsedCurrency", Input::Toggle, {}, 0},
        {"CollectibleTitle/Banknote", Input::Type, "[nominal] note", "[nominal] note"},
        {"CollectibleTitle/Book", Input::Type, "[title] by [author]", "[title] by [author]"},
        {"CollectibleTitle/Coin", Input::Type, "[nominal] [currency]", "[nominal] [currency]"},
        {"CollectibleTitle/Poster", Input::Type, "[title]", "[title]"},
        {"CollectibleTitle/Stamp", Input::Type, "[country] [year]", "[country] [year]"},
        {"ItemImages/Country", Input::Toggle, {}, 1},
        {"ItemImages/Currency", Input::Toggle, {}, 1},
        {"ItemImages/Quality", Input::Toggle, {}, 1},
        {"ItemImages/Contact", Input::Toggle, {}, 0},
        {"Settings/ListBkColor", Input::Colour, "#102030", 0x302010},
        {"Settings/ListItemBkColor1", Input::Colour, "#405060", 0x605040},
        {"Settings/ListItemBkColor2", Input::Colour, "#708090", 0x908070},
        {"Settings/UseListBkColor", Input::Toggle, {}, 0},
        {"Settings/UseListRowColors", Input::Toggle, {}, 0},
        {"Settings/OpenSaveViewFile", Input::Toggle, {}, 0},
        {"Settings/SaveViewFileFormat", Input::Type, "View %Y", "View %Y"},
        {"Settings/SaveIncomeImageFileFormat", Input::Type, "Income %Y", "Income %Y"},
        {"Settings/SaveStatisticsByCenturyFileFormat", Input::Type, "Century %Y", "Century %Y"},
        {"Histogram/DepthCX", Input::Type, "4", 4},
        {"Histogram/DepthCY", Input::Type, "16", 16},
        {"Histogram/LineSpacing", Input::Type, "0", 0},
        {"Histogram/ShowGradient", Input::Toggle, {}, 0},
        {"Database/Flags", Input::Choose, "Modern", "Modern"},
        {"Database/Continents", Input::Choose, "Historic", "Historic_Names"},
        {"Sounds/DocLoad", Input::Choose, "Bell", "Bell"},
        {"Sounds/DocSave", Input::Choose, "Chime", "Chime"},
        {"Sounds/ChangeView", Input::Choose, "(", ""},
        {"Sounds/SaveView", Input::Choose, "Doc", "Doc loaded"},
        {"Sounds/Export", Input::Choose, "Bell", "Bell"},
        {"Sounds/ItemOpen", Input::Choose, "Chime", "Chime"},
        {"Sounds/ItemClose", Input::Choose, "Doc", "Doc loaded"},
        {"Sounds/Exit", Input::Choose, "(", ""},
        {"Sounds/Use", Input::Toggle, {}, 0},
    };
    return cases;
}

void Drive(CSettingsDialog& dialog, const SControlCase& control) {
    // Found as a plain QWidget, since the type of control differs from case to case.
    QWidget& widget = Control<QWidget>(dialog, QLatin1String(control.control));
    // The page is opened first, so that the control is in view when it receives its keys.
    dialog.ShowPage(PageOf(dialog, widget));
    switch (control.input) {
    case Input::Toggle:
        // The space key flips the box whatever its state, so the expected value depends on where
        // it started.
        QTest::keyClick(&widget, Qt::Key_Space);
        break;
    case Input::Type:
        Retype(widget, control.entered);
        break;
    case Input::Choose:
        // The cast is not checked at run time, so Choose may be used in the table only for combo
        // boxes.
        TypeChoice(static_cast<QComboBox&>(widget), control.entered);
        break;
    case Input::Arrow:
        // "3" gives three presses, which move a list from its first entry at index 0 to index 3.
        for (int i = 0; i < control.entered.toInt(); ++i)
            QTest::keyClick(&widget, Qt::Key_Down);
        break;
    case Input::Colour:
        // The setting's own name belongs to the swatch that shows the colour; the button that
        // opens the colour dialog carries the "/choose" suffix.
        ChooseColour(Control<QPushButton>(dialog, QLatin1String(control.control) +
                                                      QStringLiteral("/choose")),
                     QColor(control.entered));
        break;
    }
}

QVariant StoredValue(const QString& key, const QVariant& like) {
    // Splits at the first slash: "Settings/PriceSign" gives section "Settings" and name
    // "PriceSign".
    const QString section = key.section(u'/', 0, 0);
    const QString name = key.section(u'/', 1);
    // An invalid result means that the key was never written. Without this check a missing key
    // would look like a stored 0 or empty text.
    if (!CAppSettings::HasValue(section, name))
        return {};
    // Only the type of like is used, never its value.
    if (like.typeId() == QMetaType::Int)
        return CAppSettings::ReadInt(section, name, 0);
    return CAppSettings::ReadString(section, name, {});
}

} // namespace

// Qt Test runs the slots in the order of their declaration, and the page remembered by OK carries
// over to later dialogs. A new test that presses OK therefore belongs below the first one.
class SettingsDialogTest : public QObject {
    Q_OBJECT
private slots:
    // Runs first: before any OK of this run the dialog opens on the first page.
    void firstOpeningShowsTheFirstPage() {
        CTestSettings settings;
        SRecordedPorts ports;
        CSettingsDialog dialog(ports.Ports());
        QCOMPARE(dialog.CurrentPageIndex(), kMiscPage);
        QCOMPARE(BannerText(dialog), QStringLiteral("Miscellaneous Settings"));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Vellumark Settings"));
        // With nothing stored, the dialog opens at this default position.
        QCOMPARE(dialog.pos(), QPoint(200, 200));
    }

    // Every control edits its stored value; OK writes them all and then tells the
    // window which values changed.
    void okWritesEveryPage() {
        CTestSettings settings;
        CDataFolder data;
        SRecordedPorts ports;
        CSettingsDialog dialog(ports.Ports());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QStringList announced;
        QVariant listColourWhenAnnounced;
        // The notifier is shared and lives longer than this test, while the callback refers to
        // local variables. The connection is kept so that it can be cut before they go away.
        QMetaObject::Connection connection =
            connect(&CSettingsNotifier::Instance(), &CSettingsNotifier::Changed,
                    [&](const QString& section, const QString& name) {
                        announced << section + u'/' + name;
                        // Reads the store from inside the announcement. Listeners do the same, so
                        // the new value must already be written when they are told about it.
                        if (CSettingsNotifier::IsKey(Settings::ListBkColor, section, name))
                            listColourWhenAnnounced = CAppSettings::Read(Settings::ListBkColor);
                    });

        for (const SControlCase& control : ControlCases()) {
            Drive(dialog, control);
            // After each input the key must still be missing from the store, which proves that
            // editing alone writes nothing.
            QVERIFY2(!StoredValue(QLatin1String(control.control), control.stored).isValid(),
                     control.control);
        }
        ClickButton(dialog, QDialogButtonBox::Ok);
        // Cut before the checks, because a failing check leaves the function at once and would
        // leave the callback connected.
        disconnect(connection);

        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        for (const SControlCase& control : ControlCases())
            QVERIFY2(StoredValue(QLatin1String(control.control), control.stored) == control.stored,
                     control.control);
        // Had the announcement come before the write, this would hold the default colour instead
        // of the chosen one.
        QCOMPARE(listColourWhenAnnounced, QVariant(0x302010));
        QVERIFY(announced.contains(QStringLiteral("Sounds/Use")));
        // A value the user left as it was is not announced.
        QVERIFY(!announced.contains(QStringLiteral("CollectibleTitle/Disc")));
    }

    void cancelWritesOnlyThePosition() {
        CTestSettings settings;
        CDataFolder data;
        // Values other than the default of 200, 200, so that a position read from the store can be
        // told from the default.
        CAppSettings::Write(Settings::SettingsDialogX, 310);
        CAppSettings::Write(Settings::SettingsDialogY, 140);
        // Declared outside the block because it is compared after the dialog has been destroyed.
        QPoint shownAt;
        {
            SRecordedPorts ports;
            CSettingsDialog dialog(ports.Ports());
            QCOMPARE(dialog.pos(), QPoint(310, 140));
            dialog.show();
            QVERIFY(QTest::qWaitForWindowExposed(&dialog));
            // Changes each control in the table, so that Cancel has something to discard on many
            // pages.
            for (const SControlCase& control : ControlCases())
                Drive(dialog, control);
            dialog.move(260, 180);
            // The dialog's own area is stored, not its frame.
            shownAt = dialog.geometry().topLeft();
            ClickButton(dialog, QDialogButtonBox::Cancel);
            QCOMPARE(dialog.result(), int(QDialog::Rejected));
        }
        // Two keys and no more: none of the edits above reached the store. The two written at the
        // start are the same keys, now with new values.
        QCOMPARE(StoredKeys(settings), (QStringList{"DlgSettings/x", "DlgSettings/y"}));
        QCOMPARE(CAppSettings::Read(Settings::SettingsDialogX), shownAt.x());
        QCOMPARE(CAppSettings::Read(Settings::SettingsDialogY), shownAt.y());
    }

    void rememberedPage() {
        CTestSettings settings;
        SRecordedPorts ports;
        {
            CSettingsDialog dialog(ports.Ports());
            dialog.show();
            // OK is pressed with this page open, and that makes it the page for the next opening.
            dialog.ShowPage(kHistogramPage);
            ClickButton(dialog, QDialogButtonBox::Ok);
        }
        {
            CSettingsDialog dialog(ports.Ports());
            dialog.show();
            QCOMPARE(dialog.CurrentPageIndex(), kHistogramPage);
            QCOMPARE(BannerText(dialog), QStringLiteral("Visual Histogram Settings"));
            // isVisibleTo tells whether the page would be visible if the dialog were, so the
            // answer does not depend on when the window appears on screen.
            QCOMPARE(dialog.Page(kHistogramPage).isVisibleTo(&dialog), true);
            QCOMPARE(dialog.Page(kMiscPage).isVisibleTo(&dialog), false);
            // Leaves by Cancel from another page, which must not replace the remembered one: the
            // third dialog opens on the histogram page again.
            dialog.ShowPage(kSoundsPage);
            ClickButton(dialog, QDialogButtonBox::Cancel);
        }
        CSettingsDialog dialog(ports.Ports());
        QCOMPARE(dialog.CurrentPageIndex(), kHistogramPage);
    }

    void swatchEnabling_data() {
        QTest::addColumn<bool>("useList");
        QTest::addColumn<bool>("useRows");
        QTest::newRow("both") << true << true;
        QTest::newRow("list only") << true << false;
        QTest::newRow("rows only") << false << true;
        QTest::newRow("neither") << false << false;
    }
    void swatchEnabling() {
        QFETCH(bool, useList);
        QFETCH(bool, useRows);
        CTestSettings settings;
        CAppSettings::Write(Settings::UseListBkColor, useList ? 1 : 0);
        // Stored the wrong way round on purpose, because the box is toggled below: for useRows =
        // true a 0 is stored and the space key turns it into a checked box. This also tests that
        // the swatches follow a click, not only the stored value.
        CAppSettings::Write(Settings::UseListRowColors, useRows ? 0 : 1);
        SRecordedPorts ports;
        CSettingsDialog dialog(ports.Ports());
        dialog.ShowPage(kListViewPage);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // The rows' box is clicked; the list's box was read from the store.
        QTest::keyClick(&Control<QCheckBox>(dialog, QStringLiteral("Settings/UseListRowColors")),
                        Qt::Key_Space);

        // Pairs a colour's key with the state its swatch and label should have.
        struct SRow {
            const char* key;
            bool enabled;
        };
        for (const SRow& row :
             {SRow{"Settings/ListBkColor", useList}, SRow{"Settings/ListItemBkColor1", useRows},
              SRow{"Settings/ListItemBkColor2", useRows}}) {
            const QString key = QLatin1String(row.key);
            auto& swatch = Control<CColourSwatch>(dialog, key);
            auto& choose = Control<QPushButton>(dialog, key + QStringLiteral("/choose"));
            QCOMPARE(swatch.isEnabled(), row.enabled);
            const auto labels = dialog.findChildren<QLabel*>();
            // The label is found through its buddy, the button it belongs to, so it needs no
            // object name of its own.
            const auto label = std::find_if(labels.begin(), labels.end(),
                                            [&](QLabel* l) { return l->buddy() == &choose; });
            QVERIFY(label != labels.end());
            QCOMPARE((*label)->isEnabled(), row.enabled);
            // Only the list's button follows its box; the row buttons stay usable.
            QCOMPARE(choose.isEnabled(),
                     key == QStringLiteral("Settings/ListBkColor") ? useList : true);
            // A disabled swatch is crossed out: the diagonal is not in the swatch's colour.
            const QImage picture = swatch.grab().toImage();
            // Takes a point on the diagonal a tenth of the way along, computed from the picture's
            // real size so that it also holds on scaled screens. For a picture of 101 by 21
            // pixels, x = 101 / 10 = 10 and y = 20 * 10 / 100 = 2.
            const int x = picture.width() / 10;
            const int y = (picture.height() - 1) * x / (picture.width() - 1);
            // Equal colours mean that no line crosses this point, which must be the case exactly
            // when the swatch is enabled.
            QCOMPARE(picture.pixelColor(x, y) == swatch.Colour(), row.enabled);
        }

        // Restoring the defaults checks both boxes, whichever were clear, and so makes the three
        // swatches usable again. In the "neither" row both have to change.
        QTest::mouseClick(&Control<QPushButton>(dialog, QStringLiteral("setDefault")),
                          Qt::LeftButton);
        QVERIFY(Control<QCheckBox>(dialog, QStringLiteral("Settings/UseListBkColor")).isChecked());
        QVERIFY(
            Control<QCheckBox>(dialog, QStringLiteral("Settings/UseListRowColors")).isChecked());
        for (const SIntSetting* key :
             {&Settings::ListBkColor, &Settings::ListItemBkColor1, &Settings::ListItemBkColor2}) {
            // SettingObjectName builds from the setting itself the same name that is spelled out
            // as text above.
            auto& swatch = Control<CColourSwatch>(dialog, SettingObjectName(*key));
            QVERIFY(swatch.isEnabled());
            QCOMPARE(swatch.Colour(), StoredColour(key->defaultValue));
            QVERIFY(
                Control<QPushButton>(dialog, SettingObjectName(*key) + QStringLiteral("/choose"))
                    .isEnabled());
        }
    }

    // Patterns show their placeholders in lower case and are stored as typed.
    void titlePatternRoundTrip() {
        CTestSettings settings;
        // Mixes upper case placeholders with "[Year]", which is in mixed case and has to stay as
        // it is.
        CAppSettings::Write(Settings::TitleBook,
                            QStringLiteral("#[INDEX]. [TITLE], [AUTHOR] - [Year]"));
        CAppSettings::Write(Settings::TitleDisc, QStringLiteral("[INDEX] [TITLE]"));
        SRecordedPorts ports;
        {
            CSettingsDialog dialog(ports.Ports());
            dialog.show();
            QCOMPARE(Control<QLineEdit>(dialog, QStringLiteral("CollectibleTitle/Book")).text(),
                     QStringLiteral("#[index]. [title], [author] - [Year]"));
            auto& disc = Control<QLineEdit>(dialog, QStringLiteral("CollectibleTitle/Disc"));
            // The field is not visible, yet it is filled from the store like the others, and OK
            // writes it back.
            QVERIFY(!disc.isVisibleTo(&dialog));
            QCOMPARE(disc.text(), QStringLiteral("[index] [title]"));
            // Typed in upper case. This text is stored unchanged and turns to lower case only when
            // the next dialog shows it.
            Retype(Control<QLineEdit>(dialog, QStringLiteral("CollectibleTitle/Coin")),
                   QStringLiteral("[NOMINAL] [CURRENCY] ([YEAR]), [Country]"));
            ClickButton(dialog, QDialogButtonBox::Ok);
        }
        QCOMPARE(CAppSettings::Read(Settings::TitleCoin),
                 QStringLiteral("[NOMINAL] [CURRENCY] ([YEAR]), [Country]"));
        // Nobody edited this pattern. OK stores what the field shows, so the lower case form
        // replaces the stored upper case one.
        QCOMPARE(CAppSettings::Read(Settings::TitleBook),
                 QStringLiteral("#[index]. [title], [author] - [Year]"));
        QCOMPARE(CAppSettings::Read(Settings::TitleDisc), QStringLiteral("[index] [title]"));
        CSettingsDialog dialog(ports.Ports());
        QCOMPARE(Control<QLineEdit>(dialog, QStringLiteral("CollectibleTitle/Coin")).text(),
                 QStringLiteral("[nominal] [currency] ([year]), [Country]"));
    }

    // The preview follows every edit; a field without a whole number keeps the
    // preview's value, and OK names the field and keeps the dialog open.
    void numberFieldsWithoutNumbers() {
        CTestSettings settings;
        SRecordedPorts ports;
        CSettingsDialog dialog(ports.Ports());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // The cast relies on kHistogramPage having been found by the histogram page's topic.
        const auto& page = static_cast<const CHistogramSettingsPage&>(dialog.Page(kHistogramPage));
        auto& depthX = Control<CWholeNumberField>(dialog, QStringLiteral("Histogram/DepthCX"));
        auto& spacing = Control<CWholeNumberField>(dialog, QStringLiteral("Histogram/LineSpacing"));
        dialog.ShowPage(kHistogramPage);
        // A valid number reaches the preview at once, without OK.
        Retype(depthX, QStringLiteral("25"));
        QCOMPARE(page.Preview().Look().depthX, 25);
        QTest::keyClick(&Control<QCheckBox>(dialog, QStringLiteral("Histogram/ShowGradient")),
                        Qt::Key_Space);
        QVERIFY(!page.Preview().Look().gradient);
        // "x1" is not a whole number, so the preview stays at 25 while the field keeps the text as
        // typed.
        Retype(depthX, QStringLiteral("x1"));
        QCOMPARE(page.Preview().Look().depthX, 25);
        // An empty field counts as having no number: the preview stays at the 20 it had before.
        Retype(spacing, QString());
        QCOMPARE(page.Preview().Look().lineSpacing, 20);
        // The upper arrow raises the number.
        QTest::keyClick(&Control<CWholeNumberField>(dialog, QStringLiteral("Histogram/DepthCY")),
                        Qt::Key_Up);
        QCOMPARE(page.Preview().Look().depthY, 11);

        // Makes a valid change on another page and stays there. The refusal has to bring back the
        // histogram page, and it must not let this change through to the store.
        dialog.ShowPage(kMiscPage);
        Retype(Control<QLineEdit>(dialog, QStringLiteral("Settings/PriceSign")),
               QStringLiteral("X"));
        // The refused field is named in the dialog's own strip, not in a box over it.
        ClickButton(dialog, QDialogButtonBox::Ok);
        // Two fields are wrong at this point, but only the first is named; the second follows once
        // the first has been corrected.
        QCOMPARE(dialog.Message(), QStringLiteral("Please enter a whole number for \"Depth cx\"."));
        QVERIFY(Control<QLabel>(dialog, QStringLiteral("fieldMessage")).isVisible());
        QVERIFY(dialog.isVisible());
        // The refused field's page is opened and the field gets the focus, so the user can type
        // the correction right away.
        QCOMPARE(dialog.CurrentPageIndex(), kHistogramPage);
        QCOMPARE(dialog.focusWidget(), &depthX);
        // The wrong text is left in the field to be corrected, not put back to the last good
        // number.
        QCOMPARE(depthX.text(), QStringLiteral("x1"));
        // A single refused field blocks the whole OK, so the price sign, although valid, is not
        // written either.
        QVERIFY(!CAppSettings::HasValue(QStringLiteral("Settings"), QStringLiteral("PriceSign")));

        // Corrects only the first field. The Return key then acts as OK and is refused because of
        // the line spacing.
        Retype(depthX, QStringLiteral("12"));
        QTest::keyClick(&dialog, Qt::Key_Return);
        QCOMPARE(dialog.Message(),
                 QStringLiteral("Please enter a whole number for \"Line spacing\"."));
        QVERIFY(dialog.isVisible());
        // Blanks around a number are accepted: " 5 " is stored as 5.
        Retype(spacing, QStringLiteral(" 5 "));
        ClickButton(dialog, QDialogButtonBox::Ok);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(CAppSettings::Read(Settings::HistogramDepthCX), 12);
        QCOMPARE(CAppSettings::Read(Settings::HistogramDepthCY), 11);
        QCOMPARE(CAppSettings::Read(Settings::HistogramLineSpacing), 5);
        QCOMPARE(CAppSettings::Read(Settings::HistogramShowGradient), 0);
        // The price sign typed before the two refusals was kept in its field and is written by the
        // OK that succeeds.
        QCOMPARE(CAppSettings::Read(Settings::PriceSign), QStringLiteral("X"));
    }

    void helpOpensThePageTopic_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("subtitle");
        QTest::addColumn<QString>("topic");
        // The order has to match the order of the pages in the dialog, since a row's place in this
        // array becomes its page number.
        const struct {
            const char* title;
            const char* subtitle;
            const char* topic;
        } pages[] = {
            {"Miscellaneous", "Miscellaneous Settings", "settings_misc.htm"},
            {"Document", "Document Settings", "settings_document.htm"},
            {"Collectible", "Collectibles Settings", "settings_collectible.htm"},
            {"Collectible Title", "Full Title of Collectible", "settings_titles.htm"},
            {"Item Images", "Setup Item Images, access for functionality", "settings_images.htm"},
            {"List View", "List View Settings", "settings_list.htm"},
            {"Filename Formats", "Filename Formats Settings", "settings_filename.htm"},
            {"Histogram", "Visual Histogram Settings", "settings_histogram.htm"},
            {"Database", "Database files on the local machine", "settings_database.htm"},
            {"Sounds", "Setup Sound for General Vellumark Actions", "settings_sounds.htm"},
            {"File Association", "Manage File Association for local machine", "settings_assoc.htm"},
        };
        // Numbers the rows from 0, the same way the page tree numbers its top level items.
        int index = 0;
        for (const auto& page : pages) {
            QTest::newRow(page.title) << index++ << page.title << page.subtitle << page.topic;
        }
    }
    void helpOpensThePageTopic() {
        QFETCH(int, page);
        QFETCH(QString, title);
        QFETCH(QString, subtitle);
        QFETCH(QString, topic);
        CTestSettings settings;
        SRecordedPorts ports;
        CSettingsDialog dialog(ports.Ports());
        dialog.show();
        // Waits until the window is active and not merely visible, since keys that act as
        // shortcuts need an active window.
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        auto& tree = Control<QTreeWidget>(dialog, QStringLiteral("pageTree"));
        QTreeWidgetItem* item = tree.topLevelItem(page);
        QCOMPARE(item->text(0), title);
        // visualItemRect gives coordinates within the viewport, so the click goes to the viewport
        // and not to the tree itself.
        QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, tree.visualItemRect(item).center());
        QCOMPARE(dialog.CurrentPageIndex(), page);
        QCOMPARE(BannerText(dialog), subtitle);

        QPushButton* help = Buttons(dialog).button(QDialogButtonBox::Help);
        QCOMPARE(help->toolTip(), QStringLiteral("Open help window (F1)"));
        QTest::mouseClick(help, Qt::LeftButton);
        QTest::keyClick(&dialog, Qt::Key_F1);
        // The topic appears twice, once for the Help button and once for F1.
        QCOMPARE(ports.helpTopics, (QStringList{topic, topic}));

        // With no page selected in the tree, F1 falls back to the general topic of the dialog.
        tree.clearSelection();
        QTest::keyClick(&dialog, Qt::Key_F1);
        QCOMPARE(ports.helpTopics.back(), QStringLiteral("settings.htm"));
    }

    void soundsPage() {
        CTestSettings settings;
        // Differs from the installed "Doc loaded" only in case and must still select it.
        CAppSettings::Write(Settings::SoundDocLoad, QStringLiteral("DOC LOADED"));
        // Names a sound that is not in the list, so the first entry is selected instead.
        CAppSettings::Write(Settings::SoundExit, QStringLiteral("deleted sound"));
        SRecordedPorts ports;
        CSettingsDialog dialog(ports.Ports());
        dialog.show();
        dialog.ShowPage(kSoundsPage);
        const auto choice = [&](const char* event) -> QComboBox& {
            return Control<QComboBox>(dialog, QStringLiteral("Sounds/") + QLatin1String(event));
        };
        const auto play = [&](const char* event) -> QToolButton& {
            return Control<QToolButton>(dialog, QStringLiteral("Sounds/") + QLatin1String(event) +
                                                    QStringLiteral("/play"));
        };
        QCOMPARE(choice("DocLoad").currentData().toString(), QStringLiteral("Doc loaded"));
        // Nothing is stored for this event. The first entry stands for no sound, so its play
        // button has nothing to play and is disabled.
        QCOMPARE(choice("ItemClose").currentIndex(), 0);
        QVERIFY(!play("ItemClose").isEnabled());
        QCOMPARE(choice("Exit").currentIndex(), 0);
        QCOMPARE(choice("DocSave").currentIndex(), 0);
        QVERIFY(play("DocLoad").isEnabled());
        QCOMPARE(play("DocLoad").toolTip(), QStringLiteral("Play sound"));

        // Plays the name as the list spells it, not as it was stored.
        QTest::mouseClick(&play("DocLoad"), Qt::LeftButton);
        TypeChoice(choice("ItemClose"), QStringLiteral("Bell"));
        QVERIFY(play("ItemClose").isEnabled());
        QTest::mouseClick(&play("ItemClose"), Qt::LeftButton);
        QCOMPARE(ports.played, (QStringList{"Doc loaded", "Bell"}));

        // The check box starts checked. Clearing it disables the lists and their play buttons, and
        // checking it again brings them back.
        QTest::keyClick(&Control<QCheckBox>(dialog, QStringLiteral("Sounds/Use")), Qt::Key_Space);
        QVERIFY(!choice("DocLoad").isEnabled());
        QVERIFY(!play("DocLoad").isEnabled());
        QTest::keyClick(&Control<QCheckBox>(dialog, QStringLiteral("Sounds/Use")), Qt::Key_Space);
        QVERIFY(choice("DocLoad").isEnabled());

        ClickButton(dialog, QDialogButtonBox::Ok);
        // OK writes the list's spelling over the stored "DOC LOADED".
        QCOMPARE(CAppSettings::Read(Settings::SoundDocLoad), QStringLiteral("Doc loaded"));
        // A sound that no longer exists is replaced by an empty name, unlike a database file that
        // is missing, which stays stored.
        QCOMPARE(CAppSettings::Read(Settings::SoundExit), QString());
        QCOMPARE(CAppSettings::Read(Settings::SoundItemClose), QStringLiteral("Bell"));
    }

    // Screen readers reach every control by a name: a label's text, a button's text
    // or a name of its own; painted areas also say what they show.
    void everyControlHasAName() {
        CTestSettings settings;
        SRecordedPorts ports;
        CSettingsDialog dialog(ports.Ports());
        // Covers the controls of all pages at once, since findChildren goes through all levels and
        // does not care whether a page is open.
        const QList<QWidget*> widgets = dialog.findChildren<QWidget*>();
        int controls = 0;
        for (QWidget* widget : widgets) {
            // These two draw their content themselves and have no text that a screen reader could
            // fall back on.
            const bool painted =
                qobject_cast<CColourSwatch*>(widget) || qobject_cast<CHistogramPreview*>(widget);
            if (!painted && !qobject_cast<QAbstractButton*>(widget) &&
                !qobject_cast<QLineEdit*>(widget) && !qobject_cast<QComboBox*>(widget) &&
                !qobject_cast<QAbstractSpinBox*>(widget))
                continue;
            // The line edit inside a number field speaks through the field.
            if (qobject_cast<QAbstractSpinBox*>(widget->parentWidget()))
                continue;
            // Counted after the filters above, so only widgets whose name is really checked are
            // included.
            ++controls;
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
            QVERIFY2(!accessible->text(QAccessible::Name).isEmpty(),
                     qPrintable(widget->objectName()));
            if (painted) {
                QVERIFY(!accessible->text(QAccessible::Description).isEmpty());
                QVERIFY(accessible->role() == QAccessible::Graphic ||
                        accessible->role() == QAccessible::Chart);
            }
        }
        // Guards against an empty success: if the search or the filters let hardly any widgets
        // through, the checks in the loop would prove nothing.
        QVERIFY(controls > 60);
    }

    void associationPage() {
        CTestSettings settings;
        SRecordedPorts ports;
        CSettingsDialog dialog(ports.Ports());
        dialog.show();
        dialog.ShowPage(kAssociationPage);
        // Has to exist before the clicks, because it receives the messages that would otherwise
        // open boxes.
        CScriptedMessages messages;
        QTest::mouseClick(&Control<QPushButton>(dialog, QStringLiteral("createAssociation")),
                          Qt::LeftButton);
        QTest::mouseClick(&Control<QPushButton>(dialog, QStringLiteral("removeAssociation")),
                          Qt::LeftButton);
        QCOMPARE(messages.Texts(), (QStringList{"Associated.", "Nothing to remove."}));
        // The prepared success gives an information icon and the prepared failure a warning.
        QCOMPARE(messages.shown[0].icon, UserMessages::Icon::Information);
        QCOMPARE(messages.shown[1].icon, UserMessages::Icon::Warning);
    }

    // A new continent file takes effect at the next lookup; a stored file that is no
    // longer installed stays chosen.
    void databasePage() {
        CTestSettings settings;
        CDataFolder data;
        // Called after CDataFolder has set the data folder, so that the databases are looked for
        // there.
        InstallBrowseDatabases();
        // This first lookup uses the default file. It makes sure that contents already loaded are
        // replaced later, not just loaded for the first time.
        QCOMPARE(SharedContinentsDb().Continent(QStringLiteral("Germany")),
                 QStringLiteral("Europe"));
        // No such file exists, so the list below shows no selection, which is index -1.
        CAppSettings::Write(Settings::DatabaseFlags, QStringLiteral("Withdrawn"));
        {
            SRecordedPorts ports;
            CSettingsDialog dialog(ports.Ports());
            dialog.show();
            auto& continents = Control<QComboBox>(dialog, QStringLiteral("Database/Continents"));
            QCOMPARE(continents.currentText(), QStringLiteral("Nowadays_Short_Names"));
            QCOMPARE(Control<QComboBox>(dialog, QStringLiteral("Database/Flags")).currentIndex(),
                     -1);
            dialog.ShowPage(kDatabasePage);
            TypeChoice(continents, QStringLiteral("Historic"));
            ClickButton(dialog, QDialogButtonBox::Ok);
        }
        // OK with nothing selected must leave the stored name alone instead of clearing it.
        QCOMPARE(CAppSettings::Read(Settings::DatabaseFlags), QStringLiteral("Withdrawn"));
        // The answer changes without a restart. The file spells the country "germany", so the
        // lookup also ignores case.
        QCOMPARE(SharedContinentsDb().Continent(QStringLiteral("Germany")), QStringLiteral("Asia"));
        // The stored name differs in case from the file's name and must still select it.
        CAppSettings::Write(Settings::DatabaseContinents, QStringLiteral("historic_names"));
        SRecordedPorts ports;
        CSettingsDialog dialog(ports.Ports());
        QCOMPARE(Control<QComboBox>(dialog, QStringLiteral("Database/Continents")).currentText(),
                 QStringLiteral("Historic_Names"));
        // The continent database is shared and outlives this test, while the data folder is
        // deleted at its end. The default name is put back and the loaded contents are dropped, so
        // that later lookups do not answer from the test's file.
        CAppSettings::Write(Settings::DatabaseContinents,
                            QString::fromLatin1(Settings::DatabaseContinents.defaultValue));
        SharedContinentsDb().Clear();
    }

    // F12 in the window: after OK the list shows the new background and formats at
    // once; after Cancel nothing changes.
    void settingsCommandAppliesAtOnce() {
        CTestSettings settings;
        // Declared before the application, which is given these dialogs and must not outlive them.
        SScriptedDialogs dialogs;
        CColApp app(dialogs.Dialogs());
        QVERIFY(app.Start({}));
        // One new, empty item provides the row whose year cell is read below.
        app.Doc().Items().Append(app.Doc().Items().CreateElement());
        app.Doc().UpdateAllViews(UpdateHint::CollectibleAdded);
        CColView& view = app.Frame().View();
        int year = 0;
        // Finds the column by its title, so the test does not depend on the order of the columns.
        while (year < view.List().Columns().Count() &&
               view.List().Columns().Column(year).title != QStringLiteral("Year"))
            ++year;
        QCOMPARE(view.List().CellOfDataColumn(0, year), QStringLiteral("N/A"));
        // Counts how often the list is filled again, since a refill resets the model.
        QSignalSpy refilled(&view.ListAdapter(), &QAbstractItemModel::modelReset);
        const QColor before = view.ListCtrl().palette().color(QPalette::Base);
        QCOMPARE(before, StoredColour(Settings::ListBkColor.defaultValue));

        {
            // Set up before the command is triggered, because Trigger returns only after the
            // dialog has closed. The answer runs inside the open dialog and in turn sets up a
            // second answer for the colour dialog.
            CModalAnswer<CSettingsDialog> answer([](CSettingsDialog& dialog) {
                dialog.ShowPage(kListViewPage);
                ChooseColour(
                    Control<QPushButton>(dialog, QStringLiteral("Settings/ListBkColor/choose")),
                    QColor(0x20, 0x40, 0x60));
                ClickButton(dialog, QDialogButtonBox::Cancel);
            });
            QVERIFY(app.Frame().Commands().Trigger(CommandId::Settings));
            QVERIFY(answer.Answered());
        }
        // The cancelled colour reached neither the window nor the store, and the list was not
        // filled again.
        QCOMPARE(view.ListCtrl().palette().color(QPalette::Base), before);
        QCOMPARE(refilled.size(), 0);
        QVERIFY(!CAppSettings::HasValue(QStringLiteral("Settings"), QStringLiteral("ListBkColor")));

        {
            // Changes a colour on one page and the text for empty years on another, so that a
            // single OK announces two values.
            CModalAnswer<CSettingsDialog> answer([](CSettingsDialog& dialog) {
                dialog.ShowPage(kListViewPage);
                ChooseColour(
                    Control<QPushButton>(dialog, QStringLiteral("Settings/ListBkColor/choose")),
                    QColor(0x20, 0x40, 0x60));
                dialog.ShowPage(kMiscPage);
                Retype(Control<QLineEdit>(dialog, QStringLiteral("Settings/EmptyYear")),
                       QStringLiteral("unknown"));
                ClickButton(dialog, QDialogButtonBox::Ok);
            });
            QVERIFY(app.Frame().Commands().Trigger(CommandId::Settings));
            QVERIFY(answer.Answered());
        }
        // Red 20, green 40, blue 60 are stored with blue in front, as 0x604020.
        QCOMPARE(CAppSettings::Read(Settings::ListBkColor), 0x604020);
        QCOMPARE(view.ListCtrl().palette().color(QPalette::Base), QColor(0x20, 0x40, 0x60));
        QCOMPARE(view.List().CellOfDataColumn(0, year), QStringLiteral("unknown"));
        // One refill is enough for both changes; a refill for each announced value would give
        // more.
        QCOMPARE(refilled.size(), 1);

        {
            // Clears the box that switches the list colour on. The chosen colour is then no longer
            // used, and the list returns to the standard background of its style.
            CModalAnswer<CSettingsDialog> answer([](CSettingsDialog& dialog) {
                dialog.ShowPage(kListViewPage);
                QTest::keyClick(
                    &Control<QCheckBox>(dialog, QStringLiteral("Settings/UseListBkColor")),
                    Qt::Key_Space);
                ClickButton(dialog, QDialogButtonBox::Ok);
            });
            QVERIFY(app.Frame().Commands().Trigger(CommandId::Settings));
            QVERIFY(answer.Answered());
        }
        QCOMPARE(view.ListCtrl().palette().color(QPalette::Base),
                 view.ListCtrl().style()->standardPalette().color(QPalette::Base));
    }
};

QTEST_MAIN(SettingsDialogTest)
#include "SettingsDialogTest.moc"
