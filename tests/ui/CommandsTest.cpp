/*
 * Checks the command table, the menu layouts and the rules for enabled and checked commands as
 * plain data, without opening a window. The helpers flatten a layout into a list of command ids,
 * or ask a command's own row how it stands in a given state. The state tests fill a fresh
 * SCommandState by hand, so a result depends on the fields set there and on the defaults of the
 * others. The menu tests work on their own copies of a layout, because AdaptToKind and
 * RemoveDoubledSeparator change the layout they are given.
 */
#include "browse/ColumnSet.h"
#include "ui/commands/CommandState.h"
#include "ui/commands/CommandTable.h"
#include "ui/commands/MenuLayout.h"

#include <QTest>

#include <functional>

namespace {

// Every command of a layout, sub-menus included.
void CollectCommands(const MenuLayout& layout, QList<CommandId>& ids) {
    for (const SMenuEntry& entry : layout) {
        if (entry.type == SMenuEntry::Type::Command)
            ids << entry.id;
        // Called for commands and separators too: with no children the loop has nothing to do, so
        // no test for a sub-menu is needed. Ids come out depth first, and one that stands in two
        // places is listed twice.
        CollectCommands(entry.children, ids);
    }
}

QList<CommandId> CommandsOf(MenuId menu, CollectibleKind kind) {
    // A copy of its own, since AdaptToKind edits the layout in place; the ids have to be collected
    // after that step.
    MenuLayout layout = MenuLayoutOf(menu);
    AdaptToKind(layout, kind);
    QList<CommandId> ids;
    CollectCommands(layout, ids);
    return ids;
}

// No separator at the ends of a menu, none directly after another.
bool SeparatorsClean(const MenuLayout& layout) {
    for (size_t i = 0; i < layout.size(); ++i) {
        const bool separator = layout[i].type == SMenuEntry::Type::Separator;
        // Looking one entry ahead finds a doubled pair at its first member. The size test stands
        // before layout[i + 1], so the last entry does not read past the end.
        if (separator &&
            (i == 0 || i + 1 == layout.size() || layout[i + 1].type == SMenuEntry::Type::Separator))
            return false;
        if (!SeparatorsClean(layout[i].children))
            return false;
    }
    // An empty layout counts as well formed, which the recursion relies on for entries without
    // children.
    return true;
}

// A row without an enabled function is enabled in any state. The id must have a row in the table,
// because the pointer is used straight away. The function also receives the id, so several
// commands can share one.
bool Enabled(CommandId id, const SCommandState& state) {
    const SCommand* command = FindCommand(id);
    return !command->enabled || command->enabled(state, id);
}

// The default is the opposite of Enabled: a row without a checked function is not checked.
bool Checked(CommandId id, const SCommandState& state) {
    const SCommand* command = FindCommand(id);
    return command->checked && command->checked(state, id);
}

} // namespace

class CommandsTest : public QObject {
    Q_OBJECT
private slots:
    void everyMenuCommandHasARow() {
        // The layouts are taken before AdaptToKind, so a command that it would drop for some kind
        // is looked up as well.
        for (const MenuId menu : {MenuId::Main, MenuId::Collection, MenuId::Entries, MenuId::Image,
                                  MenuId::Histogram, MenuId::Bars}) {
            QList<CommandId> ids;
            CollectCommands(MenuLayoutOf(menu), ids);
            // A failure prints the id as a number, which has to be looked up in CommandId.
            for (const CommandId id : ids)
                QVERIFY2(FindCommand(id), qPrintable(QString::number(static_cast<int>(id))));
        }
    }

    void menusPerKind_data() {
        // Kind and ids travel as int and are cast back in the test. The kind is the value of
        // CollectibleKind, so reordering that enum would put the row names on the wrong kinds.
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("newItem");
        QTest::addColumn<int>("viewItems");
        QTest::addColumn<bool>("currencies");
        using enum CommandId;
        QTest::newRow("coin") << 0 << int(NewCoin) << int(ViewCoins) << true;
        QTest::newRow("banknote") << 1 << int(NewBanknote) << int(ViewBanknotes) << true;
        QTest::newRow("poster") << 2 << int(NewPoster) << int(ViewPosters) << false;
        QTest::newRow("stamp") << 3 << int(NewStamp) << int(ViewStamps) << true;
        QTest::newRow("book") << 4 << int(NewBook) << int(ViewBooks) << false;
    }

    // Each kind's menus offer only its own New and view commands; without a currency
    // list they offer no currency command and keep no doubled separator.
    void menusPerKind() {
        QFETCH(int, kind);
        QFETCH(int, newItem);
        QFETCH(int, viewItems);
        QFETCH(bool, currencies);
        using enum CommandId;
        const QList<CommandId> itemCommands{NewCoin,    NewBanknote, NewPoster,     NewStamp,
                                            NewBook,    ViewCoins,   ViewBanknotes, ViewPosters,
                                            ViewStamps, ViewBooks};
        for (const MenuId menu : {MenuId::Main, MenuId::Collection, MenuId::Entries}) {
            const QList<CommandId> ids = CommandsOf(menu, static_cast<CollectibleKind>(kind));
            for (const CommandId id : itemCommands) {
                // Presence and absence are both tested: for the coin row NewCoin and ViewCoins
                // must be in each of the three menus and the other eight ids in none.
                const bool own = int(id) == newItem || int(id) == viewItems;
                QCOMPARE(ids.contains(id), own);
            }
            for (const CommandId id : {NewCurrency, ViewCurrencies})
                QCOMPARE(ids.contains(id), currencies);
            // CommandsOf returns ids only and loses the separators, so the layout is built and
            // adapted a second time here.
            MenuLayout layout = MenuLayoutOf(menu);
            AdaptToKind(layout, static_cast<CollectibleKind>(kind));
            QVERIFY(SeparatorsClean(layout));
        }
        const QList<CommandId> main = CommandsOf(MenuId::Main, static_cast<CollectibleKind>(kind));
        QCOMPARE(main.contains(UpdateCurrencies), currencies);
        QCOMPARE(main.contains(RemoveUnusedCurrencies), currencies);
    }

    // The scan from the end removes only the first doubled separator it meets.
    void doubledSeparatorScanEndsAtTheFirst() {
        using Type = SMenuEntry::Type;
        const SMenuEntry sep{Type::Separator, CommandId::None, {}, {}};
        const SMenuEntry cmd{Type::Command, CommandId::Find, {}, {}};
        // Each sub-menu holds one doubled separator. One call shortens B from 4 entries to 3 and
        // leaves A at 4, which shows both the direction of the scan and that a second pair would
        // need another call.
        MenuLayout layout{{Type::SubMenu, CommandId::None, "A", {cmd, sep, sep, cmd}},
                          {Type::SubMenu, CommandId::None, "B", {cmd, sep, sep, cmd}}};
        RemoveDoubledSeparator(layout);
        QCOMPARE(layout[0].children.size(), size_t(4));
        QCOMPARE(layout[1].children.size(), size_t(3));
    }

    void enabling_data() {
        // The first three columns are the state to set, the others the expected answers of the
        // commands.
        QTest::addColumn<int>("view");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("imageEntries");
        QTest::addColumn<bool>("edit");
        QTest::addColumn<bool>("comments");
        QTest::addColumn<bool>("del");
        QTest::addColumn<bool>("duplicate");
        QTest::addColumn<bool>("addImages");
        QTest::addColumn<bool>("imageBar");
        QTest::addColumn<bool>("pie");
        QTest::addColumn<bool>("openLink");
        // An empty image list disables Edit in Gallery, whatever the list holds.
        QTest::newRow("gallery without pictures")
            << int(ViewKind::Gallery) << 5 << 0 << false << false << false << false << true << false
            << false << false;
        // The list has 0 rows and Edit is still enabled: in the gallery the image entries count.
        QTest::newRow("gallery with pictures") << int(ViewKind::Gallery) << 0 << 3 << true << true
                                               << false << false << true << false << false << false;
        QTest::newRow("by country") << int(ViewKind::ByCountry) << 4 << 0 << true << true << false
                                    << false << false << false << true << true;
        QTest::newRow("by year") << int(ViewKind::ByYear) << 4 << 0 << false << false << false
                                 << false << false << true << true << false;
        QTest::newRow("search results") << int(ViewKind::SearchResults) << 2 << 0 << true << false
                                        << false << false << false << false << false << false;
        QTest::newRow("countries") << int(ViewKind::Countries) << 4 << 0 << true << true << true
                                   << false << false << false << false << true;
        // Without rows Edit, Comments and Delete are off, while the image bar can still be
        // switched.
        QTest::newRow("want list") << int(ViewKind::WantList) << 0 << 0 << false << false << false
                                   << false << false << true << false << false;
        QTest::newRow("collection") << int(ViewKind::Collection) << 3 << 1 << true << true << true
                                    << true << true << true << false << false;
    }

    void enabling() {
        QFETCH(int, view);
        QFETCH(int, rows);
        QFETCH(int, imageEntries);
        SCommandState state;
        state.view = static_cast<ViewKind>(view);
        state.rows = rows;
        state.imageEntries = imageEntries;
        // The same for each row. As the selected item has a link throughout, a false in the
        // openLink column has to come from the view or its rows.
        state.items = 3;
        state.countries = 4;
        state.selectedHasLink = true;
        using enum CommandId;
        QTEST(Enabled(Edit, state), "edit");
        QTEST(Enabled(Comments, state), "comments");
        QTEST(Enabled(Delete, state), "del");
        QTEST(Enabled(Duplicate, state), "duplicate");
        QTEST(Enabled(AddImages, state), "addImages");
        QTEST(Enabled(ToggleImageBar, state), "imageBar");
        QTEST(Enabled(PieChart, state), "pie");
        QTEST(Enabled(OpenLink, state), "openLink");
        // Expected to be off in each row of the table, although items and countries are present.
        for (const CommandId id :
             {SubmitCountries, SubmitCurrencies, ExportDuplicates, ViewInExcel})
            QVERIFY(!Enabled(id, state));
    }

    // Save and Copy Image act on the chart of a histogram view only while the bar
    // shows it; the statistics view has no picture at all.
    void imageCommandsNeedAPicture_data() {
        QTest::addColumn<int>("view");
        QTest::addColumn<bool>("barShown");
        QTest::addColumn<int>("imageEntries");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("by year with the chart") << int(ViewKind::ByYear) << true << 0 << true;
        QTest::newRow("by year without the bar") << int(ViewKind::ByYear) << false << 0 << false;
        QTest::newRow("by century") << int(ViewKind::ByCentury) << true << 0 << true;
        // Here and for "by country" there are 3 image entries, so the false result comes from the
        // view and not from a lack of pictures.
        QTest::newRow("statistics") << int(ViewKind::Statistics) << true << 3 << false;
        QTest::newRow("by country") << int(ViewKind::ByCountry) << true << 3 << false;
        QTest::newRow("gallery empty") << int(ViewKind::Gallery) << true << 0 << false;
        QTest::newRow("gallery") << int(ViewKind::Gallery) << true << 2 << true;
        QTest::newRow("collection") << int(ViewKind::Collection) << true << 1 << true;
    }

    void imageCommandsNeedAPicture() {
        QFETCH(int, view);
        QFETCH(bool, barShown);
        QFETCH(int, imageEntries);
        SCommandState state;
        state.view = static_cast<ViewKind>(view);
        state.imageBarWanted = barShown;
        state.imageEntries = imageEntries;
        // With rows present, an empty list cannot be the reason for a disabled command.
        state.rows = 3;
        QTEST(Enabled(CommandId::SaveImage, state), "enabled");
        QTEST(Enabled(CommandId::CopyImage, state), "enabled");
    }

    void viewSwitchesAndCurrencies() {
        SCommandState state;
        state.kind = CollectibleKind::Poster;
        state.view = ViewKind::Countries;
        // The currencies stay at 5 to the end, so the change of kind below is what turns their
        // commands on.
        state.currencies = 5;
        using enum CommandId;
        QVERIFY(!Enabled(ViewCurrencies, state));
        QVERIFY(!Enabled(RemoveUnusedCurrencies, state));
        // The command of the view being shown is disabled and checked; that of another view is
        // enabled and unchecked.
        QVERIFY(!Enabled(ViewCountries, state));
        QVERIFY(Checked(ViewCountries, state));
        QVERIFY(Enabled(ViewPosters, state));
        QVERIFY(!Checked(ViewPosters, state));
        state.kind = CollectibleKind::Stamp;
        QVERIFY(Enabled(ViewCurrencies, state));
        QVERIFY(Enabled(RemoveUnusedCurrencies, state));
    }

    // A column command is offered only when the shown set has its column.
    void columnToggles() {
        ColumnSets sets = DefaultColumnSets();
        // The state keeps a pointer to this element, so sets must live as long as the state is
        // used.
        const ColumnSet& coins = sets[0];
        SCommandState state;
        // A column command has the number of its ColumnId, so the two enums must agree. While no
        // set is assigned the command is disabled.
        QVERIFY(!Enabled(CommandId(int(ColumnId::Mint)), state));
        state.columns = &coins;
        for (const SColumnKind& kind : ColumnCatalogue()) {
            const std::optional<int> column = coins.Find(kind.id);
            const CommandId id = static_cast<CommandId>(kind.id);
            QCOMPARE(Enabled(id, state), column.has_value());
            // The test of column comes first because an empty optional must not be dereferenced; a
            // column missing from the set counts as unchecked.
            QCOMPARE(Checked(id, state), column && coins.Column(*column).visible);
        }
    }
};

// Runs with a QCoreApplication, so the test needs no display; a widget could not be created here.
QTEST_GUILESS_MAIN(CommandsTest)
#include "CommandsTest.moc"
