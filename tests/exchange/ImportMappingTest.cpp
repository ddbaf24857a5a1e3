#include "ExchangeTestSupport.h"

#include "core/Coin.h"
#include "core/ItemList.h"
#include "exchange/CsvReader.h"
#include "exchange/ImportItems.h"
#include "exchange/ImportMapping.h"

#include <QDateTime>

#include <gtest/gtest.h>

#include <map>

using namespace ExchangeTest;
using namespace Qt::StringLiterals;

namespace {

// A failed parse is recorded but does not stop the test, which then goes on with whatever the
// table holds.
CImportTable ReadCsv(const QByteArray& bytes) {
    CImportTable table;
    EXPECT_TRUE(CsvReader::Read(bytes, {}, table));
    return table;
}

// The column title each target was matched with; targets left unfilled are absent.
std::map<QString, QString> Pairs(const CImportMapping& mapping) {
    std::map<QString, QString> pairs;
    for (const CImportMapping::STarget& target : mapping.Targets())
        if (target.column)
            pairs[target.name] = mapping.Table().Columns()[*target.column].Title();
    return pairs;
}

// An unknown name fails the test and yields target 0, so the caller goes on with a valid index
// instead of reading an empty optional.
int TargetNamed(const CImportMapping& mapping, const char* tag) {
    const std::optional<int> target = mapping.FindTarget(QString::fromLatin1(tag));
    EXPECT_TRUE(target) << tag;
    return target.value_or(0);
}

} // namespace

// Names are matched without case, blanks and punctuation: the tags, the list's titles,
// the custom field names, the peers' names and titles.
TEST(ImportMappingTest, MatchesColumnsByTheNamesTheFieldsAreKnownBy) {
    CItemList coins(CollectibleKind::Coin);
    // Naming the custom field makes it a match for the "mintage" column. Without this name that
    // column would be left over.
    coins.Names().SetCustomField(0, u"Mintage"_s);
    const CImportTable table = ReadCsv(
        "COUNTRY;denomination;Unit;Year;pur_price;Purchase Date;Storage / Album;Grade;Notes;"
        "mintage;Mint Mark;Ext#;Shelf\n"
        "France;1;Franc;1965;2;2003-05-01;A;VF;n;100;D;KM 1;top\n");
    CImportMapping mapping(coins, table);
    mapping.MatchByName();
    const std::map<QString, QString> expected{
        {u"Country"_s, u"COUNTRY"_s},         {u"Nominal"_s, u"denomination"_s},
        {u"Currency"_s, u"Unit"_s},           {u"Year"_s, u"Year"_s},
        {u"Price"_s, u"pur_price"_s},         {u"Income"_s, u"Purchase Date"_s},
        {u"Storage"_s, u"Storage / Album"_s}, {u"Quality"_s, u"Grade"_s},
        {u"Comments"_s, u"Notes"_s},          {u"CustomField1"_s, u"mintage"_s},
        {u"Mint"_s, u"Mint Mark"_s},          {u"ExternalIndex"_s, u"Ext#"_s},
    };
    EXPECT_EQ(Pairs(mapping), expected);
    // The thirteen columns have indexes 0 to 12 and twelve of them found a field. The last, Shelf,
    // matches none, and a CSV column is not sent to the comments unless the user asks for it.
    ASSERT_EQ(mapping.UnusedColumns(), std::vector<int>{12});
    EXPECT_FALSE(mapping.ToComments(12));
}

// Export writes no header: a table of its width is taken cell for cell.
TEST(ImportMappingTest, AHeaderlessTableOfTheExportsWidthFillsEveryField) {
    CItemList coins(CollectibleKind::Coin);
    const CImportTable table = ReadCsv(ReadBytes(TestDataPath("exchange/coins.csv")));
    CImportMapping mapping(coins, table);
    mapping.MatchByName();
    // Columns are taken by position here: target t must get column t. This ties the order of the
    // targets to the order in which the export writes its cells, so a field added to one needs the
    // same place in the other.
    for (int t = 0; t < static_cast<int>(mapping.Targets().size()); ++t)
        EXPECT_EQ(mapping.Targets()[t].column, t) << mapping.Targets()[t].name.toStdString();
    EXPECT_TRUE(mapping.UnusedColumns().empty());

    // A narrower table without header is left to the user.
    const CImportTable narrow = ReadCsv("1;2;3\n4;5;6\n");
    CImportMapping none(coins, narrow);
    none.MatchByName();
    EXPECT_TRUE(Pairs(none).empty());
}

TEST(ImportMappingTest, WarnsInWordsOfValuesThatAreNotOfTheFieldsType) {
    CItemList coins(CollectibleKind::Coin);
    const CImportTable table = ReadCsv("Year;Price;Weight;InUse;Nominal\n"
                                       "circa 1900;1,5;5 g;yes;1\n"
                                       "1901;free;2;maybe;2\n"
                                       "N/A;;3;no;3\n"
                                       "19th c.;2;;;4\n"
                                       "ca. 1910;3;;;5\n"
                                       "?;4;;;6\n");
    CImportMapping mapping(coins, table);
    mapping.MatchByName();
    EXPECT_EQ(mapping.Warning(TargetNamed(mapping, "Year")),
              u"2 of 5 values in Year are not a year and go into the comments: '19th c.', '?'"_s);
    // Approximate years are read, and the warning says how many keep their text.
    EXPECT_EQ(mapping.Approximations(TargetNamed(mapping, "Year")),
              u"2 of 5 values in Year are approximate years: 'circa 1900', 'ca. 1910'; the year "
              u"is read and the text as written goes into the comments"_s);
    EXPECT_EQ(mapping.Warning(TargetNamed(mapping, "Price")),
              u"1 of 5 values in Price are not a number and go into the comments: 'free'"_s);
    EXPECT_EQ(mapping.Warning(TargetNamed(mapping, "InUse")),
              u"1 of 3 values in InUse are not yes or no and go into the comments: 'maybe'"_s);
    EXPECT_EQ(mapping.Warning(TargetNamed(mapping, "Weight")), std::nullopt);
    EXPECT_EQ(mapping.Warning(TargetNamed(mapping, "Nominal")), std::nullopt);
    EXPECT_EQ(mapping.Warnings().size(), 4);
    // The first value that is not blank ("N/A" is Vellumark's unknown year).
    EXPECT_EQ(mapping.Sample(TargetNamed(mapping, "Year")), u"circa 1900"_s);
}

TEST(ImportMappingTest, ChangesAreKeptPerSetOfColumnNames) {
    CItemList coins(CollectibleKind::Coin);
    const CImportTable table = ReadCsv("Gebiet;Zeit;Sonstiges\nFrance;1965;x\n");
    CImportMapping mapping(coins, table);
    mapping.MatchByName();
    EXPECT_TRUE(Pairs(mapping).empty());
    mapping.Assign(TargetNamed(mapping, "Country"), mapping.FindColumn(u"gebiet"_s));
    mapping.Assign(TargetNamed(mapping, "Year"), mapping.FindColumn(u"2"_s));
    // A column fills one field: giving it to another takes it from the first.
    mapping.Assign(TargetNamed(mapping, "Storage"), mapping.FindColumn(u"Gebiet"_s));
    mapping.Assign(TargetNamed(mapping, "Country"), 0);
    mapping.SetToComments(2, true);
    mapping.Remember();

    CImportMapping again(coins, table);
    ASSERT_TRUE(again.Restore());
    const std::map<QString, QString> expected{{u"Country"_s, u"Gebiet"_s}, {u"Year"_s, u"Zeit"_s}};
    EXPECT_EQ(Pairs(again), expected);
    EXPECT_TRUE(again.ToComments(2));

    // Another set of names, or another kind, starts afresh.
    const CImportTable other = ReadCsv("Gebiet;Zeit\nFrance;1965\n");
    EXPECT_FALSE(CImportMapping(coins, other).Restore());
    EXPECT_FALSE(CImportMapping(CItemList(CollectibleKind::Stamp), table).Restore());
}

TEST(ImportMappingTest, BuildsItemsFromTheMappedCells) {
    CItemList coins(CollectibleKind::Coin);
    const CImportTable table = ReadCsv(ReadBytes(TestDataPath("csv/libreoffice-semicolon-de.csv")));
    CImportMapping mapping(coins, table);
    mapping.MatchByName();
    mapping.Assign(TargetNamed(mapping, "Income"), mapping.FindColumn(u"Bought on"_s));
    mapping.Assign(TargetNamed(mapping, "CustomField2"), mapping.FindColumn(u"Mintage"_s));
    ImportItems::Build(mapping, coins);

    ASSERT_EQ(coins.Count(), 3);
    const auto& france = static_cast<const CCoin&>(*coins.At(0));
    EXPECT_EQ(france.GetCountry(), u"France"_s);
    EXPECT_FLOAT_EQ(france.GetNominal(), 0.5f);
    EXPECT_EQ(france.GetCurrency(), u"Franc"_s);
    EXPECT_EQ(france.Year().GetYear(), 1965);
    EXPECT_FLOAT_EQ(france.Price().GetPrice(), 1234.5f);
    EXPECT_EQ(france.GetIncomeDate(), QDateTime(QDate(2003, 5, 1), QTime(0, 0)).toSecsSinceEpoch());
    EXPECT_EQ(france.GetQuality(), u"Very Fine"_s);
    EXPECT_EQ(france.GetComments(), u"Semeuse, \"sower\"; light wear\r\nsecond line"_s);
    EXPECT_EQ(france.GetCustomField(1), u"1000000"_s);
    // The custom field is named after its column.
    EXPECT_EQ(coins.Names().GetCustomField(1), u"Mintage"_s);

    const CCollectible& roman = *coins.At(1);
    EXPECT_EQ(roman.Year().GetYear(), -44);
    EXPECT_TRUE(roman.Year().IsKnown());
    // An empty price stays unknown, an empty date too; an approximate year is read and
    // kept as written.
    EXPECT_FALSE(roman.Price().IsPriceKnown());
    EXPECT_EQ(roman.GetIncomeDate(), 0);
    EXPECT_EQ(coins.At(2)->Year().GetYear(), 1780);
    EXPECT_EQ(coins.At(2)->GetComments(), u"Maria Theresa\r\nYear as written: circa 1780"_s);
    EXPECT_FLOAT_EQ(coins.At(2)->Price().GetPrice(), 250.0f);
}

TEST(ImportMappingTest, ColumnsForTheCommentsAreAddedAsLines) {
    CItemList coins(CollectibleKind::Coin);
    CImportTable table;
    // The flag at the end of the braces sends a column to the comments. This one has it off and
    // reaches them another way: its name matches the Comments field.
    table.AddColumn({u"note"_s, {}, {}, false});
    table.AddColumn({u"service"_s, u"Grading Service"_s, {}, true});
    table.AddColumn({u"set"_s, u"Coin Set"_s, {}, true});
    table.AddRow();
    table.SetCell(0, u"Toned"_s);
    table.SetCell(1, u"PCGS"_s);
    // SetCell writes to the row added last, so the cells of a row must be set before the next
    // AddRow. AddPicture takes the row's number instead.
    table.AddRow();
    table.SetCell(2, u"true"_s);
    table.AddPicture(1, TinyPicture(u"Obverse"_s));
    CImportMapping mapping(coins, table);
    mapping.MatchByName();
    ImportItems::Build(mapping, coins);
    ASSERT_EQ(coins.Count(), 2);
    // The mapped note comes first and the flagged column follows as a titled line. The empty "Coin
    // Set" cell adds no line.
    EXPECT_EQ(coins.At(0)->GetComments(), u"Toned\r\nGrading Service: PCGS"_s);
    // With no note in the row, the text starts directly with the titled line and has no leading
    // line break.
    EXPECT_EQ(coins.At(1)->GetComments(), u"Coin Set: true"_s);
    ASSERT_EQ(coins.At(1)->ImageCount(), 1);
    EXPECT_EQ(coins.At(1)->ImageAt(0).GetTitle(), u"Obverse"_s);
}

// Items of a file without an index are numbered on from the document's, as new items
// are; a column of indexes wins, and with no first index the default stays.
TEST(ImportMappingTest, ItemsWithoutAnIndexAreNumberedOn) {
    // Two rows are built per case. With a first index of 13 they get 13 and 14, with an Index
    // column they keep 7 and 9, and with neither both stay at the default of 1.
    struct SCase {
        const char* name;
        bool indexColumn;
        std::optional<std::uint32_t> firstIndex;
        std::vector<std::uint32_t> indexes;
    };
    const SCase cases[] = {
        {"numbered on", false, 13, {13, 14}},
        {"the file's indexes", true, 13, {7, 9}},
        {"automatic index off", false, std::nullopt, {1, 1}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        CItemList coins(CollectibleKind::Coin);
        CImportTable table;
        table.AddColumn({u"Country"_s, {}, {}, false});
        // The Index column must exist before the rows are filled, and cell 1 is written under the
        // same condition because the table has no such column otherwise.
        if (c.indexColumn)
            table.AddColumn({u"Index"_s, {}, {}, false});
        for (const char* index : {"7", "9"}) {
            table.AddRow();
            table.SetCell(0, u"Austria"_s);
            if (c.indexColumn)
                table.SetCell(1, QString::fromLatin1(index));
        }
        CImportMapping mapping(coins, table);
        mapping.MatchByName();
        ImportItems::Build(mapping, coins, c.firstIndex);
        ASSERT_EQ(coins.Count(), 2);
        EXPECT_EQ(coins.At(0)->GetIndex(), c.indexes[0]);
        EXPECT_EQ(coins.At(1)->GetIndex(), c.indexes[1]);
    }
}
