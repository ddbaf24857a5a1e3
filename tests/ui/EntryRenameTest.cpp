#include "Fakes.h"
#include "UiTestSupport.h"
#include "browse/ListModel.h"
#include "core/ColDoc.h"
#include "core/Country.h"
#include "ui/app/ColApp.h"
#include "ui/commands/CommandRegistry.h"
#include "ui/frame/ColMainFrame.h"
#include "ui/view/ColListCtrl.h"
#include "ui/view/ColView.h"

#include <QAction>
#include <QApplication>
#include <QInputDialog>
#include <QTest>
#include <QTimer>

namespace {

// A window on the countries "USA" (named by 19 coins), "U.S.A." and "Peru" (one
// coin each), showing the countries; its sheets rename what they edit as told.
class CCountriesWindow {
public:
    CCountriesWindow() {
        const QString path = settings.FilePath(QStringLiteral("coins.col"));
        {
            CColDoc file;
            file.SetKind(CollectibleKind::Coin);
            for (const char* title : {"USA", "U.S.A.", "Peru"}) {
                auto country = std::make_unique<CCountry>();
                country->SetTitle(QString::fromLatin1(title));
                file.Countries().Append(std::move(country));
            }
            for (int i = 0; i < 21; ++i) {
                std::unique_ptr<CCollectible> coin = file.Items().CreateElement();
                coin->SetCountry(i < 19    ? QStringLiteral("USA")
                                 : i == 19 ? QStringLiteral("U.S.A.")
                                           : QStringLiteral("Peru"));
                file.Items().Append(std::move(coin));
            }
            QVERIFY(file.SaveToFile(path).Succeeded());
        }
        for (const SIntSetting* update :
             {&Settings::OpenUpdateCountries, &Settings::OpenUpdateCurrencies,
              &Settings::OpenAppendContactList})
            CAppSettings::Write(*update, 0);
        app.Start({path});
        CColDoc& doc = app.Doc();
        doc.SetPrompts(&prompts);
        doc.SetEditSheetHost(&sheets);
        doc.SetUndoLimit(100);
        doc.SetCurrentView(ViewKind::Countries, true);
        app.ShowFrame();
    }

    CColView& View() { return app.Frame().View(); }

    void Select(const QString& title) {
        for (int row = 0; row < View().List().RowCount(); ++row)
            if (app.Doc().Countries().ByKey(View().List().RowData(row))->GetTitle() == title)
                View().ListCtrl().SelectRow(row);
    }

    void RenameSelected(const QString& title) {
        sheets.fill = [title](CEntryBase& entry) { entry.SetTitle(title); };
        QVERIFY(app.Frame().Commands().Trigger(CommandId::Edit));
    }

    int CoinsNaming(const QString& country) {
        int count = 0;
        for (int i = 0; i < app.Doc().Items().Count(); ++i)
            count += app.Doc().Items().At(i)->GetCountry() == country ? 1 : 0;
        return count;
    }

    QStringList Countries() {
        QStringList titles;
        for (int i = 0; i < app.Doc().Countries().Count(); ++i)
            titles << app.Doc().Countries().At(i)->GetTitle();
        titles.sort();
        return titles;
    }

    CTestSettings settings;
    SScriptedDialogs dialogs;
    CRecordingPrompts prompts;
    CFakeSheets sheets;
    CColApp app{dialogs.Dialogs()};
};

} // namespace

class EntryRenameTest : public QObject {
    Q_OBJECT
private slots:
    // Renaming a country its coins name asks whether they follow: Yes renames them in
    // the same step, No leaves them naming the old title.
    void renameAsksWhetherTheItemsFollow_data() {
        QTest::addColumn<bool>("answer");
        QTest::addColumn<int>("renamed");
        QTest::newRow("yes") << true << 19;
        QTest::newRow("no") << false << 0;
    }
    void renameAsksWhetherTheItemsFollow() {
        QFETCH(bool, answer);
        QFETCH(int, renamed);
        CCountriesWindow window;
        window.prompts.answer = answer;
        window.Select(QStringLiteral("USA"));
        window.RenameSelected(QStringLiteral("United States"));
        QCOMPARE(window.prompts.questions,
                 QStringList{QStringLiteral("Rename it in the 19 coins that name it too?")});
        QCOMPARE(window.CoinsNaming(QStringLiteral("United States")), renamed);
        QCOMPARE(window.CoinsNaming(QStringLiteral("USA")), 19 - renamed);
        QVERIFY(window.app.Frame().Commands().Trigger(CommandId::Undo));
        QCOMPARE(window.CoinsNaming(QStringLiteral("USA")), 19);
        QCOMPARE(window.Countries(), (QStringList{"Peru", "U.S.A.", "USA"}));

        // An entry no coin names asks nothing.
        window.prompts.questions.clear();
        window.Select(QStringLiteral("Peru"));
        window.app.Doc().Items().At(20)->SetCountry(QStringLiteral("Chile"));
        window.RenameSelected(QStringLiteral("Perú"));
        QVERIFY(window.prompts.questions.isEmpty());
    }

    // Renamed to the title of another country, the two may merge: the coins follow
    // and one country is left, in one step. Declined, the coins are asked about.
    void renameToANamesakeOffersToMerge() {
        CCountriesWindow window;
        window.Select(QStringLiteral("USA"));
        window.RenameSelected(QStringLiteral("U.S.A."));
        QCOMPARE(window.prompts.questions.size(), qsizetype(1));
        QVERIFY(window.prompts.questions.front().startsWith(
            QStringLiteral("\"U.S.A.\" is in the list already. Merge the two into one?")));
        QCOMPARE(window.Countries(), (QStringList{"Peru", "U.S.A."}));
        QCOMPARE(window.CoinsNaming(QStringLiteral("U.S.A.")), 20);
        QCOMPARE(window.app.Doc().History().UndoText(),
                 QStringLiteral("Merge Country USA into U.S.A."));
        QVERIFY(window.app.Frame().Commands().Trigger(CommandId::Undo));
        QCOMPARE(window.Countries(), (QStringList{"Peru", "U.S.A.", "USA"}));
        QCOMPARE(window.CoinsNaming(QStringLiteral("USA")), 19);

        window.prompts.answer = false;
        window.prompts.questions.clear();
        window.Select(QStringLiteral("USA"));
        window.RenameSelected(QStringLiteral("U.S.A."));
        QCOMPARE(window.prompts.questions.size(), qsizetype(2));
        QCOMPARE(window.prompts.questions.back(),
                 QStringLiteral("Rename it in the 19 coins that name it too?"));
        QCOMPARE(window.Countries(), (QStringList{"Peru", "U.S.A.", "U.S.A."}));
    }

    // Merge Into folds the selected country into the one chosen; one undo brings it back.
    void mergeIntoFoldsTheSelectedEntry() {
        CCountriesWindow window;
        CCommandRegistry& commands = window.app.Frame().Commands();
        window.Select(QStringLiteral("USA"));
        window.app.Frame().UpdateCommands();
        QVERIFY(commands.Action(CommandId::MergeInto)->isEnabled());
        QStringList offered;
        QTimer::singleShot(0, [&offered] {
            auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            offered = dialog->comboBoxItems();
            dialog->setTextValue(QStringLiteral("U.S.A."));
            dialog->accept();
        });
        QVERIFY(commands.Trigger(CommandId::MergeInto));
        offered.sort();
        QCOMPARE(offered, (QStringList{"Peru", "U.S.A."}));
        QCOMPARE(window.Countries(), (QStringList{"Peru", "U.S.A."}));
        QCOMPARE(window.CoinsNaming(QStringLiteral("U.S.A.")), 20);
        QVERIFY(commands.Trigger(CommandId::Undo));
        QCOMPARE(window.Countries(), (QStringList{"Peru", "U.S.A.", "USA"}));
        QCOMPARE(window.CoinsNaming(QStringLiteral("USA")), 19);

        // In the collection there is nothing to merge.
        window.app.Doc().SetCurrentView(ViewKind::Collection, true);
        window.app.Frame().UpdateCommands();
        QVERIFY(!commands.Action(CommandId::MergeInto)->isEnabled());
    }
};

QTEST_MAIN(EntryRenameTest)
#include "EntryRenameTest.moc"
