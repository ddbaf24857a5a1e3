#include "ExchangeTestSupport.h"

#include "core/ColDoc.h"
#include "core/KindNames.h"
#include "exchange/CollectionExport.h"
#include "exchange/XmlImport.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace ExchangeTest;

namespace {

bool SameValue(const SExportField& a, const SExportField& b) {
    return a.name == b.name && a.kind == b.kind && a.text == b.text && a.number == b.number &&
           a.integer == b.integer;
}

// The export columns of an item (pictures aside), the values the round trip must keep.
ExportFieldList Columns(const CCollectible& item) {
    ExportFieldList all;
    item.ExportFields(all);
    ExportFieldList columns;
    for (const SExportField& field : all)
        if (!field.name.isEmpty() && field.kind != ExportKind::Images)
            columns.push_back(field);
    return columns;
}

class XmlRoundTripTest : public ::testing::TestWithParam<CollectibleKind> {};

} // namespace

TEST_P(XmlRoundTripTest, ImportingAnExportKeepsEveryExportedField) {
    const CollectibleKind kind = GetParam();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("export.xml"));
    CColDoc source;
    source.SetKind(kind);
    source.Items().Append(FullItem(kind));
    const CCollectible& original = *source.Items().At(0);
    ASSERT_EQ(CollectionExport::Run(source, path), QString());

    CColDoc target;
    target.SetKind(kind);
    ASSERT_EQ(XmlImport::Run(target, path, true).status, XmlImport::Status::Imported);

    ASSERT_EQ(target.Items().Count(), 1);
    const CCollectible& imported = *target.Items().At(0);
    const ExportFieldList expected = Columns(original);
    const ExportFieldList actual = Columns(imported);
    const ExportFieldList defaults = Columns(*CItemList::CreateItem(kind));
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(QString(expected[i].name).toStdString());
        // Only a value that differs from the default shows that its tag was read.
        EXPECT_FALSE(SameValue(expected[i], defaults[i]));
        EXPECT_TRUE(SameValue(actual[i], expected[i]))
            << actual[i].text.toStdString() << " " << actual[i].number << " " << actual[i].integer;
    }
    EXPECT_EQ(imported.Images(), original.Images());
}

INSTANTIATE_TEST_SUITE_P(
    EveryKind, XmlRoundTripTest,
    ::testing::Values(CollectibleKind::Coin, CollectibleKind::Banknote, CollectibleKind::Poster,
                      CollectibleKind::Stamp, CollectibleKind::Book),
    [](const auto& info) {
        return KindName(static_cast<int>(info.param), false, true).toStdString();
    });
