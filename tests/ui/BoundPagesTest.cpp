/*
 * Drives the edit sheets' pages through real widgets: keys are typed, boxes clicked and sheets
 * accepted, and the outcome is compared with what the records held before. The first test binds a
 * single row to a global probe that holds the value and counts the writes. The second takes the
 * changes two pages report through revert and apply. The third opens whole sheets and accepts them
 * untouched, comparing stored bytes from before and after. The last one opens no window and reads
 * the file of texts gathered for translation.
 */
#include "Fakes.h"
#include "UiTestSupport.h"
#include "browse/BrowseDatabases.h"
#include "core/Banknote.h"
#include "core/Book.h"
#include "core/Coin.h"
#include "core/ColDoc.h"
#include "core/Contact.h"
#include "core/Country.h"
#include "core/Currency.h"
#include "core/DocArchive.h"
#include "core/KindNames.h"
#include "core/Poster.h"
#include "core/QualityLevel.h"
#include "core/Stamp.h"
#include "ui/sheets/BoundPage.h"
#include "ui/sheets/EditSheetHost.h"
#include "ui/sheets/ItemSheet.h"
#include "ui/sheets/PageCB.h"
#include "ui/sheets/PageCoinInfo.h"
#include "ui/sheets/PagePrice.h"
#include "ui/sheets/SheetContext.h"
#include "ui/view/RowIcons.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMultiHash>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QXmlStreamReader>

#include <functional>

namespace {

// The value a probe row is bound to, and how often the page wrote it.
struct SProbeValue {
    QVariant value;
    int writes = 0;
};
// Global because the two accessors below capture nothing. It outlives a data row, so the test has
// to reset it before it builds the page.
SProbeValue g_probe;

// Both accessors ignore the record they are given, so a write shows up in g_probe and leaves the
// item in the context alone. The object's address matters too: the test checks that a reported
// change points to this very field.
constexpr SFieldEdit kProbeField{[](const CEntryBase&) { return g_probe.value; },
                                 [](CEntryBase&, const QVariant& value) {
                                     g_probe.value = value;
                                     ++g_probe.writes;
                                 }};

// The cases below rely on the order and on the second strings: the radio case goes from index 1 to
// 2 and finds its button by the object name "third".
constexpr SChoice kProbeChoices[] = {{"First", "first"}, {"Second", "second"}, {"Third", "third"}};

// A page of one row of a kind, bound to the probe.
class CProbePage : public CBoundPage {
public:
    // The row is copied first because AddRows gets a one-element range that points into m_row,
    // which then lives as long as the page. Load comes last, when the editor it fills exists.
    CProbePage(const SPageRow& row, const SSheetContext& context)
        : CBoundPage(QStringLiteral("Probe"), QString(), context), m_row(row) {
        AddRows({&m_row, 1});
        Load();
    }
    // Finds the editor by object name, so the row built in the test has to be named "probe" as
    // well.
    QWidget* Field() const { return FieldOf("probe"); }

private:
    SPageRow m_row;
};

using Shown = std::function<QVariant(QWidget&)>;
using Change = std::function<void(QWidget&)>;

// Selects and deletes the old text first, so that "alpha" becomes "beta" and not "alphabeta". The
// text arrives as key presses, so the widget's own key handling and any validator take part, which
// setting it from code would bypass.
void Retype(QWidget& field, const QString& text) {
    field.setFocus();
    QTest::keyClick(&field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&field, Qt::Key_Delete);
    QTest::keyClicks(&field, text);
}

// What an editor kind shows, how the user changes it, and the value it then holds.
struct SEditorCase {
    EditorKind editor;
    // Put into the probe before the page is built, and expected as the "before" value of the
    // reported change.
    QVariant loaded;
    Shown shown;
    Change change;
    // What the probe must hold after the write, which can differ from the text on screen, as for
    // the quality levels.
    QVariant changed;
};

// The cast is unchecked, so a case may use this only with an editor kind whose widget is a
// QLineEdit. The same holds for ComboText and QComboBox.
QVariant LineText(QWidget& field) {
    return static_cast<QLineEdit&>(field).text();
}

QVariant ComboText(QWidget& field) {
    return static_cast<QComboBox&>(field).currentText();
}

} // namespace

// Lets a whole case travel as one column of the test data. The macro has to stand outside any
// namespace, so it follows the end of the unnamed one.
Q_DECLARE_METATYPE(SEditorCase)

class BoundPagesTest : public QObject {
    Q_OBJECT
private slots:
    // Every kind of row shows the value it is bound to, writes nothing while the user
    // leaves it alone, and writes the new value once when the user changes it.
    void everyRowLoadsAndWritesOnlyWhatChanged_data() {
        QTest::addColumn<SEditorCase>("probe");
        QTest::newRow("text") << SEditorCase{EditorKind::Text, "alpha", LineText,
                                             [](QWidget& f) { Retype(f, QStringLiteral("beta")); },
                                             "beta"};
        QTest::newRow("several lines") << SEditorCase{
            EditorKind::MultiLineText, "one\ntwo",
            [](QWidget& f) { return QVariant(static_cast<QPlainTextEdit&>(f).toPlainText()); },
            [](QWidget& f) { Retype(f, QStringLiteral("three")); }, "three"};
        // The keys are sent to the combo box itself, which passes them on to its line edit.
        QTest::newRow("values in use")
            << SEditorCase{EditorKind::ValueCombo, "Munich", ComboText,
                           [](QWidget& f) { Retype(f, QStringLiteral("Berlin")); }, "Berlin"};
        // 7.5 and 8.25 have exact float values, so no rounding gets between the typed text and the
        // number compared. The float type also selects the branch in the test that expects a fixed
        // text.
        QTest::newRow("decimal number")
            << SEditorCase{EditorKind::Number, 7.5f, LineText,
                           [](QWidget& f) { Retype(f, QStringLiteral("8.25")); }, 8.25f};
        QTest::newRow("whole number")
            << SEditorCase{EditorKind::WholeNumber, 42, LineText,
                           [](QWidget& f) { Retype(f, QStringLiteral("43")); }, 43};
        // The spin box works with int while the bound value is unsigned. One press of the Up key
        // has to take it from 3 to 4.
        QTest::newRow("counter") << SEditorCase{
            EditorKind::Counter, QVariant::fromValue(std::uint32_t(3)),
            [](QWidget& f) { return QVariant(static_cast<QSpinBox&>(f).value()); },
            [](QWidget& f) {
                f.setFocus();
                QTest::keyClick(&f, Qt::Key_Up);
            },
            QVariant::fromValue(std::uint32_t(4))};
        // The date is set directly, which keeps the case independent of the order of day, month
        // and year in the display format.
        QTest::newRow("date") << SEditorCase{
            EditorKind::Date, QDate(2001, 2, 3),
            [](QWidget& f) { return QVariant(static_cast<QDateEdit&>(f).date()); },
            [](QWidget& f) { static_cast<QDateEdit&>(f).setDate(QDate(2002, 3, 4)); },
            QDate(2002, 3, 4)};
        QTest::newRow("check") << SEditorCase{
            EditorKind::Check, true,
            [](QWidget& f) { return QVariant(static_cast<QCheckBox&>(f).isChecked()); },
            [](QWidget& f) {
                f.setFocus();
                QTest::keyClick(&f, Qt::Key_Space);
            },
            false};
        // The checked button's id has to equal the index of the choice: 1 on loading, then 2 after
        // the click on the third button.
        QTest::newRow("radio group") << SEditorCase{
            EditorKind::RadioGroup, 1,
            [](QWidget& f) { return QVariant(f.findChild<QButtonGroup*>()->checkedId()); },
            [](QWidget& f) { f.findChild<QRadioButton*>(QStringLiteral("third"))->click(); }, 2};
        QTest::newRow("choice") << SEditorCase{
            EditorKind::Choice, 0,
            [](QWidget& f) { return QVariant(static_cast<QComboBox&>(f).currentIndex()); },
            [](QWidget& f) { static_cast<QComboBox&>(f).setCurrentIndex(2); }, 2};
        // France has to be in the new document's country list. Otherwise findText gives -1, which
        // clears the selection instead of choosing a country.
        QTest::newRow("country list")
            << SEditorCase{EditorKind::EntryCombo, "Japan", ComboText,
                           [](QWidget& f) {
                               auto& combo = static_cast<QComboBox&>(f);
                               combo.setCurrentIndex(combo.findText(QStringLiteral("France")));
                           },
                           "France"};
        // The expected value stays empty here because it depends on the document's own levels; the
        // test fills it in once the document exists.
        QTest::newRow("quality levels") << SEditorCase{
            EditorKind::EntryList, "MS-63",
            [](QWidget& f) { return QVariant(static_cast<QListWidget&>(f).currentItem()->text()); },
            [](QWidget& f) { static_cast<QListWidget&>(f).setCurrentRow(0); }, QVariant()};
    }
    void everyRowLoadsAndWritesOnlyWhatChanged() {
        QFETCH(SEditorCase, probe);
        CTestSettings settings;
        CColDoc doc;
        doc.NewDocument(CollectibleKind::Coin);
        CRowIcons icons(SharedFlagsDb());
        const SSheetServices services;
        // Only gives the context an item to edit. It is not part of the document, and the probe
        // field never touches it.
        CCoin record;
        const SSheetContext context{doc, icons, services, CEntryCombo::Unlisted::Keep, {&record}};
        // Has to precede the page, whose constructor already reads the probe. It also sets the
        // write count back to 0.
        g_probe = {probe.loaded, 0};
        const SPageRow row{.label = "&Probe:",
                           .objectName = "probe",
                           .editor = probe.editor,
                           .bind = Field(kProbeField),
                           .choices = kProbeChoices,
                           .entries = probe.editor == EditorKind::EntryList
                                          ? EntryType::QualityLevel
                                          : EntryType::Country};
        CProbePage page(row, context);
        page.show();
        QWidget& field = *page.Field();

        // The list shows a level's display name, while the value written is its title. MS-63 must
        // not be the first level, or choosing row 0 would change nothing and no write would be
        // counted.
        if (probe.editor == EditorKind::EntryList) {
            const auto& level = static_cast<const CQualityLevel&>(
                *doc.QualityLevels().FindByName(probe.loaded.toString()));
            QCOMPARE(probe.shown(field), QVariant(level.GetDisplayName()));
            probe.changed = doc.QualityLevels().At(0)->GetTitle();
        } else if (probe.loaded.typeId() == QMetaType::Float) {
            QCOMPARE(probe.shown(field), QVariant(QStringLiteral("7.5")));
        } else {
            // Compared as text, because the types may differ: the counter's unsigned 3 and the
            // spin box's int 3 both read "3".
            QCOMPARE(probe.shown(field).toString(), probe.loaded.toString());
        }
        // Written back before the user has done anything, so a value altered merely by loading and
        // showing it would be caught here. The page has to stay usable for the second call below.
        QVERIFY(page.WriteBack().empty());
        QCOMPARE(g_probe.writes, 0);

        probe.change(field);
        const PageChanges changes = page.WriteBack();
        QCOMPARE(g_probe.writes, 1);
        QCOMPARE(g_probe.value, probe.changed);
        QCOMPARE(changes.size(), size_t(1));
        QCOMPARE(changes.front().name, QStringLiteral("probe"));
        QCOMPARE(changes.front().field, &kProbeField);
        QCOMPARE(changes.front().before, probe.loaded);
        QCOMPARE(changes.front().after, probe.changed);
    }

    // What a page returns names each field it wrote with the value before and after;
    // the list puts every value back and writes it again.
    void changedFieldsCanBeRevertedAndApplied() {
        CTestSettings settings;
        CColDoc doc;
        doc.NewDocument(CollectibleKind::Coin);
        CRowIcons icons(SharedFlagsDb());
        const SSheetServices services;
        auto added = std::make_unique<CCoin>();
        added->SetWeight(4.5f);
        added->Price().SetPrice(12.0f);
        // The coin moves into the document because Revert and Apply are given only the document,
        // and each change names its record by key. Append returns the index that At needs to reach
        // the coin again.
        CCoin& coin = static_cast<CCoin&>(*doc.Items().At(doc.Items().Append(std::move(added))));
        const QByteArray before = Stored(coin);
        const SSheetContext context{doc, icons, services, CEntryCombo::Unlisted::Keep, {&coin}};
        CPageCoinInfo info(context);
        CPagePrice price(context);
        info.show();
        price.show();
        Retype(*info.findChild<QLineEdit*>(QStringLiteral("weight")), QStringLiteral("8"));
        Retype(*info.findChild<QComboBox*>(QStringLiteral("material"))->lineEdit(),
               QStringLiteral("Gold"));
        // Setting a price of 12 above has made the price known, so this click clears the mark: the
        // change runs from true to false.
        price.findChild<QCheckBox*>(QStringLiteral("priceKnown"))->click();

        PageChanges changes = info.WriteBack();
        const PageChanges priceChanges = price.WriteBack();
        // The order counts for the indexes used below: the info page's weight and material come
        // first, then the price page's check box.
        changes.insert(changes.end(), priceChanges.begin(), priceChanges.end());
        QStringList names;
        for (const SPageChange& change : changes)
            names << change.name;
        QCOMPARE(names, (QStringList{"weight", "material", "priceKnown"}));
        QCOMPARE(changes[0].before, QVariant(4.5f));
        QCOMPARE(changes[0].after, QVariant(8.0f));
        // A material that was never set is reported as an empty string, which is not equal to an
        // invalid QVariant.
        QCOMPARE(changes[1].before, QVariant(QString()));
        QCOMPARE(changes[1].after, QVariant(QStringLiteral("Gold")));
        QCOMPARE(changes[2].before, QVariant(true));
        QCOMPARE(changes[2].after, QVariant(false));
        QCOMPARE(coin.GetWeight(), 8.0f);
        // Clearing the mark leaves the amount itself in place; only the flag changes.
        QCOMPARE(coin.Price().GetPrice(), 12.0f);
        QVERIFY(!coin.Price().IsPriceKnown());

        CFieldChanges edit;
        // A page reports the field and its two values but not the record, so the key is added
        // here.
        for (const SPageChange& change : changes)
            edit.Add({coin.GetKey(), change.field, change.before, change.after});
        const QByteArray after = Stored(coin);
        // Whole records are compared, not just the three fields, so a revert that disturbed
        // something else, or an apply that missed a side effect of the first write, would fail.
        edit.Revert(doc);
        QCOMPARE(Stored(coin), before);
        edit.Apply(doc);
        QCOMPARE(Stored(coin), after);
    }

    // Every page of every sheet, confirmed as it opened, writes nothing: no field
    // counts as changed where the record's values were shown as they are.
    void unchangedPagesWriteNothing_data() {
        QTest::addColumn<int>("kind");
        // The running number is cast back to CollectibleKind in the test, so the kinds have to be
        // numbered from 0 without gaps.
        for (int kind = 0; kind < kCollectibleKindCount; ++kind)
            QTest::newRow(qPrintable(KindName(kind, false, true))) << kind;
    }
    void unchangedPagesWriteNothing() {
        QFETCH(int, kind);
        CTestSettings settings;
        // Declared before the document that is given its address, so it is destroyed after it.
        CRecordingPrompts prompts;
        CColDoc doc;
        doc.SetPrompts(&prompts);
        doc.NewDocument(static_cast<CollectibleKind>(kind));
        doc.Items().Names().SetPageFlag(true);
        CEditSheetHost host(doc, nullptr, SSheetServices());
        doc.SetEditSheetHost(&host);
        // Every exported field of the item holds a value of its own.
        auto item = CItemList::CreateItem(doc.Kind());
        ExportFieldList fields;
        item->ExportFields(fields);
        int n = 0;
        for (const SExportField& field : fields) {
            ++n;
            // Lower-cased to match the two literals below; ImportField gets the same lower-case
            // name.
            const QString tag = QString(field.name).toLower();
            // Country and quality are picked from the document's lists, so they get names that
            // exist there instead of a numbered text.
            if (tag == u"country")
                item->ImportField(tag, QStringLiteral("France"));
            else if (tag == u"quality")
                item->ImportField(tag, doc.QualityLevels().At(1)->GetTitle());
            else if (field.kind == ExportKind::Text)
                item->ImportField(tag, QStringLiteral("Text %1").arg(n));
            else
                item->ImportField(tag, QString::number(n % 2 ? n : 1.25 * n));
        }
        // A plain text editor gives line breaks back as a bare \n. With \r\n in the record, a page
        // that compared the raw texts would take the untouched comment for an edited one.
        item->SetComments(QStringLiteral("one\r\ntwo"));
        CCollectible& record = *doc.Items().At(doc.Items().Append(std::move(item)));
        const QByteArray before = Stored(record);
        // Queued before the call below, which does not return until the sheet is closed. The timer
        // fires inside the sheet's own event loop and accepts it there.
        QTimer::singleShot(0, [] {
            if (auto* sheet = qobject_cast<CItemSheet*>(QApplication::activeModalWidget()))
                sheet->accept();
        });
        // False means that nothing changed, although the sheet was accepted and not cancelled.
        QVERIFY(!record.ShowEditSheet(host, {}));
        QCOMPARE(Stored(record), before);

        for (const EntryType type : {EntryType::Country, EntryType::Currency,
                                     EntryType::QualityLevel, EntryType::Contact}) {
            CEntryList& list = doc.Entries(type);
            // A list that the new document leaves empty gets one element, so that At(0) has
            // something to open.
            if (list.IsEmpty())
                list.Append(list.CreateElement());
            CEntryBase& entry = *list.At(0);
            entry.SetComments(QStringLiteral("A note."));
            const QByteArray entryBefore = Stored(entry);
            // A single shot fires once, so each sheet needs a timer of its own.
            QTimer::singleShot(0, [] {
                if (auto* sheet = qobject_cast<CItemSheet*>(QApplication::activeModalWidget()))
                    sheet->accept();
            });
            QVERIFY(!entry.ShowEditSheet(host, {}));
            QCOMPARE(Stored(entry), entryBefore);
        }
    }

    // The build gathers the window's texts for translators: the rows' labels, the
    // commands and the dialogs' titles, each under the class that shows it.
    void textsAreGatheredForTranslators() {
        // The path comes in as a macro, which has to expand to a string literal for QStringLiteral
        // to take it.
        QFile file(QStringLiteral(VELLUMARK_TS_FILE));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&file);
        QMultiHash<QString, QString> sources;
        QString context;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            // A context's name stands before its messages, so the last name read applies to each
            // source text until the next one. One class has many texts, hence the multi-hash.
            if (xml.name() == u"name")
                context = xml.readElementText();
            else if (xml.name() == u"source")
                sources.insert(context, xml.readElementText());
        }
        // The loop also ends on a parse error, so without this check a damaged file would pass for
        // a short one.
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        // Texts are looked up exactly as the code spells them, ampersands included, so rewording a
        // label means changing it here too.
        for (const auto& [where, text] :
             {std::pair{"CPageCB", "&Emmission year:"},
              std::pair{"CPageCollection", "Income &from:"},
              std::pair{"CBoundPage", "(several values)"},
              std::pair{"CSettingsDialog", "Miscellaneous"},
              std::pair{"CMiscSettingsPage", "Save &position on exit"},
              std::pair{"COptionPageSummary", "Number of images:"},
              std::pair{"CommandTable", "&Edit..."}, std::pair{"CEditSheetHost", "Edit %1 %2"}})
            QVERIFY2(sources.contains(QLatin1String(where), QLatin1String(text)), text);
        // A lower bound that notices when whole groups of texts drop out. Texts are counted per
        // class, so the same label in two classes counts twice.
        QVERIFY(sources.size() > 400);
    }
};

QTEST_MAIN(BoundPagesTest)
#include "BoundPagesTest.moc"
