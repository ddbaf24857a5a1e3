#include "cli/CliFixture.h"
#include "exchange/ExchangeTestSupport.h"

#include "core/KindNames.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// An item with the values a round trip most easily loses: prices never entered,
// empty reference names, dates before 1970, a year before the common era, texts
// that begin with U+FEFF or hold quotes, and amounts that are not binary fractions.
std::unique_ptr<CCollectible> UnusualItem(CollectibleKind kind) {
    std::unique_ptr<CCollectible> item = CItemList::CreateItem(kind);
    item->SetTitle(QStringLiteral("\uFEFF\"Quoted\" & 'single'"));
    item->SetIndex(7001);
    item->SetCountry(QString());
    item->SetCurrency(QString());
    item->SetQuality(QStringLiteral("\uFEFF"));
    item->Price().SetPrice(3432.78f);
    item->Price().SetPriceKnown(false);
    item->Price().SetRealPrice(0);
    item->Year().SetYear(-44);
    item->SetCreated(-631152000);
    item->SetIncomeDate(-631152000);
    item->SetComments(QStringLiteral(" leading and trailing blanks \r\n"));
    if (auto* money = dynamic_cast<CMoneyItem*>(item.get())) {
        money->SetNominal(39.54f);
        money->SetRegionalIssue(true);
    }
    if (auto* coin = dynamic_cast<CCoin*>(item.get()))
        coin->SetDiameter(39.54f);
    return item;
}

// The items of a dump without their keys, which the document that takes them in
// hands out anew.
QJsonArray ItemsWithoutKeys(const std::string& dump) {
    QJsonArray items = QJsonDocument::fromJson(QByteArray::fromStdString(dump))["Items"].toArray();
    for (QJsonValueRef value : items) {
        QJsonObject item = value.toObject();
        item.remove(QStringLiteral("Key"));
        value = item;
    }
    return items;
}

class ExportFidelityTest : public CliFixture,
                           public ::testing::WithParamInterface<CollectibleKind> {
protected:
    std::string Kind() const { return KindKey(static_cast<int>(GetParam())).toStdString(); }
};

} // namespace

// Export to XML and import into an empty document of the kind, with the import's
// default "Set zero year as N/A": every item field but the key comes back.
TEST_P(ExportFidelityTest, AnXmlRoundTripKeepsEveryItemField) {
    const std::string source = Path("source.col");
    ASSERT_EQ(RunTool({"generate", source, "--kind", Kind(), "--items", "40", "--images-per-item",
                       "2", "--seed", "5"})
                  .code,
              kExitOk);
    {
        CColDoc doc;
        ASSERT_TRUE(doc.LoadFromFile(QString::fromStdString(source)));
        doc.Items().Append(ExchangeTest::FullItem(GetParam()));
        doc.Items().Append(UnusualItem(GetParam()));
        Save(doc, "source.col");
    }
    CColDoc empty;
    empty.SetKind(GetParam());
    const std::string target = Save(empty, "target.col");
    const std::string xml = Path("items.xml");

    ASSERT_EQ(RunTool({"export", source, xml}).code, kExitOk);
    const SRun imported = RunTool({"import", target, xml});
    ASSERT_EQ(imported.code, kExitOk) << imported.err;

    const QJsonArray expected = ItemsWithoutKeys(RunTool({"dump", source}).out);
    const QJsonArray actual = ItemsWithoutKeys(RunTool({"dump", target}).out);
    ASSERT_EQ(actual.size(), 42);
    ASSERT_EQ(actual.size(), expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i) {
        const QJsonObject original = expected[i].toObject();
        for (const QString& field : original.keys())
            EXPECT_EQ(actual[i].toObject()[field], original[field])
                << "item " << i << ", " << field.toStdString();
    }
    EXPECT_EQ(actual, expected);
}

// A catalogue of books keeps its titles in every export format.
TEST_P(ExportFidelityTest, EveryExportFormatCarriesTheTitles) {
    const std::string source = Path("source.col");
    ASSERT_EQ(RunTool({"generate", source, "--kind", Kind(), "--items", "12", "--seed", "3"}).code,
              kExitOk);
    CColDoc doc;
    ASSERT_TRUE(doc.LoadFromFile(QString::fromStdString(source)));
    for (const char* format : {".xml", ".xls", ".txt", ".csv", ".sql"}) {
        const std::string path = Path("export") + format;
        ASSERT_EQ(RunTool({"export", source, path}).code, kExitOk) << format;
        const QString text = QString::fromUtf8(ReadFile(path));
        for (int i = 0; i < doc.Items().Count(); ++i) {
            const QString& title = doc.Items().At(i)->GetTitle();
            if (!title.isEmpty()) {
                EXPECT_TRUE(text.contains(title)) << format << " " << title.toStdString();
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryKind, ExportFidelityTest,
                         ::testing::Values(CollectibleKind::Coin, CollectibleKind::Banknote,
                                           CollectibleKind::Poster, CollectibleKind::Stamp,
                                           CollectibleKind::Book),
                         [](const auto& info) {
                             return KindKey(static_cast<int>(info.param)).toStdString();
                         });
