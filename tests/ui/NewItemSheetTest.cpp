#include "Fakes.h"
#include "UiTestSupport.h"
#include "browse/BrowseDatabases.h"
#include "browse/ListModel.h"
#include "core/Coin.h"
#include "core/ColDoc.h"
#include "ui/app/ColApp.h"
#include "ui/commands/CommandRegistry.h"
#include "ui/frame/ColMainFrame.h"
#include "ui/sheets/EditSheetHost.h"
#include "ui/sheets/EntryCombo.h"
#include "ui/sheets/ItemSheet.h"
#include "ui/sheets/SheetPage.h"
#include "ui/view/ColListCtrl.h"
#include "ui/view/ColView.h"
#include "ui/view/RowIcons.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

// Runs an action on the next edit sheet once it is shown and active.
void OnNextSheet(std::function<void(CItemSheet&)> action) {
    auto* poll = new QTimer;
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, [poll, action] {
        auto* sheet = qobject_cast<CItemSheet*>(QApplication::activeModalWidget());
        if (!sheet || !sheet->isVisible())
            return;
        poll->stop();
        poll->deleteLater();
        sheet->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(sheet));
        action(*sheet);
        if (sheet->isVisible())
            sheet->reject();
    });
    poll->start();
}

// The field that has the keys, as the page names it (a combo for its line).
QString FocusedField() {
    QWidget* focused = QApplication::focusWidget();
    if (focused && qobject_cast<QComboBox*>(focused->parentWidget()))
        focused = focused->parentWidget();
    return focused ? focused->objectName() : QString();
}

void ClickOk(CItemSheet& sheet) {
    QTest::mouseClick(sheet.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok),
                      Qt::LeftButton);
}

// A document seeded with the built-in lists, its sheets shown by the real host.
struct SNewItemFixture {
    explicit SNewItemFixture(CollectibleKind kind = CollectibleKind::Coin) {
        doc.SetPrompts(&prompts);
        doc.SetEditSheetHost(&host);
        doc.NewDocument(kind);
    }

    CTestSettings settings;
    CRecordingPrompts prompts;
    CColDoc doc;
    CEditSheetHost host{doc, nullptr, SSheetServices{[](CommandId) {}, {}}};
};

// The locale's country and currency for a test, the default one restored after it.
class CLocaleScope {
public:
    explicit CLocaleScope(const QLocale& locale) { QLocale::setDefault(locale); }
    ~CLocaleScope() { QLocale::setDefault(m_before); }
    CLocaleScope(const CLocaleScope&) = delete;
    CLocaleScope& operator=(const CLocaleScope&) = delete;

private:
    QLocale m_before;
};

} // namespace

Q_DECLARE_METATYPE(CollectibleKind)

class NewItemSheetTest : public QObject {
    Q_OBJECT
private slots:
    // The keys start in the first field; Tab walks the fields as laid out, from the
    // year's check box to its box once the year is known, and no web link on the way.
    void focusStartsInTheFirstFieldAndTabFollowsTheLayout_data() {
        QTest::addColumn<CollectibleKind>("kind");
        QTest::newRow("coin") << CollectibleKind::Coin;
        QTest::newRow("banknote") << CollectibleKind::Banknote;
    }
    void focusStartsInTheFirstFieldAndTabFollowsTheLayout() {
        QFETCH(CollectibleKind, kind);
        SNewItemFixture fixture(kind);
        const struct {
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
        } keys[] = {{Qt::Key_Tab, {}},
                    {Qt::Key_Tab, {}},
                    {Qt::Key_Tab, {}},
                    {Qt::Key_Space, {}},
                    {Qt::Key_Tab, Qt::ShiftModifier},
                    {Qt::Key_Tab, {}},
                    {Qt::Key_Tab, {}}};
        QStringList seen;
        bool linkShown = true;
        OnNextSheet([&](CItemSheet& sheet) {
            linkShown = sheet.findChild<QWidget*>(QStringLiteral("productSite")) != nullptr;
            seen << FocusedField();
            QCOMPARE(seen.front(), QStringLiteral("nominal"));
            for (const auto& [key, modifiers] : keys) {
                QTest::keyClick(QApplication::focusWidget(), key, modifiers);
                seen << FocusedField();
            }
        });
        fixture.doc.AddNewItem();
        QCOMPARE(seen, (QStringList{"nominal", "currency", "country", "yearKnown", "year",
                                    "yearKnown", "year", "inUse"}));
        QVERIFY(!linkShown);
    }

    // A click on another field while the completer's list is open reaches that field:
    // what is typed next lands there, not in the field before.
    void aCompleterNeverTakesAClickMeantForAnotherField() {
        SNewItemFixture fixture;
        auto coin = std::make_unique<CCoin>();
        coin->SetStorage(QStringLiteral("Album 3, page 12"));
        fixture.doc.Items().Append(std::move(coin));
        QString storage;
        QString index;
        bool popupShown = false;
        OnNextSheet([&](CItemSheet& sheet) {
            auto* storageBox = sheet.findChild<QComboBox*>(QStringLiteral("storage"));
            auto* indexBox = sheet.findChild<QLineEdit*>(QStringLiteral("index"));
            QVERIFY(storageBox && indexBox);
            for (QWidget* w = storageBox; w; w = w->parentWidget())
                if (auto* page = qobject_cast<CSheetPage*>(w))
                    sheet.Tabs().setCurrentWidget(page);
            storageBox->setFocus();
            QTest::keyClicks(storageBox->lineEdit(), QStringLiteral("Album 3"));
            QAbstractItemView* popup = storageBox->completer()->popup();
            QTRY_VERIFY(popup->isVisible());
            popupShown = true;
            // While a pop-up is open the window system hands it every click, also one
            // outside it.
            const QPoint target = indexBox->mapToGlobal(indexBox->rect().center());
            QTest::mouseClick(popup, Qt::LeftButton, {}, popup->mapFromGlobal(target));
            QTRY_VERIFY(!popup->isVisible());
            QCOMPARE(QApplication::focusWidget(), indexBox);
            QTest::keyClick(indexBox, Qt::Key_End);
            const QString before = indexBox->text();
            QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("2841"));
            storage = storageBox->currentText();
            index = indexBox->text().mid(before.size());
        });
        fixture.doc.AddNewItem();
        QVERIFY(popupShown);
        QCOMPARE(storage, QStringLiteral("Album 3"));
        QCOMPARE(index, QStringLiteral("2841"));
    }

    // With no last country stored a new item names the user's country and currency,
    // as the built-in lists call them; a locale without a country names none.
    void countryAndCurrencyFollowTheLocale_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("country");
        QTest::addColumn<QString>("currency");
        QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << "Germany"
                                << "Euro";
        QTest::newRow("US") << QLocale(QLocale::English, QLocale::UnitedStates) << "U.S.A."
                            << "Dollar";
        QTest::newRow("Swiss French")
            << QLocale(QLocale::French, QLocale::Switzerland) << "Switzerland"
            << "Franc";
        // The locale data name the yen in Japanese only: no currency is guessed.
        QTest::newRow("Japanese") << QLocale(QLocale::Japanese, QLocale::Japan) << "Japan"
                                  << "";
        QTest::newRow("C") << QLocale::c() << ""
                           << "";
    }
    void countryAndCurrencyFollowTheLocale() {
        QFETCH(QLocale, locale);
        QFETCH(QString, country);
        QFETCH(QString, currency);
        const CLocaleScope scope(locale);
        SNewItemFixture fixture;
        CAppSettings::Write(Settings::AutoFillCountry, 1);
        CAppSettings::Write(Settings::LastCountry, QString());
        CAppSettings::Write(Settings::LastCurrency, QString());
        QString shownCountry;
        QString shownCurrency;
        OnNextSheet([&](CItemSheet& sheet) {
            shownCountry = sheet.findChild<CEntryCombo*>(QStringLiteral("country"))->Value();
            shownCurrency = sheet.findChild<CEntryCombo*>(QStringLiteral("currency"))->Value();
            ClickOk(sheet);
        });
        QVERIFY(fixture.doc.AddNewItem());
        QCOMPARE(shownCountry, country);
        QCOMPARE(shownCurrency, currency);
        QCOMPARE(fixture.doc.Items().At(0)->GetCountry(), country);
        QCOMPARE(fixture.doc.Items().At(0)->GetCurrency(), currency);
    }

    // After OK in the window the new coin is the selected row, in sight, wherever the
    // sort put it.
    void theNewItemIsSelectedAndInSight() {
        CTestSettings settings;
        const QString path = settings.FilePath(QStringLiteral("coins.col"));
        QVERIFY(SaveCoins(path, 200));
        SScriptedDialogs dialogs;
        CColApp app(dialogs.Dialogs());
        QVERIFY(app.Start({path}));
        app.ShowFrame();
        CColView& view = app.Frame().View();
        view.ListCtrl().SelectRow(0);
        OnNextSheet([](CItemSheet& sheet) {
            auto* index = sheet.findChild<QLineEdit*>(QStringLiteral("index"));
            index->setText(QStringLiteral("150"));
            ClickOk(sheet);
        });
        QVERIFY(app.Frame().Commands().Trigger(NewItemCommand(app.Doc().Kind())));
        QCOMPARE(app.Doc().Items().Count(), 201);
        const CCollectible* added = app.Doc().Items().At(200);
        const SRowElement selected = view.SelectedElement();
        QCOMPARE(selected.item, added);
        const QRect row =
            view.ListCtrl().visualRect(view.ListAdapter().index(view.ListCtrl().SelectedRow(), 0));
        QVERIFY(view.ListCtrl().viewport()->rect().intersects(row));
    }
};

QTEST_MAIN(NewItemSheetTest)
#include "NewItemSheetTest.moc"
