/*
 * Exports one filled item of each collectible kind to XML and checks the result in two ways. The
 * first test imports the file into an empty document and compares original and copy column by
 * column; the second looks for literal lines in the written text. Both take their item from
 * FullItem, and the first fails if an exported column still has its default value there, so a
 * newly exported field must be filled in as well.
 */
#include "ExchangeTestSupport.h"

#include "core/Banknote.h"
#include "core/Book.h"
#include "core/Coin.h"
#include "core/ColDoc.h"
#include "core/KindNames.h"
#include "core/Poster.h"
#include "core/Stamp.h"
#include "exchange/CollectionExport.h"
#include "exchange/XmlImport.h"

#include <QTemporaryDir>

#include <map>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

using namespace ExchangeTest;

namespace {

// Numbers are compared exactly, without a tolerance. A filled value must therefore survive being
// written with six decimals, as 25.5 does in "25.500000".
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
    // Refers to the item inside the source list, so source must outlive the comparisons below and
    // keep its item.
    const CCollectible& original = *source.Items().At(0);
    ASSERT_TRUE(CollectionExport::Run(source, path));

    CColDoc target;
    target.SetKind(kind);
    ASSERT_TRUE(XmlImport::Run(target, path, true));

    ASSERT_EQ(target.Items().Count(), 1);
    const CCollectible& imported = *target.Items().At(0);
    const ExportFieldList expected = Columns(original);
    const ExportFieldList actual = Columns(imported);
    const ExportFieldList defaults = Columns(*CItemList::CreateItem(kind));
    // Must stop the test on a mismatch, because the loop uses one index for all the lists.
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(QString(expected[i].name).toStdString());
        // Only a value that differs from the default shows that its tag was read.
        EXPECT_FALSE(SameValue(expected[i], defaults[i]));
        EXPECT_TRUE(SameValue(actual[i], expected[i]))
            << actual[i].text.toStdString() << " " << actual[i].number << " " << actual[i].integer;
    }
    // Columns leaves pictures out, so they need a comparison of their own.
    EXPECT_EQ(imported.Images(), original.Images());
    EXPECT_TRUE(SameItem(imported, original));
}

// The export is checked against the known values of FillEveryField, not only against
// what the import reads back: a writer and a reader that swap two fields alike agree.
TEST_P(XmlRoundTripTest, ExportWritesEachOwnFieldUnderItsTag) {
    using Cells = std::vector<std::pair<const char*, const char*>>;
    // Shared by coins and banknotes and added to their own cells further down. Stamps have a
    // nominal too, but with another value, so they list it themselves.
    const Cells money = {{"Nominal", "0.500000"}, {"Mint", "Madrid"}, {"Material", "Silver"},
                         {"Region", "Catalonia"}, {"InUse", "No"},    {"RegionalIssue", "Yes"}};
    const Cells printed = {{"Author", "Jules Verne"},     {"Illustrator", "Édouard Riou"},
                           {"ISBN", "978-3-16-148410-0"}, {"Language", "Français"},
                           {"Printer", "Gauthier"},       {"Publisher", "Hetzel"},
                           {"AuthorSignature", "Yes"}};
    const std::map<CollectibleKind, Cells> own = {
        {CollectibleKind::Coin,
         {{"HerdType", "Reeded"},
          {"Diameter", "25.500000"},
          {"Thickness", "1.750000"},
          {"ReversRotation", "180.000000"},
          {"Weight", "12.500000"},
          {"CoinType", "NCLT"}}},
        {CollectibleKind::Banknote,
         {{"Width", "140.500000"}, {"Height", "70.250000"}, {"Orientation", "Portrait"}}},
        {CollectibleKind::Poster, printed},
        {CollectibleKind::Book, printed},
        {CollectibleKind::Stamp,
         {{"Nominal", "0.250000"},
          {"SouvenirSheet", "Yes"},
          {"Topic", "Birds"},
          {"Postmark", "First day of issue"}}},
    };
    const CollectibleKind kind = GetParam();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("export.xml"));
    CColDoc source;
    source.SetKind(kind);
    source.Items().Append(FullItem(kind));
    ASSERT_TRUE(CollectionExport::Run(source, path));
    const QString xml = QString::fromUtf8(ReadBytes(path));

    // A copy, because the table is const and the shared cells may be appended.
    Cells cells = own.at(kind);
    if (kind == CollectibleKind::Coin || kind == CollectibleKind::Banknote)
        cells.insert(cells.end(), money.begin(), money.end());
    // Matches the whole line, from the two tabs to the line break, so a longer value that merely
    // begins or ends alike does not pass. Passing both arguments in one call fills the repeated %1
    // and keeps a percent sign in a value from being taken for a placeholder.
    for (const auto& [tag, value] : cells)
        EXPECT_TRUE(xml.contains(QStringLiteral("\t\t<%1>%2</%1>\r\n").arg(tag, value))) << tag;
}

INSTANTIATE_TEST_SUITE_P(
    EveryKind, XmlRoundTripTest,
    ::testing::Values(CollectibleKind::Coin, CollectibleKind::Banknote, CollectibleKind::Poster,
                      CollectibleKind::Stamp, CollectibleKind::Book),
    [](const auto& info) {
        // The name becomes part of the test's name, where GoogleTest accepts only letters, digits
        // and underscores and wants each one unique.
        return KindName(static_cast<int>(info.param), false, true).toStdString();
    });
