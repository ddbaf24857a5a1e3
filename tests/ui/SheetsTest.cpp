#include "Fakes.h"
#include "PictureFixtures.h"
#include "UiTestSupport.h"
#include "browse/BrowseDatabases.h"
#include "core/Banknote.h"
#include "core/Coin.h"
#include "core/ColDoc.h"
#include "core/Contact.h"
#include "core/Country.h"
#include "core/Currency.h"
#include "core/DocArchive.h"
#include "core/QualityLevel.h"
#include "ui/app/ColApp.h"
#include "ui/commands/CommandRegistry.h"
#include "ui/frame/ColMainFrame.h"
#include "ui/sheets/EditSheetHost.h"
#include "ui/sheets/EntryCombo.h"
#include "ui/sheets/ItemSheet.h"
#include "ui/sheets/PageCustomFields.h"
#include "ui/sheets/PageImages.h"
#include "ui/sheets/SheetFields.h"
#include "ui/sheets/SheetPage.h"
#include "ui/sheets/UrlNormalisation.h"
#include "ui/view/ColListCtrl.h"
#include "ui/view/ColView.h"
#include "ui/view/RowIcons.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDateTime>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <functional>
#include <map>

namespace {

using SheetAction = std::function<void(CItemSheet&)>;

// Runs an action on the next edit sheet once it is on the screen: the sheets are
// modal, so the test acts from inside their event loop.
void OnNextSheet(SheetAction action) {
    // The timer lives on the heap because this function returns before the sheet exists. It fires
    // later, from the event loop that the modal sheet runs.
    auto* poll = new QTimer;
    poll->setInterval(5);
    // Both captures are copies, since the parameter and the local pointer are gone by the time the
    // timer fires. What the action itself captures by reference must outlive the sheet, which
    // holds when the test opens the sheet from the same scope.
    QObject::connect(poll, &QTimer::timeout, [poll, action] {
        auto* sheet = qobject_cast<CItemSheet*>(QApplication::activeModalWidget());
        // With no modal window yet, or with one of another type, the cast gives null and the next
        // tick tries again. Nothing here limits the number of tries.
        if (!sheet || !sheet->isVisible())
            return;
        // The timer stops before the action runs, because the action and the wait below process
        // events and a second tick would start the action again. Deletion is deferred since the
        // running lambda belongs to this timer's connection.
        poll->stop();
        poll->deleteLater();
        // Keyboard focus needs an active window, and many actions check
        // QApplication::focusWidget(), so the action waits until the window system reports the
        // sheet as active.
        sheet->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(sheet));
        // A failed check macro in the action returns from the action alone, so control comes back
        // here and the sheet can still be closed.
        action(*sheet);
        // A failed check inside the action leaves the sheet open: close it so the test ends.
        if (sheet->isVisible())
            sheet->reject();
    });
    poll->start();
}

// Looks a widget up by object name anywhere below the sheet. A name that exists with another type
// than W also counts as not found and gives null with a warning, which tells a misspelt name from
// a failed expectation in the log.
template <class W = QWidget> W* Field(CItemSheet& sheet, const QString& name) {
    W* widget = sheet.findChild<W*>(name);
    if (!widget)
        qWarning("no field %s", qPrintable(name));
    return widget;
}

// Brings the page that holds a field to the front, as a click on its tab would.
void ShowPageOf(CItemSheet& sheet, QWidget* field) {
    // The walk starts at the field itself and climbs through its parents to the first sheet page.
    // A null field, or one that sits outside the pages, leaves the current tab as it is.
    for (QWidget* w = field; w; w = w->parentWidget())
        if (auto* page = qobject_cast<CSheetPage*>(w)) {
            sheet.Tabs().setCurrentWidget(page);
            return;
        }
}

// Replaces a field's text by typing, or picks a list entry by typing its first letters.
void Type(CItemSheet& sheet, const QString& name, const QString& text) {
    // The page comes to the front before the focus is set, because a widget on a hidden page
    // cannot take it. Moving the focus also makes the previously used field lose it, which
    // contactAddresses relies on to have an address normalised.
    QWidget* field = Field(sheet, name);
    ShowPageOf(sheet, field);
    field->setFocus();
    // A combo without an edit line searches its list by the keys typed. The keys follow each other
    // without delay, so they add up to one search text: "Japan" is looked for as a whole, not as
    // five separate letters.
    if (auto* combo = qobject_cast<QComboBox*>(field); combo && !combo->isEditable()) {
        QTest::keyClicks(combo, text);
        return;
    }
    // An editable combo is swapped for its inner line edit, so that the next cast matches and the
    // old text is selected there.
    if (auto* combo = qobject_cast<QComboBox*>(field))
        field = combo->lineEdit();
    if (auto* edit = qobject_cast<QLineEdit*>(field))
        edit->selectAll();
    if (auto* edit = qobject_cast<QPlainTextEdit*>(field))
        edit->selectAll();
    // Delete removes the selected old text first, so the field ends up empty even if the new text
    // holds no characters that it accepts.
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClicks(field, text);
}

// Toggles a check box or picks a radio button with the Space key.
void Press(CItemSheet& sheet, const QString& name) {
    // Space flips a check box from whatever state it is in, so callers must know the starting
    // state: a box that starts checked ends unchecked.
    QWidget* field = Field(sheet, name);
    ShowPageOf(sheet, field);
    field->setFocus();
    QTest::keyClick(field, Qt::Key_Space);
}

// Clicks the real button, so the sheet's own validation and transfer run. The sheet may still be
// open afterwards if a field is refused, as enterConfirmsAndBadNumbersKeepTheSheetOpen expects.
void ClickOk(CItemSheet& sheet) {
    auto* ok = sheet.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
    QTest::mouseClick(ok, Qt::LeftButton);
}

// Goes through the button instead of calling reject(), so the test covers the same path as a user
// who cancels.
void ClickCancel(CItemSheet& sheet) {
    auto* cancel = sheet.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel);
    QTest::mouseClick(cancel, Qt::LeftButton);
}

// Keeps the order of the tabs, so comparing the result checks both which pages exist and where
// they stand.
QStringList TabTitles(CItemSheet& sheet) {
    QStringList titles;
    for (int i = 0; i < sheet.Tabs().count(); ++i)
        titles << sheet.Tabs().tabText(i);
    return titles;
}

// An exported value as text: texts as they are, numbers by value, flags and choices
// by their number.
QString ValueText(const SExportField& field) {
    // QString::number writes a real number with up to six significant digits and no trailing
    // zeros, so 12.75 becomes "12.75" and 30 becomes "30". The expected texts in the data rows are
    // written in that form.
    switch (field.kind) {
    case ExportKind::Text:
        return field.text;
    case ExportKind::Real:
    case ExportKind::Nominal:
    case ExportKind::Size:
        return QString::number(field.number);
    default:
        return QString::number(field.integer);
    }
}

// Indexes the exported fields by name so that a test can check them in any order. If a name were
// exported twice, the later value would win.
std::map<QString, QString> ExportedValues(const CCollectible& item) {
    ExportFieldList fields;
    item.ExportFields(fields);
    std::map<QString, QString> values;
    for (const SExportField& field : fields)
        values[QString(field.name)] = ValueText(field);
    return values;
}

// A document of a kind seeded with the built-in lists, edited through the real host.
struct SSheetFixture {
    // The members already exist when this body runs. The recorders and the host are attached
    // before NewDocument, so whatever it asks or plays goes to them.
    explicit SSheetFixture(CollectibleKind kind = CollectibleKind::Coin) {
        doc.SetPrompts(&prompts);
        doc.SetSounds(&sounds);
        doc.SetEditSheetHost(&host);
        doc.NewDocument(kind);
    }

    // The lambdas capture this, so a fixture has to stay where it was built and must outlive the
    // sheets that use them. Nothing here shows a real file dialog, which would block the test.
    SSheetServices Services() {
        SSheetServices services;
        services.sendCommand = [this](CommandId id) { commands << id; };
        // Each call takes the next queued path, and an empty queue gives an empty string, the
        // answer of a cancelled dialog. Captions add up over the calls, while the filters of the
        // last call replace the earlier ones.
        services.imageDialogs.openImage = [this](QWidget*, const QString& caption,
                                                 const QString& filters) {
            openCaptions << caption;
            openFilters = filters;
            return openAnswers.isEmpty() ? QString() : openAnswers.takeFirst();
        };
        // Saving a picture is stubbed out: the file question gives an empty name and the second
        // callback does nothing.
        services.imageDialogs.save = {
            [](QWidget*, const SPictureSaveRequest&) { return QString(); },
            [](QWidget*, const QString&) {}};
        return services;
    }

    // An item that names entries of the document's lists.
    CCollectible& AddItem() {
        // The item is created for the document's kind, so callers may cast it to the class of that
        // kind, such as CCoin for the default fixture.
        auto item = CItemList::CreateItem(doc.Kind());
        item->SetCountry(QStringLiteral("Germany"));
        item->SetCurrency(QStringLiteral("Mark"));
        // Append takes ownership and gives the index at which the item can be found again. Tests
        // keep the returned reference while they add further items, which relies on the list
        // holding its items by pointer.
        return *doc.Items().At(doc.Items().Append(std::move(item)));
    }

    // Members are built in this order and destroyed in reverse. The settings come first so that
    // they are in place before the document and the host exist and outlast both.
    CTestSettings settings;
    CRecordingPrompts prompts;
    CRecordingSounds sounds;
    CColDoc doc;
    QList<CommandId> commands;
    QStringList openAnswers;
    QStringList openCaptions;
    QString openFilters;
    // The host stands last because its initialiser uses the document and hands out lambdas that
    // reach the lists above. It is complete before the constructor body gives its address to the
    // document.
    CEditSheetHost host{doc, nullptr, Services()};
};

// What a test types into the fields of a new item's sheet.
struct SInput {
    // The object name of the widget, as Field looks it up.
    QString field;
    QString text; // empty: the field is a check box or radio button, pressed
};

} // namespace

using ExpectedValues = QList<QPair<QString, QString>>;
// QTest::addColumn and QFETCH need these types known to Qt's meta-type system. The declarations
// have to stand in the global namespace, after SInput is defined and before the first use in the
// test class.
Q_DECLARE_METATYPE(QList<SInput>)
Q_DECLARE_METATYPE(CollectibleKind)

// Stands in for the desktop: records the addresses it is asked to open.
class CUrlRecorder : public QObject {
    Q_OBJECT
public:
    // URL handlers are registered for the whole process and call their slot by name, so the string
    // has to match the slot Open. The scheme list covers the addresses the tests open, which then
    // reach no browser or mail program.
    CUrlRecorder() {
        for (const char* scheme : {"http", "https", "mailto"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "Open");
    }
    // The handlers are removed for the same schemes that were registered; otherwise Qt would keep
    // a pointer to a recorder that no longer exists.
    ~CUrlRecorder() override {
        for (const char* scheme : {"http", "https", "mailto"})
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    }

    // Kept in the order of opening, so a test can compare the whole list at once.
    QList<QUrl> opened;

public slots:
    // Has to be a slot that takes a QUrl, as QDesktopServices invokes it through the meta-object.
    void Open(const QUrl& url) { opened << url; }
};

class SheetsTest : public QObject {
    Q_OBJECT
private slots:
    // A new item of every kind, filled through its pages, is found field-exact after
    // saving and reopening the document.
    void newItemsSurviveSaveAndReopen_data() {
        // The column names and types have to match the QFETCH lines of the test, and each row
        // streams its values in this column order.
        QTest::addColumn<CollectibleKind>("kind");
        QTest::addColumn<QList<SInput>>("inputs");
        QTest::addColumn<ExpectedValues>("expected");
        // The order is the order of typing. A known box comes before its edit because the edit is
        // disabled while the box is unchecked, so "priceKnown" is pressed first and "12.75" then
        // lands in "price".
        const QList<SInput> common{{"index", "42"},
                                   {"storage", "Album 3, page 7"},
                                   {"externalIndex", "KM# 105"},
                                   {"donator", "Aunt Mary"},
                                   {"priceKnown", ""},
                                   {"price", "12.75"},
                                   {"realPriceKnown", ""},
                                   {"realPrice", "30"},
                                   {"comments", "Found in a flea market."}};
        // Keyed by export name, which differs from the object names typed into above. The two
        // known flags expect 1 after a single press, so both boxes start unchecked on a new item.
        const ExpectedValues commonValues{{"Index", "42"},
                                          {"Storage", "Album 3, page 7"},
                                          {"ExternalIndex", "KM# 105"},
                                          {"Donator", "Aunt Mary"},
                                          {"PriceKnown", "1"},
                                          {"Price", "12.75"},
                                          {"RealPriceKnown", "1"},
                                          {"RealPrice", "30"},
                                          {"Comments", "Found in a flea market."}};
        // One press flips a box from its default. Pressing inUse turns it off and gives 0,
        // pressing regional turns it on and gives 1, and the press on coinTypeCommemorative gives
        // CoinType 1.
        QTest::newRow("coin") << CollectibleKind::Coin
                              << (common + QList<SInput>{{"nominal", "2.5"},
                                                         {"currency", "Mark"},
                                                         {"country", "Germany"},
                                                         {"yearKnown", ""},
                                                         {"year", "1951"},
                                                         {"inUse", ""},
                                                         {"regional", ""},
                                                         {"region", "Bavaria"},
                                                         {"mint", "Munich"},
                                                         {"coinTypeCommemorative", ""},
                                                         {"weight", "7"},
                                                         {"diameter", "25.5"},
                                                         {"thickness", "1.75"},
                                                         {"reversRotation", "180"},
                                                         {"herdType", "Reeded"},
                                                         {"material", "Cupronickel"}})
                              << (commonValues + ExpectedValues{{"Nominal", "2.5"},
                                                                {"Currency", "Mark"},
                                                                {"Country", "Germany"},
                                                                {"Year", "1951"},
                                                                {"InUse", "0"},
                                                                {"RegionalIssue", "1"},
                                                                {"Region", "Bavaria"},
                                                                {"Mint", "Munich"},
                                                                {"CoinType", "1"},
                                                                {"Weight", "7"},
                                                                {"Diameter", "25.5"},
                                                                {"Thickness", "1.75"},
                                                                {"ReversRotation", "180"},
                                                                {"HerdType", "Reeded"},
                                                                {"Material", "Cupronickel"}});
        // This row leaves inUse and regional alone and so pins their defaults, 1 and 0.
        // Orientation is picked by its text but exported as the number of the choice, so
        // "Portrait" is expected as 1.
        QTest::newRow("banknote") << CollectibleKind::Banknote
                                  << (common + QList<SInput>{{"nominal", "100"},
                                                             {"currency", "Yen"},
                                                             {"country", "Japan"},
                                                             {"mint", "National Printing Bureau"},
                                                             {"width", "150"},
                                                             {"height", "76.5"},
                                                             {"orientation", "Portrait"},
                                                             {"material", "Paper"}})
                                  << (commonValues +
                                      ExpectedValues{{"Nominal", "100"},
                                                     {"Currency", "Yen"},
                                                     {"Country", "Japan"},
                                                     {"InUse", "1"},
                                                     {"RegionalIssue", "0"},
                                                     {"Mint", "National Printing Bureau"},
                                                     {"Width", "150"},
                                                     {"Height", "76.5"},
                                                     {"Orientation", "1"},
                                                     {"Material", "Paper"}});
        // The year box is pressed before the year is typed, as with the prices, and souvenirSheet
        // is expected as 1 after one press.
        QTest::newRow("stamp") << CollectibleKind::Stamp
                               << (common + QList<SInput>{{"title", "Penny Red"},
                                                          {"nominal", "0.5"},
                                                          {"currency", "Franc"},
                                                          {"country", "France"},
                                                          {"yearKnown", ""},
                                                          {"year", "1849"},
                                                          {"souvenirSheet", ""},
                                                          {"topic", "Ceres"},
                                                          {"postmark", "Paris"}})
                               << (commonValues + ExpectedValues{{"Title", "Penny Red"},
                                                                 {"Nominal", "0.5"},
                                                                 {"Currency", "Franc"},
                                                                 {"Country", "France"},
                                                                 {"Year", "1849"},
                                                                 {"SouvenirSheet", "1"},
                                                                 {"Topic", "Ceres"},
                                                                 {"Postmark", "Paris"}});
        // Books and posters share these fields, so one list serves both rows and a change here
        // affects both kinds.
        const QList<SInput> printed{{"title", "The Northern Lights"},
                                    {"author", "A. Writer"},
                                    {"publisher", "Maple House"},
                                    {"illustrator", "B. Painter"},
                                    {"printer", "Press & Sons"},
                                    {"language", "English"},
                                    {"country", "Canada"},
                                    {"yearKnown", ""},
                                    {"year", "1923"},
                                    {"authorSignature", ""}};
        const ExpectedValues printedValues{{"Title", "The Northern Lights"},
                                           {"Author", "A. Writer"},
                                           {"Publisher", "Maple House"},
                                           {"Illustrator", "B. Painter"},
                                           {"Printer", "Press & Sons"},
                                           {"Language", "English"},
                                           {"Country", "Canada"},
                                           {"Year", "1923"},
                                           {"AuthorSignature", "1"}};
        // The common fields are typed first and the kind's own fields after them, each on
        // whichever page holds it.
        QTest::newRow("book") << CollectibleKind::Book << (common + printed)
                              << (commonValues + printedValues);
        QTest::newRow("poster") << CollectibleKind::Poster << (common + printed)
                                << (commonValues + printedValues);
    }
    void newItemsSurviveSaveAndReopen() {
        QFETCH(CollectibleKind, kind);
        QFETCH(QList<SInput>, inputs);
        QFETCH(ExpectedValues, expected);
        SSheetFixture fixture(kind);
        // The inputs may be captured by reference because the action runs inside AddNewItem below,
        // while this test function is still active.
        OnNextSheet([&inputs](CItemSheet& sheet) {
            for (const SInput& input : inputs) {
                if (input.text.isEmpty())
                    Press(sheet, input.field);
                else
                    Type(sheet, input.field, input.text);
            }
            // The object names of the custom fields count from 1 and the item's fields from 0, so
            // customField2 is read back below as GetCustomField(1).
            Type(sheet, QStringLiteral("customField2"), QStringLiteral("Gift"));
            ClickOk(sheet);
        });
        // Blocks until the sheet is closed and gives true because the action confirmed it. The
        // sheet is filled through the real pages, with no setter called on the item.
        QVERIFY(fixture.doc.AddNewItem());
        QVERIFY(fixture.doc.IsModified());
        // The whole list is compared, so a sound that plays twice or out of order fails here too.
        QCOMPARE(fixture.sounds.played,
                 QStringList({QStringLiteral("ItemOpen"), QStringLiteral("ItemClose")}));
        const QString path = fixture.settings.FilePath(QStringLiteral("items.col"));
        QVERIFY(fixture.doc.SaveToFile(path));

        // A second document reads the file, so a value that was set in memory but not saved cannot
        // pass.
        CColDoc reopened;
        QVERIFY(reopened.LoadFromFile(path));
        QCOMPARE(reopened.Items().Count(), 1);
        const CCollectible& item = *reopened.Items().At(0);
        const std::map<QString, QString> values = ExportedValues(item);
        // The name is put on both sides so that a failure shows which field differs: "Price=12.75"
        // says more than a bare number. An expected name that was not exported makes at() throw.
        for (const auto& [name, value] : expected)
            QCOMPARE(name + QLatin1Char('=') + values.at(name), name + QLatin1Char('=') + value);
        QCOMPARE(item.GetCustomField(1), QStringLiteral("Gift"));
    }

    // OK without a change reports no change; Cancel writes nothing.
    void unchangedOkAndCancelLeaveTheItemAlone() {
        SSheetFixture fixture;
        // The values set below are ones that a careless round trip through a widget would alter,
        // which makes an untouched OK a real test.
        auto& coin = static_cast<CCoin&>(fixture.AddItem());
        coin.SetCountry(QStringLiteral("Germany"));
        coin.SetCurrency(QStringLiteral("Mark"));
        coin.SetQuality(QStringLiteral("MS-65"));
        // 39.54 has no exact float form, so reading it back from its displayed text must not count
        // as a change or alter the stored bits.
        coin.SetWeight(39.54f);
        // A plain text edit keeps its lines apart with a bare line feed. Writing its text back
        // unconditionally would drop the carriage return and change the item.
        coin.SetComments(QStringLiteral("line one\r\nline two"));
        coin.Year().SetYear(1990);
        fixture.doc.Items().Names().SetCustomField(0, QStringLiteral("Grade"));
        // Clears the flag after the setup, so the last check of this test sees the effect of the
        // three sheets alone.
        fixture.doc.SetModified(false);
        // The stored bytes cover every field that is saved, so one comparison after each sheet
        // also catches a field that nobody touched.
        const QByteArray before = Stored(coin);

        OnNextSheet([](CItemSheet& sheet) { ClickOk(sheet); });
        // Edit tells whether the item was changed, not whether OK was pressed, so confirming an
        // untouched sheet gives false.
        QVERIFY(!fixture.host.Edit(coin, {}));
        QCOMPARE(Stored(coin), before);

        // Text, number and check box are all altered before Cancel, so a page that wrote to the
        // item while the user types would be caught.
        OnNextSheet([](CItemSheet& sheet) {
            Type(sheet, QStringLiteral("mint"), QStringLiteral("Berlin"));
            Type(sheet, QStringLiteral("weight"), QStringLiteral("1"));
            Press(sheet, QStringLiteral("yearKnown"));
            ClickCancel(sheet);
        });
        QVERIFY(!fixture.host.Edit(coin, {}));
        QCOMPARE(Stored(coin), before);

        OnNextSheet([](CItemSheet& sheet) {
            Type(sheet, QStringLiteral("mint"), QStringLiteral("Berlin"));
            // The key goes to a field, not to the sheet. It has to travel up from there and cancel
            // the sheet just as the button does.
            QTest::keyClick(Field(sheet, QStringLiteral("nominal")), Qt::Key_Escape);
        });
        QVERIFY(!fixture.host.Edit(coin, {}));
        QCOMPARE(Stored(coin), before);
        QVERIFY(!fixture.doc.IsModified());
    }

    // Enter in a field confirms the sheet; a number box without a number keeps it open
    // and is named.
    void enterConfirmsAndBadNumbersKeepTheSheetOpen() {
        SSheetFixture fixture;
        auto& coin = static_cast<CCoin&>(fixture.AddItem());
        OnNextSheet([&fixture](CItemSheet& sheet) {
            // A lone minus sign can begin a number but is not one, so it is left to the check on
            // OK to refuse it.
            Type(sheet, QStringLiteral("weight"), QStringLiteral("-"));
            ClickOk(sheet);
            // A successful OK would have closed the sheet by now, so a visible sheet means the
            // confirmation was refused.
            QVERIFY(sheet.isVisible());
            // Named in the sheet's own strip, not in a box over it.
            QCOMPARE(sheet.Message(), QStringLiteral("Please enter a number for \"Weight\"."));
            QVERIFY(fixture.prompts.infos.isEmpty());
            // The field at fault must hold the focus after the refusal, so that the user can
            // correct it at once.
            QCOMPARE(QApplication::focusWidget(), Field(sheet, QStringLiteral("weight")));
            // The same sheet stays usable after a refusal: the corrected text replaces the bad one
            // and Return confirms it.
            Type(sheet, QStringLiteral("weight"), QStringLiteral("8.5"));
            QTest::keyClick(Field(sheet, QStringLiteral("weight")), Qt::Key_Return);
        });
        QVERIFY(fixture.host.Edit(coin, {}));
        // 8.5 is exact in binary, so the float can be compared without a tolerance.
        QCOMPARE(coin.GetWeight(), 8.5f);
    }

    // A price is typed with the point or the decimal sign of the user's locale, in the
    // digits of any script; a text that could be read two ways is refused in the
    // sheet's strip and nothing is stored.
    void typedPricesFollowTheLocale_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<float>("stored");
        QTest::addColumn<QString>("message");
        const QString comma =
            QStringLiteral("Please enter a number for \"I've pay for it\" with the decimal "
                           "point \".\".");
        const QString twoWays = QStringLiteral(
            "\"%1\" could be read in two ways: please enter the number for \"I've pay for "
            "it\" without a thousands separator.");
        QTest::newRow("C point") << "C"
                                 << "12.50" << 12.5f << QString();
        QTest::newRow("C comma") << "C"
                                 << "12,50" << 0.f << comma;
        QTest::newRow("C both") << "C"
                                << "1.250,00" << 0.f << comma;
        QTest::newRow("C thousands") << "C"
                                     << "1,250" << 0.f << twoWays.arg("1,250");
        QTest::newRow("C grouped") << "C"
                                   << "1,250.00" << 1250.f << QString();
        QTest::newRow("C typed float") << "C"
                                       << "17421.86" << 17421.86f << QString();
        QTest::newRow("C Arabic-Indic") << "C"
                                        << "1٢" << 12.f << QString();
        QTest::newRow("C NKo") << "C"
                               << "3 ߁" << 0.f
                               << QStringLiteral("Please enter a number for \"I've pay for it\".");
        QTest::newRow("de comma") << "de_DE"
                                  << "12,50" << 12.5f << QString();
        QTest::newRow("de point") << "de_DE"
                                  << "12.50" << 12.5f << QString();
        QTest::newRow("de both") << "de_DE"
                                 << "1.250,00" << 1250.f << QString();
        QTest::newRow("de thousands") << "de_DE"
                                      << "1.250" << 0.f << twoWays.arg("1.250");
    }
    void typedPricesFollowTheLocale() {
        QFETCH(QString, locale);
        QFETCH(QString, typed);
        QFETCH(float, stored);
        QFETCH(QString, message);
        const QLocale before;
        QLocale::setDefault(QLocale(locale));
        SSheetFixture fixture;
        CCollectible& coin = fixture.AddItem();
        coin.Price().SetPrice(3.f);
        OnNextSheet([&](CItemSheet& sheet) {
            Type(sheet, QStringLiteral("price"), QString());
            // Key by key, as a keyboard of the script sends them.
            for (const QChar c : typed)
                QTest::sendKeyEvent(QTest::Click, Field(sheet, QStringLiteral("price")),
                                    Qt::Key_unknown, QString(c), Qt::NoModifier);
            ClickOk(sheet);
            if (message.isEmpty())
                return;
            QVERIFY(sheet.isVisible());
            QCOMPARE(sheet.Message(), message);
            QCOMPARE(QApplication::focusWidget(), Field(sheet, QStringLiteral("price")));
            ClickCancel(sheet);
        });
        const bool confirmed = coin.ShowEditSheet(fixture.host, {});
        QLocale::setDefault(before);
        QCOMPARE(confirmed, message.isEmpty());
        QCOMPARE(coin.Price().GetPrice(), message.isEmpty() ? stored : 3.f);
    }

    // A price is shown with the decimal sign of the locale and reads back unchanged.
    void pricesShowTheDecimalSignOfTheLocale() {
        const QLocale before;
        QLocale::setDefault(QLocale(QStringLiteral("de_DE")));
        SSheetFixture fixture;
        CCollectible& coin = fixture.AddItem();
        coin.Price().SetPrice(17421.86f);
        QString shown;
        OnNextSheet([&](CItemSheet& sheet) {
            shown = Field<CNumberEdit>(sheet, QStringLiteral("price"))->text();
            QTest::keyClick(Field(sheet, QStringLiteral("price")), Qt::Key_End);
            QTest::keyClicks(Field(sheet, QStringLiteral("price")), QStringLiteral("5"));
            ClickOk(sheet);
        });
        const bool confirmed = coin.ShowEditSheet(fixture.host, {});
        QLocale::setDefault(before);
        QCOMPARE(shown, QStringLiteral("17421,86"));
        QVERIFY(confirmed);
        QCOMPARE(coin.Price().GetPrice(), 17421.865f);
    }

    // An income date that is not known (stored as 0) shows its "Date unknown" box
    // checked and no date; unchecked, the date starts from today; checked, 0 is stored.
    void unknownDatesHaveTheirBox() {
        SSheetFixture fixture;
        CCollectible& coin = fixture.AddItem();
        coin.SetIncomeDate(0);
        OnNextSheet([](CItemSheet& sheet) {
            auto* unknown = Field<QCheckBox>(sheet, QStringLiteral("incomeDateUnknown"));
            auto* date = Field<QDateEdit>(sheet, QStringLiteral("incomeDate"));
            QVERIFY(unknown->isChecked());
            QVERIFY(!date->isEnabled());
            QCOMPARE(date->text().trimmed(), QString());
            ClickOk(sheet);
        });
        QVERIFY(!coin.ShowEditSheet(fixture.host, {}));
        QCOMPARE(coin.GetIncomeDate(), 0);

        OnNextSheet([](CItemSheet& sheet) {
            Press(sheet, QStringLiteral("incomeDateUnknown"));
            auto* date = Field<QDateEdit>(sheet, QStringLiteral("incomeDate"));
            QVERIFY(date->isEnabled());
            QCOMPARE(date->date(), QDate::currentDate());
            ClickOk(sheet);
        });
        QVERIFY(coin.ShowEditSheet(fixture.host, {}));
        QCOMPARE(QDateTime::fromSecsSinceEpoch(coin.GetIncomeDate()).date(), QDate::currentDate());

        OnNextSheet([](CItemSheet& sheet) {
            Press(sheet, QStringLiteral("incomeDateUnknown"));
            ClickOk(sheet);
        });
        QVERIFY(coin.ShowEditSheet(fixture.host, {}));
        QCOMPARE(coin.GetIncomeDate(), 0);
        QCOMPARE(coin.IncomeText(), QString());
    }

    // The pages of each sheet and their conditions.
    void pagesFollowTheirConditions_data() {
        QTest::addColumn<CollectibleKind>("kind");
        QTest::addColumn<bool>("customFields");
        QTest::addColumn<QStringList>("tabs");
        // The rows differ in which pages a kind has: coins and banknotes have Info, stamps do not,
        // books lack the currency page, and posters lack the country page as well.
        QTest::newRow("coin")
            << CollectibleKind::Coin << false
            << QStringList{"Coin",    "Info",     "Collection",       "Images",           "Price",
                           "Quality", "Comments", "Country Comments", "Currency Comments"};
        // The one row with the custom fields flag on. Its page stands between Quality and
        // Comments, so the pages after it move back by one.
        QTest::newRow("banknote with custom fields")
            << CollectibleKind::Banknote << true
            << QStringList{"Banknote",         "Info",     "Collection",
                           "Images",           "Price",    "Quality",
                           "Custom Fields",    "Comments", "Country Comments",
                           "Currency Comments"};
        QTest::newRow("stamp")
            << CollectibleKind::Stamp << false
            << QStringList{"Stamp",   "Collection", "Images",           "Price",
                           "Quality", "Comments",   "Country Comments", "Currency Comments"};
        QTest::newRow("book") << CollectibleKind::Book << false
                              << QStringList{"Book",    "Collection", "Images",          "Price",
                                             "Quality", "Comments",   "Country Comments"};
        // Country and currency are given comments for this row too, yet neither page is expected,
        // so the kind alone decides here.
        QTest::newRow("poster") << CollectibleKind::Poster << false
                                << QStringList{"Poster", "Collection", "Images",
                                               "Price",  "Quality",    "Comments"};
    }
    void pagesFollowTheirConditions() {
        QFETCH(CollectibleKind, kind);
        QFETCH(bool, customFields);
        QFETCH(QStringList, tabs);
        SSheetFixture fixture(kind);
        // Set from the row in both directions, so the test does not depend on the flag's default.
        fixture.doc.Items().Names().SetPageFlag(customFields);
        fixture.doc.Countries()
            .FindByName(QStringLiteral("France"))
            ->SetComments(QStringLiteral("A republic."));
        // The currency is looked up with a check for null, so a document without a Franc skips the
        // comment; the country is taken to exist for every row.
        if (CEntryBase* franc = fixture.doc.Currencies().FindByName(QStringLiteral("Franc")))
            franc->SetComments(QStringLiteral("Until 2002."));
        CCollectible& item = fixture.AddItem();
        item.SetCountry(QStringLiteral("France"));
        item.SetCurrency(QStringLiteral("Franc"));
        QStringList shown;
        QString countryComments;
        OnNextSheet([&](CItemSheet& sheet) {
            shown = TabTitles(sheet);
            // A page that is absent gives -1, as for the poster, and its text is then not looked
            // for.
            const int page = shown.indexOf(QStringLiteral("Country Comments"));
            if (page >= 0) {
                // The search starts at this one page, because the item's own Comments page may
                // hold a text edit as well.
                auto* text = sheet.Tabs().widget(page)->findChild<QPlainTextEdit*>();
                countryComments = text->toPlainText();
                // The text belongs to the country entry and is shown here for reading, not for
                // editing.
                QVERIFY(text->isReadOnly());
            }
            ClickOk(sheet);
        });
        // Opened through the item itself and not through host.Edit, so the item's choice of sheet
        // is covered as well.
        item.ShowEditSheet(fixture.host, {});
        QCOMPARE(shown, tabs);
        if (tabs.contains(QStringLiteral("Country Comments")))
            QCOMPARE(countryComments, QStringLiteral("A republic."));
    }

    void entrySheetPagesFollowTheirConditions() {
        SSheetFixture fixture;
        CEntryBase& germany = *fixture.doc.Countries().FindByName(QStringLiteral("Germany"));
        // Opens an entry's sheet, notes its tabs and cancels, so it can be called again and again
        // without changing the document between the cases.
        auto checkTabs = [&fixture](CEntryBase& entry, const QStringList& expected) {
            QStringList shown;
            OnNextSheet([&shown](CItemSheet& sheet) {
                shown = TabTitles(sheet);
                ClickCancel(sheet);
            });
            entry.ShowEditSheet(fixture.host, {});
            QCOMPARE(shown, expected);
        };
        // Both flags are switched off first, so the short page lists below show the entry's sheet
        // without custom fields.
        fixture.doc.Countries().Names().SetPageFlag(false);
        fixture.doc.Contacts().Names().SetPageFlag(false);
        checkTabs(germany, {"Country", "Comments"});
        // The country images setting, the custom fields flag and an item that names Germany are
        // put in place together, and the sheet is expected to grow by three pages, from two to
        // five.
        CAppSettings::Write(Settings::ItemImagesCountry, 1);
        fixture.doc.Countries().Names().SetPageFlag(true);
        fixture.AddItem();
        checkTabs(germany, {"Country", "Custom Fields", "Images", "Comments", "Items"});

        auto contact = std::make_unique<CContact>();
        contact->SetTitle(QStringLiteral("Aunt Mary"));
        // The pointer was moved into the list, so the entry is fetched again by the index that
        // Append gives back.
        CEntryBase& mary =
            *fixture.doc.Contacts().At(fixture.doc.Contacts().Append(std::move(contact)));
        // At this point no item names her as donator, and no Items page is expected. The Images
        // page is expected without a country setting having any part in it.
        checkTabs(mary, {"Contact", "Images", "Comments"});
        // The document now holds three items. The one added before names no donator, so the Items
        // page should list two rows, not three.
        fixture.AddItem().SetDonator(QStringLiteral("Aunt Mary"));
        fixture.AddItem().SetDonator(QStringLiteral("Aunt Mary"));
        QStringList rows;
        OnNextSheet([&rows](CItemSheet& sheet) {
            auto* items = Field<QTableWidget>(sheet, QStringLiteral("items"));
            // The first column is read while the sheet is open, since its widgets are not
            // available after the call returns.
            for (int row = 0; row < items->rowCount(); ++row)
                rows << items->item(row, 0)->text();
            ClickCancel(sheet);
        });
        mary.ShowEditSheet(fixture.host, {});
        QCOMPARE(rows, QStringList({"1", "2"}));
    }

    // The start page, the titles and the kind's name on the first tab.
    void startPageAndTitles() {
        SSheetFixture fixture(CollectibleKind::Banknote);
        // With this page on, Comments stands one place further back than without it, so opening at
        // a fixed tab number would bring up the wrong page.
        fixture.doc.Items().Names().SetPageFlag(true);
        CCollectible& note = fixture.AddItem();
        QString title;
        QString front;
        // One lambda serves four sheets. It has to be armed anew before each one, because
        // OnNextSheet acts on a single sheet.
        auto record = [&title, &front](CItemSheet& sheet) {
            title = sheet.windowTitle();
            front = sheet.Tabs().tabText(sheet.Tabs().currentIndex());
            ClickCancel(sheet);
        };
        OnNextSheet(record);
        SEditSheetArgs comments;
        comments.commentsInFront = true;
        note.ShowEditSheet(fixture.host, comments);
        QCOMPARE(front, QStringLiteral("Comments"));
        // The title carries the kind's name and the item's full title, so two open attempts on
        // different items can be told apart.
        QCOMPARE(title, QStringLiteral("Edit Banknote: ") + note.GetFullTitle());

        OnNextSheet(record);
        SEditSheetArgs images;
        images.imagesInFront = true;
        note.ShowEditSheet(fixture.host, images);
        QCOMPARE(front, QStringLiteral("Images"));

        OnNextSheet(record);
        CEntryBase& level = *fixture.doc.QualityLevels().At(0);
        // The same arguments work for a list entry, whose sheet has its own set of pages and
        // titles.
        level.ShowEditSheet(fixture.host, comments);
        QCOMPARE(title, QStringLiteral("Edit Quality: ") + level.GetFullTitle());
        QCOMPARE(front, QStringLiteral("Comments"));

        OnNextSheet(record);
        // A new entry has no name to show yet, so its title is "New Country", and without start
        // arguments its first page is in front. The action cancels, so no country is added.
        fixture.doc.AddNewEntry(EntryType::Country);
        QCOMPARE(title, QStringLiteral("New Country"));
        QCOMPARE(front, QStringLiteral("Country"));
    }

    // Tab walks the fields in the order the page shows them.
    void tabOrderFollowsTheLayout() {
        SSheetFixture fixture(CollectibleKind::Book);
        CCollectible& book = fixture.AddItem();
        QStringList visited;
        OnNextSheet([&visited](CItemSheet& sheet) {
            Field(sheet, QStringLiteral("title"))->setFocus();
            for (int i = 0; i < 3; ++i) {
                // Each key goes to the widget that holds the focus at that moment, so the walk
                // follows the real chain and not a list of names.
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                QWidget* focused = QApplication::focusWidget();
                // If the focus is reported on the inner edit of a combo, the object name sits on
                // the combo around it, so the check steps up to the parent.
                if (qobject_cast<QComboBox*>(focused->parentWidget()))
                    focused = focused->parentWidget();
                visited << focused->objectName();
            }
            ClickCancel(sheet);
        });
        book.ShowEditSheet(fixture.host, {});
        QCOMPARE(visited, QStringList({"author", "publisher", "illustrator"}));
    }

    // A reopened sheet comes back where the last one was closed, its frame included:
    // the stored place is the sheet's own area, so a title bar never shifts it.
    void positionIsKept() {
        SSheetFixture fixture;
        CCollectible& coin = fixture.AddItem();
        QPoint closedAt;
        QSize firstSize;
        OnNextSheet([&](CItemSheet& sheet) {
            // Noted before the first close, to be compared with the reopened sheet at the end.
            firstSize = sheet.size();
            // move() places the outer frame, while geometry() leaves the frame out. With a title
            // bar 30 pixels high, moving to y 123 would put the sheet's area at y 153, and 153 is
            // what has to be stored.
            sheet.move(321, 123);
            closedAt = sheet.geometry().topLeft();
            ClickCancel(sheet);
        });
        coin.ShowEditSheet(fixture.host, {});
        QCOMPARE(CAppSettings::Read(Settings::ItemSheetX), closedAt.x());
        QCOMPARE(CAppSettings::Read(Settings::ItemSheetY), closedAt.y());
        QRect reopened;
        QPoint reopenedFrame;
        // Both positions are noted because they fail in different ways: storing one kind and
        // restoring it as the other would shift the sheet by the frame at every reopening.
        OnNextSheet([&](CItemSheet& sheet) {
            reopened = sheet.geometry();
            reopenedFrame = sheet.pos();
            ClickCancel(sheet);
        });
        coin.ShowEditSheet(fixture.host, {});
        QCOMPARE(reopened.topLeft(), closedAt);
        QCOMPARE(reopenedFrame, QPoint(321, 123));
        // The place alone is given: the sheet still takes the size of its pages.
        QCOMPARE(reopened.size(), firstSize);
    }

    // A new coin gets the next index when the setting asks; the last country and
    // currency are remembered.
    void newCoinIndexAndLastValues() {
        SSheetFixture fixture;
        // Twelve existing items make 13 the index that the new sheet should offer. The index
        // setting is not written before this, so its default is what is tested.
        for (int i = 0; i < 12; ++i)
            fixture.AddItem();
        QString index;
        OnNextSheet([&index](CItemSheet& sheet) {
            // Read before anything is typed, so it is the value the sheet offered by itself.
            index = Field<QLineEdit>(sheet, QStringLiteral("index"))->text();
            Type(sheet, QStringLiteral("country"), QStringLiteral("Japan"));
            Type(sheet, QStringLiteral("currency"), QStringLiteral("Yen"));
            ClickOk(sheet);
        });
        QVERIFY(fixture.doc.AddNewItem());
        QCOMPARE(index, QStringLiteral("13"));
        QCOMPARE(CAppSettings::Read(Settings::LastCountry), QStringLiteral("Japan"));
        QCOMPARE(CAppSettings::Read(Settings::LastCurrency), QStringLiteral("Yen"));

        // With the index setting off the sheet offers 1, where counting on from the thirteen items
        // would offer 14. Auto-fill uses the country that the first sheet left in the settings.
        CAppSettings::Write(Settings::AutoCalcIndexID, 0);
        CAppSettings::Write(Settings::AutoFillCountry, 1);
        QString country;
        OnNextSheet([&](CItemSheet& sheet) {
            index = Field<QLineEdit>(sheet, QStringLiteral("index"))->text();
            country = Field<QComboBox>(sheet, QStringLiteral("country"))->currentText();
            ClickCancel(sheet);
        });
        // A cancelled sheet adds nothing, so the count below stays at 13: the twelve items from
        // the loop and the first new one.
        QVERIFY(!fixture.doc.AddNewItem());
        QCOMPARE(index, QStringLiteral("1"));
        QCOMPARE(country, QStringLiteral("Japan"));
        QCOMPARE(fixture.doc.Items().Count(), 13);
    }

    // Unchecking "I've pay for it" keeps the price but clears its known flag;
    // checking a box moves the focus to its edit.
    void priceBoxes() {
        SSheetFixture fixture;
        CCollectible& coin = fixture.AddItem();
        // Setting a price also marks it as known, which is why one press on priceKnown below
        // unchecks the box.
        coin.Price().SetPrice(5.5f);
        OnNextSheet([](CItemSheet& sheet) {
            auto* real = Field<CNumberEdit>(sheet, QStringLiteral("realPrice"));
            QVERIFY(!real->isEnabled());
            Press(sheet, QStringLiteral("realPriceKnown"));
            QVERIFY(real->isEnabled());
            QCOMPARE(QApplication::focusWidget(), real);
            // Typed without Type() on purpose: the keys depend on the focus that the press on the
            // check box has just moved here.
            QTest::keyClicks(real, QStringLiteral("99"));
            Press(sheet, QStringLiteral("priceKnown"));
            // The edit is disabled but keeps its text, which is how the amount survives although
            // it is no longer marked as known.
            QVERIFY(!Field(sheet, QStringLiteral("price"))->isEnabled());
            ClickOk(sheet);
        });
        QVERIFY(coin.ShowEditSheet(fixture.host, {}));
        QVERIFY(!coin.Price().IsPriceKnown());
        QCOMPARE(coin.Price().GetPrice(), 5.5f);
        QVERIFY(coin.Price().IsRealPriceKnown());
        QCOMPARE(coin.Price().GetRealPrice(), 99.0f);
        // The dollar sign is expected in the settings once the sheet has been confirmed, without
        // having been typed.
        QCOMPARE(CAppSettings::Read(Settings::PriceSign), QStringLiteral("$"));

        // The two buttons open nothing by themselves. They pass a command through the services,
        // where the fixture records it, so the order of the clicks is the order in the list.
        OnNextSheet([](CItemSheet& sheet) {
            QTest::mouseClick(Field(sheet, QStringLiteral("calculator")), Qt::LeftButton);
            QTest::mouseClick(Field(sheet, QStringLiteral("datesCalculator")), Qt::LeftButton);
            ClickCancel(sheet);
        });
        coin.ShowEditSheet(fixture.host, {});
        QVERIFY(fixture.commands == QList({CommandId::Calculator, CommandId::DatesCalculator}));
    }

    // The quality page opens on the item's level, shows the chosen level's points and
    // comments and gives the item its title.
    void qualityPage() {
        SSheetFixture fixture;
        CCollectible& coin = fixture.AddItem();
        coin.SetQuality(QStringLiteral("MS-65"));
        // The item starts at MS-65 and the test picks MS-63, so the opening selection and the
        // chosen one cannot be mistaken for each other.
        const auto& target = static_cast<const CQualityLevel&>(
            *fixture.doc.QualityLevels().FindByName(QStringLiteral("MS-63")));
        QString openedOn;
        QString points;
        QString comments;
        OnNextSheet([&](CItemSheet& sheet) {
            auto* list = Field<QListWidget>(sheet, QStringLiteral("qualityLevels"));
            ShowPageOf(sheet, list);
            // Read before the click, as this is the level on which the page opened.
            openedOn = list->currentItem()->text();
            // Matches the whole display text, so a level whose name merely contains this one is
            // not taken. front() needs at least one match.
            QListWidgetItem* wanted =
                list->findItems(target.GetDisplayName(), Qt::MatchExactly).front();
            // An entry outside the visible part of the list would have its rectangle outside the
            // viewport, and the click would miss it.
            list->scrollToItem(wanted);
            // Item views take mouse events on their viewport, and visualItemRect gives viewport
            // coordinates, so both belong together.
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                              list->visualItemRect(wanted).center());
            points = Field<QLabel>(sheet, QStringLiteral("points"))->text();
            comments = Field<QLabel>(sheet, QStringLiteral("levelComments"))->text();
            ClickOk(sheet);
        });
        QVERIFY(coin.ShowEditSheet(fixture.host, {}));
        // Looked up again by name, because the item holds the name of its level and the page shows
        // the level's display name.
        const auto& current = static_cast<const CQualityLevel&>(
            *fixture.doc.QualityLevels().FindByName(QStringLiteral("MS-65")));
        QCOMPARE(openedOn, current.GetDisplayName());
        QCOMPARE(points, QStringLiteral("63"));
        QCOMPARE(comments, target.GetComments());
        QCOMPARE(coin.GetQuality(), QStringLiteral("MS-63"));
    }

    // Custom field labels come from the names; hidden fields are not written.
    void customFieldsPage() {
        // A colon is added to a name that lacks one and not doubled on a name that has it. An
        // empty name stays empty, so an unnamed field gets no lone colon.
        QCOMPARE(CustomFieldLabel(QStringLiteral("Grade")), QStringLiteral("Grade:"));
        QCOMPARE(CustomFieldLabel(QStringLiteral("Grade:")), QStringLiteral("Grade:"));
        QCOMPARE(CustomFieldLabel(QString()), QString());
        SSheetFixture fixture;
        CCustomFieldNames& names = fixture.doc.Items().Names();
        names.SetCustomField(0, QStringLiteral("Slab"));
        // Index 3 is the field shown as customField4, which the sheet then disables.
        names.SetFieldFlag(3, false);
        // PCGS is entered twice and NGC once. The box should offer each value once, in the order
        // of first use, which here is not alphabetical.
        fixture.AddItem().SetCustomField(0, QStringLiteral("PCGS"));
        fixture.AddItem().SetCustomField(0, QStringLiteral("NGC"));
        fixture.AddItem().SetCustomField(0, QStringLiteral("PCGS"));
        CCollectible& coin = fixture.AddItem();
        coin.SetCustomField(3, QStringLiteral("kept"));
        QStringList offered;
        OnNextSheet([&offered](CItemSheet& sheet) {
            auto* slab = Field<QComboBox>(sheet, QStringLiteral("customField1"));
            for (int i = 0; i < slab->count(); ++i)
                offered << slab->itemText(i);
            // The accessible name is the plain field name, without the colon that the visible
            // label gets.
            QCOMPARE(slab->accessibleName(), QStringLiteral("Slab"));
            QVERIFY(!Field(sheet, QStringLiteral("customField4"))->isEnabled());
            Type(sheet, QStringLiteral("customField1"), QStringLiteral("ANACS"));
            // The box is disabled and takes no keys, so its text is cleared from code. The item
            // must still hold "kept" afterwards, which shows that OK skips a hidden field whatever
            // its widget contains.
            Field<QComboBox>(sheet, QStringLiteral("customField4"))->setEditText(QString());
            ClickOk(sheet);
        });
        QVERIFY(coin.ShowEditSheet(fixture.host, {}));
        QCOMPARE(offered, QStringList({"PCGS", "NGC"}));
        QCOMPARE(coin.GetCustomField(0), QStringLiteral("ANACS"));
        QCOMPARE(coin.GetCustomField(3), QStringLiteral("kept"));
    }

    // Pictures added from a PNG and a JPEG file keep their bytes through a save and
    // a reopening; a deleted one is gone.
    void imagesPageAddsAndDeletesPictures() {
        SSheetFixture fixture;
        CCollectible& coin = fixture.AddItem();
        // This picture sits at row 0 before the sheet opens, and it is the one deleted later.
        coin.AppendImage(PlainPicture(QStringLiteral("Old"), {8, 8}, Qt::gray));
        // The expected bytes are kept under the original titles, because the first picture gets a
        // new caption in the sheet.
        QMap<QString, QByteArray> files;
        for (const CItemImage& picture :
             {TwoTonedPicture(QStringLiteral("obverse"), {40, 30}, Qt::red, Qt::blue),
              TwoTonedPicture(QStringLiteral("reverse"), {30, 40}, Qt::green, Qt::yellow,
                              ImageType::Jpg)}) {
            // The file name is made from the title, and the second picture is expected to keep
            // "reverse" as its title without any caption being typed.
            const QString path = fixture.settings.FilePath(
                picture.GetTitle() + (picture.GetType() == ImageType::Jpg ? ".jpg" : ".png"));
            // The file object ends with each pass of the loop, which closes the file and writes it
            // out before the sheet reads it.
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(picture.GetBytes());
            files[picture.GetTitle()] = picture.GetBytes();
            // Queued in the order of adding: the obverse answers the first file dialog and the
            // reverse the second.
            fixture.openAnswers << path;
        }
        // The recorded question about deleting is answered with yes. With no, "Old" would stay and
        // the later count would be three.
        fixture.prompts.answer = true;
        OnNextSheet([&fixture](CItemSheet& sheet) {
            auto* page = sheet.findChild<CPageImages*>();
            // Added at once: the first file is loaded and waits for its caption.
            QTRY_VERIFY(page->IsNewImageShown());
            Type(sheet, QStringLiteral("caption"), QStringLiteral("Front"));
            QTest::mouseClick(Field(sheet, QStringLiteral("keepImage")), Qt::LeftButton);
            // The second picture is added by the button, which loads it directly, so the check
            // after it needs no waiting.
            QTest::mouseClick(Field(sheet, QStringLiteral("addImage")), Qt::LeftButton);
            QVERIFY(page->IsNewImageShown());
            QTest::mouseClick(Field(sheet, QStringLiteral("keepImage")), Qt::LeftButton);
            auto* titles = Field<QListWidget>(sheet, QStringLiteral("imageTitles"));
            // New pictures are placed behind the existing one, so row 0 is still "Old".
            titles->setCurrentRow(0);
            QTest::mouseClick(Field(sheet, QStringLiteral("deleteImage")), Qt::LeftButton);
            ClickOk(sheet);
        });
        SEditSheetArgs args;
        args.imagesInFront = true;
        args.addImagesAtOnce = true;
        // Taken before the sheet opens, as the caption of the first file dialog is built from the
        // title the item has then.
        const QString owner = coin.GetFullTitle();
        QVERIFY(coin.ShowEditSheet(fixture.host, args));
        QCOMPARE(fixture.prompts.questions, QStringList{"Are you shure to remove 'Old' image?"});
        QCOMPARE(fixture.openCaptions.front(), QStringLiteral("Open Image for ") + owner);
        QVERIFY(fixture.openFilters.startsWith(QStringLiteral("All Supported files (*.bmp *.gif")));
        QVERIFY(fixture.openFilters.contains(QStringLiteral(";;WMF EMF files (*.wmf *.emf)")));

        const QString path = fixture.settings.FilePath(QStringLiteral("pictures.col"));
        QVERIFY(fixture.doc.SaveToFile(path));
        CColDoc reopened;
        QVERIFY(reopened.LoadFromFile(path));
        const CCollectible& stored = *reopened.Items().At(0);
        // One old picture less and two new ones give two, with "Front" moving up to index 0.
        QCOMPARE(stored.ImageCount(), 2);
        QCOMPARE(stored.ImageAt(0).GetTitle(), QStringLiteral("Front"));
        QCOMPARE(stored.ImageAt(0).GetType(), ImageType::Png);
        // The bytes are compared, not the pixels, so decoding and encoding a picture again on the
        // way would fail here, most plainly for the JPEG.
        QCOMPARE(stored.ImageAt(0).GetBytes(), files[QStringLiteral("obverse")]);
        QCOMPARE(stored.ImageAt(1).GetTitle(), QStringLiteral("reverse"));
        QCOMPARE(stored.ImageAt(1).GetType(), ImageType::Jpg);
        QCOMPARE(stored.ImageAt(1).GetBytes(), files[QStringLiteral("reverse")]);
    }

    // Cancelling the file dialog of Add Images closes the sheet as cancelled; a new
    // picture dropped with Cancel leaves the list as it was.
    void cancelledPicturesChangeNothing() {
        SSheetFixture fixture;
        CCollectible& coin = fixture.AddItem();
        // No answer is queued, so the file dialog acts as cancelled and the sheet has to close by
        // itself. That is why no action is armed for it.
        SEditSheetArgs args;
        args.imagesInFront = true;
        args.addImagesAtOnce = true;
        QVERIFY(!coin.ShowEditSheet(fixture.host, args));
        // Exactly one dialog was asked for; a second would mean that the page tried again after
        // the cancel.
        QCOMPARE(fixture.openCaptions.size(), 1);
        QVERIFY(!QApplication::activeModalWidget());

        const CItemImage picture = PlainPicture(QStringLiteral("scan"), {10, 10}, Qt::red);
        const QString path = fixture.settings.FilePath(QStringLiteral("scan.png"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(picture.GetBytes());
        // This file object lives on to the end of the test, so it has to be closed here for its
        // bytes to be on the disk when the sheet reads them.
        file.close();
        fixture.openAnswers << path;
        OnNextSheet([](CItemSheet& sheet) {
            QTest::mouseClick(Field(sheet, QStringLiteral("addImage")), Qt::LeftButton);
            QTest::mouseClick(Field(sheet, QStringLiteral("dropImage")), Qt::LeftButton);
            // The sheet is confirmed, not cancelled, so the false below comes from the item being
            // unchanged after the picture was dropped.
            ClickOk(sheet);
        });
        QVERIFY(!coin.ShowEditSheet(fixture.host, {}));
        QCOMPARE(coin.ImageCount(), 0);
    }

    void urlNormalisation_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("normalised");
        QTest::newRow("host and path") << "www.example.org/coins"
                                       << "http://www.example.org/coins";
        // A leading slash gets "http:" alone, so "/catalogue" becomes "http:/catalogue" with a
        // single slash.
        QTest::newRow("absolute path") << "/catalogue"
                                       << "http:/catalogue";
        QTest::newRow("http") << "http://example.org"
                              << "http://example.org";
        // The scheme is recognised in either case, and the typed letters are kept as they are.
        QTest::newRow("upper-case https") << "HTTPS://Example.org"
                                          << "HTTPS://Example.org";
        QTest::newRow("mailto") << "mailto:club@example.org"
                                << "mailto:club@example.org";
        // The bare "ftp:" is enough to count as a scheme, as "mailto:" is, with no slashes after
        // it.
        QTest::newRow("ftp") << "ftp:files.example.org"
                             << "ftp:files.example.org";
        QTest::newRow("other scheme") << "svn://repo.example.org"
                                      << "svn://repo.example.org";
        // A slash stands before the "://" here, so "example.org/a" is no scheme and the address
        // gets the prefix. By contrast, "svn" in the row above has nothing but letters before the
        // separator.
        QTest::newRow("separator after a slash") << "example.org/a://b"
                                                 << "http://example.org/a://b";
        // What stands before "://" is "user:pw", which has a colon of its own and so is not taken
        // for a scheme.
        QTest::newRow("separator after a colon") << "user:pw://x"
                                                 << "http://user:pw://x";
        QTest::newRow("empty") << ""
                               << "";
    }
    void urlNormalisation() {
        QFETCH(QString, typed);
        QFETCH(QString, normalised);
        QCOMPARE(NormaliseUrl(typed), normalised);
    }

    // A contact's web site is normalised when its box loses the focus; the buttons
    // open the addresses and are enabled only while their boxes hold text.
    void contactAddresses() {
        SSheetFixture fixture;
        // Created before the sheet opens and alive until the end of the test, so the clicks below
        // reach it and not the desktop.
        CUrlRecorder desktop;
        auto contact = std::make_unique<CContact>();
        // The reference is taken before the pointer is moved. Moving a unique_ptr leaves the
        // object where it is, so it stays valid while the list owns the contact.
        CContact& person = *contact;
        fixture.doc.Contacts().Append(std::move(contact));
        OnNextSheet([](CItemSheet& sheet) {
            QVERIFY(!Field(sheet, QStringLiteral("webSiteOpen"))->isEnabled());
            Type(sheet, QStringLiteral("name"), QStringLiteral("Coin Club"));
            Type(sheet, QStringLiteral("webSite"), QStringLiteral("club.example.org/news"));
            // Typing the e-mail address takes the focus away from the web site box, and that is
            // what triggers the normalising checked next.
            Type(sheet, QStringLiteral("email"), QStringLiteral("club@example.org"));
            QCOMPARE(Field<QLineEdit>(sheet, QStringLiteral("webSite"))->text(),
                     QStringLiteral("http://club.example.org/news"));
            // The button has to open the normalised address, not the text that was typed.
            QTest::mouseClick(Field(sheet, QStringLiteral("webSiteOpen")), Qt::LeftButton);
            QTest::mouseClick(Field(sheet, QStringLiteral("emailOpen")), Qt::LeftButton);
            Type(sheet, QStringLiteral("mobilePhone"), QStringLiteral("555-0100"));
            ClickOk(sheet);
        });
        QVERIFY(person.ShowEditSheet(fixture.host, {}));
        QCOMPARE(person.GetTitle(), QStringLiteral("Coin Club"));
        QCOMPARE(person.GetWebSite(), QStringLiteral("http://club.example.org/news"));
        QCOMPARE(person.GetMobilePhone(), QStringLiteral("555-0100"));
        // The e-mail box holds the bare address, so the mailto: scheme is added when it is opened,
        // while the stored web site already carries its own.
        QCOMPARE(desktop.opened, QList<QUrl>({QUrl(QStringLiteral("http://club.example.org/news")),
                                              QUrl(QStringLiteral("mailto:club@example.org"))}));
    }

    // Unchecked years are stored as not given; a new title goes through SetTitle.
    void countryAndQualityEntries() {
        SSheetFixture fixture;
        auto& country = static_cast<CCountry&>(*fixture.doc.Countries().FindByName("Germany"));
        // With a start year set, the existsFromKnown box starts checked and one press unchecks it.
        // The end year is left alone and starts unchecked.
        country.SetExistsFrom(1949);
        OnNextSheet([](CItemSheet& sheet) {
            QCOMPARE(Field<QLineEdit>(sheet, QStringLiteral("existsTo"))->text(),
                     QStringLiteral("0"));
            // The year is typed first and its box unchecked afterwards, so 1871 stands in the edit
            // but must not be stored.
            Type(sheet, QStringLiteral("existsFrom"), QStringLiteral("1871"));
            Press(sheet, QStringLiteral("existsFromKnown"));
            // Checking this box without typing makes the displayed 0 a given year. A year of 0 and
            // a year not given are therefore two different stored values.
            Press(sheet, QStringLiteral("existsToKnown"));
            ClickOk(sheet);
        });
        QVERIFY(country.ShowEditSheet(fixture.host, {}));
        QCOMPARE(country.GetExistsFrom(), CCountry::kYearNotGiven);
        QCOMPARE(country.GetExistsTo(), 0);

        auto& level = static_cast<CQualityLevel&>(*fixture.doc.QualityLevels().At(0));
        OnNextSheet([](CItemSheet& sheet) {
            Type(sheet, QStringLiteral("title"), QStringLiteral("Gem"));
            Type(sheet, QStringLiteral("points"), QStringLiteral("99"));
            ClickOk(sheet);
        });
        QVERIFY(level.ShowEditSheet(fixture.host, {}));
        // The display name is put together from the points and the title, so "99, Gem" shows that
        // both edits arrived.
        QCOMPARE(level.GetDisplayName(), QStringLiteral("99, Gem"));
    }

    // An item that exists keeps a country that names no entry when its sheet is
    // confirmed unchanged; picking an entry replaces it.
    void unlistedValuesOfExistingItemsStay() {
        SSheetFixture fixture;
        CCollectible& coin = fixture.AddItem();
        coin.SetCountry(QStringLiteral("Atlantis"));
        QString shown;
        OnNextSheet([&shown](CItemSheet& sheet) {
            auto* country = Field<QComboBox>(sheet, QStringLiteral("country"));
            // An unlisted value cannot be selected, so no entry is current and the name appears as
            // the placeholder. If an entry were selected, the empty string would make the
            // comparison below fail.
            shown = country->currentIndex() < 0 ? country->placeholderText() : QString();
            ClickOk(sheet);
        });
        // The false return matters as much as the kept name: falling back to a listed country
        // would silently change the item.
        QVERIFY(!coin.ShowEditSheet(fixture.host, {}));
        QCOMPARE(shown, QStringLiteral("Atlantis"));
        QCOMPARE(coin.GetCountry(), QStringLiteral("Atlantis"));

        OnNextSheet([](CItemSheet& sheet) {
            Type(sheet, QStringLiteral("country"), QStringLiteral("Japan"));
            ClickOk(sheet);
        });
        QVERIFY(coin.ShowEditSheet(fixture.host, {}));
        QCOMPARE(coin.GetCountry(), QStringLiteral("Japan"));
    }

    // Entries that collectibles use are bold, when the setting asks.
    void comboBoldEntries() {
        SSheetFixture fixture;
        // This replaces the Germany that AddItem sets, so Japan is the one country in use.
        fixture.AddItem().SetCountry(QStringLiteral("Japan"));
        CRowIcons icons(SharedFlagsDb());
        for (const bool bold : {true, false}) {
            // Written before the combo is filled, since a combo filled earlier would not show the
            // setting of this round.
            CAppSettings::Write(Settings::MakeBoldUsedCountry, bold ? 1 : 0);
            CCountryCombo combo;
            combo.Fill(QStringLiteral("Japan"), CEntryCombo::Unlisted::Fallback, fixture.doc,
                       icons);
            QCOMPARE(combo.Value(), QStringLiteral("Japan"));
            // With the setting on, the condition is true for Japan and false for all other
            // entries; with it off, it is false for the whole list.
            for (int i = 0; i < combo.count(); ++i)
                QCOMPARE(combo.IsUsed(i), bold && combo.itemText(i) == QStringLiteral("Japan"));
        }
    }

    // A value that names no entry falls back to the last value (auto-fill), the
    // empty entry, "N/A", "n/a", else to none: the first entry is nobody's choice.
    void comboFallbacks_data() {
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<bool>("autoFill");
        QTest::addColumn<QString>("shown");
        const QStringList all{"Alpha", "n/a", "N/A", "", "Omega"};
        QTest::newRow("auto-fill") << all << true << "Omega";
        QTest::newRow("empty entry") << all << false << "";
        QTest::newRow("N/A") << QStringList{"Alpha", "n/a", "N/A", "Omega"} << false << "N/A";
        QTest::newRow("n/a") << QStringList{"Alpha", "n/a", "Omega"} << false << "n/a";
        QTest::newRow("none") << QStringList{"Alpha", "Omega"} << false << "";
    }
    void comboFallbacks() {
        QFETCH(QStringList, entries);
        QFETCH(bool, autoFill);
        QFETCH(QString, shown);
        CTestSettings settings;
        CAppSettings::Write(Settings::AutoFillCurrency, autoFill ? 1 : 0);
        CAppSettings::Write(Settings::LastCurrency, autoFill ? QStringLiteral("Omega") : QString());
        CColDoc doc;
        for (const QString& title : entries) {
            auto currency = std::make_unique<CCurrency>();
            currency->SetTitle(title);
            doc.Currencies().Append(std::move(currency));
        }
        CRowIcons icons(SharedFlagsDb());
        CCurrencyCombo combo;
        combo.Fill(QStringLiteral("Thaler"), CEntryCombo::Unlisted::Fallback, doc, icons);
        QCOMPARE(combo.Value(), shown);

        CColDoc empty;
        CCurrencyCombo none;
        none.Fill(QStringLiteral("Thaler"), CEntryCombo::Unlisted::Fallback, empty, icons);
        QCOMPARE(none.Value(), QStringLiteral("Thaler"));
    }

    // The calculator opened from a modal sheet takes keys typed into its window (a
    // window the sheet blocked would drop them), closes with Escape and with its
    // button, and never outlives the sheet.
    void datesCalculatorAnswersOverTheSheet() {
        CTestSettings settings;
        SScriptedDialogs dialogs;
        CColApp app(dialogs.Dialogs());
        QVERIFY(app.Start({}));
        QPointer<QDialog> leftOpen;
        QString shifted;
        bool closedByEscape = false;
        bool closedByButton = false;
        OnNextSheet([&](CItemSheet& sheet) {
            auto open = [&sheet]() -> QDialog* {
                auto* button = Field<QPushButton>(sheet, QStringLiteral("datesCalculator"));
                ShowPageOf(sheet, button);
                QTest::mouseClick(button, Qt::LeftButton);
                auto* calculator = sheet.findChild<QDialog*>(QStringLiteral("datesCalculator"));
                if (calculator && QTest::qWaitForWindowActive(calculator))
                    return calculator;
                return nullptr;
            };
            // A closed calculator deletes itself, maybe while the keys are handled.
            QPointer<QDialog> calculator = open();
            QVERIFY(calculator);
            auto* offset = calculator->findChild<QSpinBox*>(QStringLiteral("dayOffset"));
            auto* start = calculator->findChild<QDateEdit*>(QStringLiteral("startDate"));
            start->setDate(QDate(2000, 1, 1));
            offset->setFocus();
            offset->selectAll();
            for (const char key : {'3', '1'})
                QTest::keyClick(calculator->windowHandle(), key);
            QTest::keyClick(calculator->windowHandle(), Qt::Key_Up);
            shifted = calculator->findChild<QLabel*>(QStringLiteral("shiftedDate"))->text();
            QTest::keyClick(calculator->windowHandle(), Qt::Key_Escape);
            closedByEscape = !calculator || !calculator->isVisible();

            calculator = open();
            QVERIFY(calculator);
            auto* close =
                calculator->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Close);
            QTest::mouseClick(close, Qt::LeftButton);
            closedByButton = !calculator || !calculator->isVisible();

            leftOpen = open();
            sheet.reject();
        });
        QVERIFY(app.Frame().Commands().Trigger(app.Doc().Kind() == CollectibleKind::Banknote
                                                   ? CommandId::NewBanknote
                                                   : CommandId::NewCoin));
        QCOMPARE(shifted, QLocale().toString(QDate(2000, 2, 2), QLocale::LongFormat));
        QVERIFY(closedByEscape);
        QVERIFY(closedByButton);
        QTRY_VERIFY(!leftOpen || !leftOpen->isVisible());
    }

    // Duplicate in the Duplicates view returns to the root view, selects the copy and
    // opens its sheet; what is changed there goes to the copy only.
    void duplicateOpensTheSheetOnTheCopy() {
        CTestSettings settings;
        SScriptedDialogs dialogs;
        CColApp app(dialogs.Dialogs());
        QVERIFY(app.Start({}));
        CRecordingPrompts prompts;
        // Replaces the application's own prompts, so that the error at the end is recorded and not
        // shown in a box.
        app.Doc().SetPrompts(&prompts);
        CColDoc& doc = app.Doc();
        for (const char* mint : {"Ottawa", "Winnipeg"}) {
            auto note = CItemList::CreateItem(doc.Kind());
            // The cast relies on the started document holding banknotes, which the sheet's title
            // confirms further down.
            static_cast<CBanknote&>(*note).SetMint(QString::fromLatin1(mint));
            // The count of duplicates puts both notes into the Duplicates view, where the second
            // one is row 1.
            note->SetDuplicates(1);
            doc.Items().Append(std::move(note));
        }
        doc.SetCurrentView(ViewKind::Duplicates, true);
        CColListCtrl& list = app.Frame().View().ListCtrl();
        list.SelectRow(1);
        QString title;
        OnNextSheet([&title](CItemSheet& sheet) {
            title = sheet.windowTitle();
            // The new mint starts from the copy of "Winnipeg", so any mix-up between original and
            // copy shows in the two checks on mintOf below.
            Type(sheet, QStringLiteral("mint"), QStringLiteral("Ottawa II"));
            ClickOk(sheet);
        });
        QVERIFY(app.Frame().Commands().Trigger(CommandId::Duplicate));
        QCOMPARE(doc.CurrentView(), ViewKind::Collection);
        QCOMPARE(doc.Items().Count(), 3);
        QVERIFY(title.startsWith(QStringLiteral("Edit Banknote: ")));
        QCOMPARE(list.selectionModel()->selectedRows().size(), 1);
        // The copy is appended as the third item, so it is row 2 in the root view, not the row
        // that was selected in the Duplicates view.
        QCOMPARE(list.selectionModel()->selectedRows().front().row(), 2);
        auto mintOf = [&doc](int i) {
            return static_cast<CBanknote&>(*doc.Items().At(i)).GetMint();
        };
        QCOMPARE(mintOf(1), QStringLiteral("Winnipeg"));
        QCOMPARE(mintOf(2), QStringLiteral("Ottawa II"));
        QVERIFY(doc.IsModified());
        QVERIFY(prompts.errors.isEmpty());

        // Without a selected row nothing is copied and the failure is told.
        list.clearSelection();
        // Clearing the selection leaves the current row in place, so it is reset too; otherwise
        // the command could still find a row to work on.
        list.setCurrentIndex({});
        // No action is armed, as no sheet may open here.
        app.Frame().Commands().Trigger(CommandId::Duplicate);
        QCOMPARE(doc.Items().Count(), 3);
        QCOMPARE(prompts.errors, QStringList{"Unable to make clone of the selected banknote!"});
    }

    // One sheet for three coins that differ in mint and agree in country: the shared
    // country shows, the mint says it differs; a new country reaches all three, and
    // each keeps its own mint, pictures and index. Cancel changes nothing.
    void severalItemsInOneSheet() {
        SSheetFixture fixture;
        // The pointers stay usable while more coins are added because the list owns the coins by
        // pointer.
        std::vector<CCollectible*> coins;
        // Each coin gets its own mint, an index from 10 to 12 and a picture 4 to 6 pixels wide, so
        // a value copied from one coin to another changes its stored bytes.
        for (const int i : {0, 1, 2}) {
            CCollectible& coin = fixture.AddItem();
            static_cast<CCoin&>(coin).SetMint(QStringList{"Berlin", "Munich", "Hamburg"}[i]);
            coin.SetIndex(static_cast<std::uint32_t>(10 + i));
            coin.AppendImage(PlainPicture(QStringLiteral("scan %1").arg(i), {4 + i, 4}, Qt::red));
            coins.push_back(&coin);
        }
        std::vector<QByteArray> before;
        for (CCollectible* coin : coins)
            before.push_back(Stored(*coin));

        OnNextSheet([](CItemSheet& sheet) {
            Type(sheet, QStringLiteral("country"), QStringLiteral("Japan"));
            ClickCancel(sheet);
        });
        // After Cancel the set of changes is empty, although a new country had been picked.
        QVERIFY(fixture.host.EditItems(coins).IsEmpty());
        for (size_t i = 0; i < coins.size(); ++i)
            QCOMPARE(Stored(*coins[i]), before[i]);

        QString title;
        QStringList tabs;
        QString country;
        QString mint;
        QString mintPlaceholder;
        OnNextSheet([&](CItemSheet& sheet) {
            title = sheet.windowTitle();
            tabs = TabTitles(sheet);
            country = Field<QComboBox>(sheet, QStringLiteral("country"))->currentText();
            auto* mints = Field<QComboBox>(sheet, QStringLiteral("mint"));
            // The edit is empty and the hint is a placeholder, so "(several values)" is never the
            // field's text and cannot be written to the coins.
            mint = mints->currentText();
            mintPlaceholder = mints->lineEdit()->placeholderText();
            Type(sheet, QStringLiteral("country"), QStringLiteral("Japan"));
            ClickOk(sheet);
        });
        const CFieldChanges changes = fixture.host.EditItems(coins);
        QCOMPARE(title, QStringLiteral("Edit 3 Coins"));
        QVERIFY(!tabs.contains(QStringLiteral("Images")));
        QCOMPARE(country, QStringLiteral("Germany"));
        QCOMPARE(mint, QString());
        QCOMPARE(mintPlaceholder, QStringLiteral("(several values)"));
        QCOMPARE(changes.RecordCount(), 3);
        // One change for each coin and none for the mint: a field that was not touched does not
        // count as a change, even where the coins differ.
        QCOMPARE(changes.Changes().size(), size_t(3));
        for (const SFieldChange& change : changes.Changes()) {
            QCOMPARE(change.before, QVariant(QStringLiteral("Germany")));
            QCOMPARE(change.after, QVariant(QStringLiteral("Japan")));
        }
        for (size_t i = 0; i < coins.size(); ++i) {
            QCOMPARE(coins[i]->GetCountry(), QStringLiteral("Japan"));
            // With the country put back, every byte is what it was.
            coins[i]->SetCountry(QStringLiteral("Germany"));
            QCOMPARE(Stored(*coins[i]), before[i]);
        }
    }

    // Fields left on "(several values)" are no edit, whatever their kind (a list entry,
    // a text, a number, a year, a date): only the field typed into reaches the items,
    // each keeps its own other values, and the undo takes back only that one.
    void fieldsLeftOnSeveralValuesKeepEachItemsOwn() {
        SSheetFixture fixture;
        fixture.doc.SetUndoLimit(10);
        const QStringList countries{"Germany", "Austria", "France"};
        std::vector<std::uint32_t> keys;
        std::vector<CCollectible*> coins;
        for (const int i : {0, 1, 2}) {
            auto& coin = static_cast<CCoin&>(fixture.AddItem());
            coin.SetCountry(countries[i]);
            coin.SetMint(QStringList{"Berlin", "Vienna", "Paris"}[i]);
            coin.SetNominal(static_cast<float>(i + 1));
            coin.Year().SetYear(1900 + i);
            coin.SetIncomeDate(1'000'000'000 + i * 86'400);
            coin.SetComments(QStringLiteral("Note %1").arg(i));
            coin.SetStorage(QStringLiteral("Album %1").arg(i));
            keys.push_back(coin.GetKey());
            coins.push_back(&coin);
        }
        std::vector<QByteArray> before;
        for (CCollectible* coin : coins)
            before.push_back(Stored(*coin));

        OnNextSheet([](CItemSheet& sheet) {
            Type(sheet, QStringLiteral("storage"), QStringLiteral("Box 1"));
            ClickOk(sheet);
        });
        const CFieldChanges changes = fixture.doc.EditItems(keys);
        QCOMPARE(changes.Changes().size(), size_t(3));
        for (const SFieldChange& change : changes.Changes())
            QCOMPARE(change.after, QVariant(QStringLiteral("Box 1")));
        for (size_t i = 0; i < coins.size(); ++i) {
            const auto& coin =
                static_cast<const CCoin&>(*fixture.doc.Items().At(static_cast<int>(i)));
            QCOMPARE(coin.GetCountry(), countries[static_cast<int>(i)]);
            QCOMPARE(coin.Year().GetYear(), 1900 + static_cast<int>(i));
            QCOMPARE(coin.GetNominal(), static_cast<float>(i + 1));
            QCOMPARE(coin.GetIncomeDate(), 1'000'000'000 + static_cast<std::int64_t>(i) * 86'400);
            QCOMPARE(coin.GetComments(), QStringLiteral("Note %1").arg(i));
            QCOMPARE(coin.GetStorage(), QStringLiteral("Box 1"));
        }
        QVERIFY(fixture.doc.Undo());
        for (size_t i = 0; i < coins.size(); ++i)
            QCOMPARE(Stored(*fixture.doc.Items().At(static_cast<int>(i))), before[i]);
    }

    // Ctrl+A and Edit in the window: one sheet for the selected items, one refresh of
    // the list, and the items stay selected.
    void severalSelectedItemsEditedFromTheWindow() {
        CTestSettings settings;
        SScriptedDialogs dialogs;
        CColApp app(dialogs.Dialogs());
        QVERIFY(app.Start({}));
        CColDoc& doc = app.Doc();
        for (const char* mint : {"Ottawa", "Winnipeg", "Hull"}) {
            auto note = CItemList::CreateItem(doc.Kind());
            static_cast<CBanknote&>(*note).SetMint(QString::fromLatin1(mint));
            doc.Items().Append(std::move(note));
        }
        // The notes were appended straight to the document, so the window has to be told before
        // the list shows them.
        doc.UpdateAllViews(UpdateHint::CollectibleAdded);
        CColListCtrl& list = app.Frame().View().ListCtrl();
        list.setFocus();
        QTest::keyClick(&list, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(list.SelectedRows(), (std::vector<int>{0, 1, 2}));
        // The spy starts after the refresh above, so it counts the resets caused by the edit
        // alone.
        QSignalSpy refreshed(&app.Frame().View().ListAdapter(), &QAbstractItemModel::modelReset);
        QString title;
        OnNextSheet([&title](CItemSheet& sheet) {
            title = sheet.windowTitle();
            Type(sheet, QStringLiteral("storage"), QStringLiteral("Box 9"));
            ClickOk(sheet);
        });
        QVERIFY(app.Frame().Commands().Trigger(CommandId::Edit));
        QCOMPARE(title, QStringLiteral("Edit 3 Banknotes"));
        // Three changed items must lead to one reset, not to one for each item.
        QCOMPARE(refreshed.size(), 1);
        QVERIFY(doc.IsModified());
        for (int i = 0; i < 3; ++i)
            QCOMPARE(doc.Items().At(i)->GetStorage(), QStringLiteral("Box 9"));
        // A model reset clears the selection of a view, so the selected rows have to be restored
        // after the refresh.
        QCOMPARE(list.SelectedRows(), (std::vector<int>{0, 1, 2}));
    }
};

// Supplies main() with a QApplication, which the widgets need. The generated moc source is
// included below because the classes with Q_OBJECT are declared in a source file.
QTEST_MAIN(SheetsTest)
#include "SheetsTest.moc"
