#include "ui/view/ListTableModel.h"
#include "UiTestSupport.h"
#include "browse/BrowseDatabases.h"
#include "browse/ListModel.h"
#include "core/Coin.h"
#include "core/ColDoc.h"
#include "core/Country.h"
#include "ui/view/ColListCtrl.h"
#include "ui/view/RowIcons.h"

#include <QHeaderView>
#include <QIcon>
#include <QTest>

#include <memory>

namespace {

// Three coins, numbered 3, 1 and 2, the first and last from a country with a flag,
// listed in the collection view through the adapter.
struct SCoinList {
    SCoinList() {
        doc.SetKind(CollectibleKind::Coin);
        const std::pair<int, const char*> coins[] = {
            {3, "Germany"}, {1, "Atlantis"}, {2, "Germany"}};
        for (const auto& [number, country] : coins) {
            auto coin = std::make_unique<CCoin>();
            coin->SetIndex(static_cast<std::uint32_t>(number));
            coin->SetCountry(QString::fromLatin1(country));
            doc.Items().Append(std::move(coin));
        }
        auto germany = std::make_unique<CCountry>();
        germany->SetTitle(QStringLiteral("Germany"));
        doc.Countries().Append(std::move(germany));
    }

    // Filled once a view, if any, is over the model.
    void Fill() { model.Fill(ViewKind::Collection); }

    CTestSettings settings;
    CColDoc doc;
    CListModel list{doc};
    CRowIcons icons{SharedFlagsDb()};
    CListTableModel model{list, icons};
};

// The data column whose header reads the title; -1 when none does.
int ColumnTitled(const CListTableModel& model, const QString& title) {
    for (int column = 0; column < model.columnCount(); ++column)
        if (model.headerData(column, Qt::Horizontal, Qt::DisplayRole) == title)
            return column;
    return -1;
}

QStringList ColumnTexts(const CListTableModel& model, int column) {
    QStringList texts;
    for (int row = 0; row < model.rowCount(); ++row)
        texts << model.data(model.index(row, column), Qt::DisplayRole).toString();
    return texts;
}

} // namespace

class ListTableModelTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { InstallBrowseDatabases(); }

    // The adapter answers with the list model's rows, data columns and cells.
    void cellsComeFromTheListModel() {
        SCoinList coins;
        CListModel& list = coins.list;
        CListTableModel& model = coins.model;
        coins.Fill();

        QCOMPARE(model.rowCount(), 3);
        QCOMPARE(model.columnCount(), list.Columns().Count());
        for (int row = 0; row < model.rowCount(); ++row)
            for (int column = 0; column < model.columnCount(); ++column)
                QCOMPARE(model.data(model.index(row, column), Qt::DisplayRole).toString(),
                         list.CellOfDataColumn(row, column));
        const int country = ColumnTitled(model, QStringLiteral("Country"));
        QVERIFY(country >= 0);
        QCOMPARE(ColumnTexts(model, country),
                 QStringList({QStringLiteral("Germany"), QStringLiteral("Atlantis"),
                              QStringLiteral("Germany")}));
        const int number = ColumnTitled(model, QStringLiteral("Nr."));
        QVERIFY(number >= 0);
        QVERIFY(model.data(model.index(0, number), Qt::TextAlignmentRole).value<Qt::Alignment>() &
                Qt::AlignRight);

        model.Fill(ViewKind::Countries);
        QCOMPARE(model.rowCount(), 1);
        QCOMPARE(model.columnCount(), list.Columns().Count());
    }

    // The flag of a row's country sits in its first column; a country without a flag
    // gives no picture.
    void flagsInTheFirstColumn() {
        SCoinList coins;
        CListModel& list = coins.list;
        CListTableModel& model = coins.model;
        coins.Fill();

        const int first = list.DataColumn(0);
        const auto picture = [&](int row, int column) {
            return model.data(model.index(row, column), Qt::DecorationRole).value<QIcon>();
        };
        QVERIFY(!picture(0, first).isNull());
        QVERIFY(picture(1, first).isNull());
        QVERIFY(!picture(2, first).isNull());
        QVERIFY(!model.data(model.index(0, list.DataColumn(1)), Qt::DecorationRole).isValid());
    }

    // A click on a header sorts through the list model, shows the arrow and keeps
    // the selected row's item selected; a second click turns the order round.
    void headerClicksSortAndTheSelectionFollows() {
        SCoinList coins;
        CListModel& list = coins.list;
        CListTableModel& model = coins.model;
        CColListCtrl view(model);
        coins.Fill();
        view.resize(1200, 300);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));

        const int number = ColumnTitled(model, QStringLiteral("Nr."));
        QVERIFY(number >= 0);
        QHeaderView* header = view.horizontalHeader();
        QVERIFY(!header->isSectionHidden(number));
        const auto click = [&] {
            const QPoint centre(header->sectionViewportPosition(number) +
                                    header->sectionSize(number) / 2,
                                header->height() / 2);
            QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, centre);
        };
        view.SelectRow(0); // the coin numbered 3
        click();
        QCOMPARE(ColumnTexts(model, number),
                 QStringList({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}));
        QCOMPARE(header->sortIndicatorSection(), number);
        QCOMPARE(header->sortIndicatorOrder(), Qt::AscendingOrder);
        QCOMPARE(view.SelectedRow(), 2);

        click();
        QCOMPARE(ColumnTexts(model, number),
                 QStringList({QStringLiteral("3"), QStringLiteral("2"), QStringLiteral("1")}));
        QCOMPARE(header->sortIndicatorOrder(), Qt::DescendingOrder);
        QCOMPARE(view.SelectedRow(), 0);
        QCOMPARE(list.Columns().SortColumn(), number);
    }

    // The figures of the Statistics view are never cut: their column grows to the
    // widest total, while the stored width stays.
    void statisticsFiguresAreNeverCut() {
        SCoinList coins;
        for (int i = 0; i < coins.doc.Items().Count(); ++i)
            coins.doc.Items().At(i)->Price().SetPrice(9876543.21f);
        CColListCtrl view(coins.model);
        coins.model.Fill(ViewKind::Statistics);
        view.resize(1200, 600);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        const int value = coins.list.Columns().Find(ColumnId::StatisticsValue).value();
        int total = -1;
        for (int row = 0; row < coins.list.RowCount(); ++row)
            if (coins.list.CellOfDataColumn(row, 0) == u"Price of all Coins")
                total = row;
        QVERIFY(total >= 0);
        const QString text = coins.list.CellOfDataColumn(total, value);
        QCOMPARE(text, QStringLiteral("29629629.00 $"));
        QVERIFY(view.horizontalHeader()->sectionSize(value) >
                view.fontMetrics().horizontalAdvance(text));
        QCOMPARE(coins.list.Columns().Column(value).width, 90);
    }

    // Hidden columns stay columns of the model and are hidden by the header; shown
    // again, a column comes back at its stored width.
    void hiddenColumnsStayInTheModel() {
        SCoinList coins;
        CListModel& list = coins.list;
        CListTableModel& model = coins.model;
        CColListCtrl view(model);
        coins.Fill();

        QHeaderView* header = view.horizontalHeader();
        int hidden = -1;
        for (int column = 0; column < model.columnCount(); ++column) {
            const ColumnSpec& spec = list.Columns().Column(column);
            QCOMPARE(header->isSectionHidden(column), !spec.visible);
            if (!spec.visible && hidden < 0)
                hidden = column;
        }
        QVERIFY2(hidden >= 0, "the coin layout hides some columns");
        QCOMPARE(model.data(model.index(0, hidden), Qt::DisplayRole).toString(),
                 list.CellOfDataColumn(0, hidden));

        view.ToggleColumn(hidden);
        QVERIFY(!header->isSectionHidden(hidden));
        QVERIFY(list.Columns().Column(hidden).visible);
        QCOMPARE(header->sectionSize(hidden), list.Columns().Column(hidden).width);
        view.ToggleColumn(hidden);
        QVERIFY(header->isSectionHidden(hidden));
        QVERIFY(!list.Columns().Column(hidden).visible);
    }
};

QTEST_MAIN(ListTableModelTest)
#include "ListTableModelTest.moc"
