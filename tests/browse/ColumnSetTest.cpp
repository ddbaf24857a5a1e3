/*
 * Checks the column sets of the list views: the catalogue of column kinds, the default layouts,
 * the titles, the choice of set per view and the stored form of a layout. A set keeps its columns
 * in a fixed data order, by which they are indexed, and has a separate display order that the
 * layout can change. Tests take fresh sets from DefaultColumnSets, call Retitle where titles
 * matter, and compare either order. The last test passes layouts through the application settings
 * and removes them again.
 */
#include "browse/ColumnSet.h"
#include "core/AppSettings.h"
#include "core/Collection.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <set>

namespace {

using enum ColumnId;

// Titles of a set in display order.
QStringList DisplayTitles(const ColumnSet& set) {
    // DisplayOrder yields data indexes, which are turned into titles here. Hidden columns are
    // included.
    QStringList titles;
    for (int column : set.DisplayOrder())
        titles << set.Column(column).title;
    return titles;
}

// The ids in data order, which no layout changes; used to compare what two sets contain.
std::vector<ColumnId> DataIds(const ColumnSet& set) {
    std::vector<ColumnId> ids;
    for (int i = 0; i < set.Count(); ++i)
        ids.push_back(set.Column(i).id);
    return ids;
}

TEST(ColumnCatalogueTest, EveryCommandOnceWithItsLimits) {
    std::set<int> ids;
    for (const SColumnKind& kind : ColumnCatalogue())
        ids.insert(static_cast<int>(kind.id));
    // 50 different ids from 32835 to 32884 fill the range exactly (32884 - 32835 + 1 = 50), so
    // these three checks together exclude both gaps and duplicates.
    EXPECT_EQ(ids.size(), 50u);
    EXPECT_EQ(*ids.begin(), 32835);
    EXPECT_EQ(*ids.rbegin(), 32884);

    const SColumnKind& century = ColumnKindOf(Century);
    // Titles and menu texts are compared letter by letter, in the spelling the program shows.
    EXPECT_STREQ(century.title, "Centure");
    EXPECT_STREQ(ColumnKindOf(Existence).menuText, "Country Existance");
    EXPECT_EQ(century.width, 60);
    EXPECT_EQ(century.maxWidth, 200);
    EXPECT_TRUE(ColumnKindOf(Index).rightAligned);
    EXPECT_TRUE(ColumnKindOf(Year).numeric);
    // Alignment and numeric are separate properties: the price is right aligned without counting
    // as numeric, whereas the year is numeric.
    EXPECT_FALSE(ColumnKindOf(Price).numeric);
    EXPECT_TRUE(ColumnKindOf(Price).rightAligned);
    // Custom fields count from 0, so Custom1 gives 0 and Custom5 gives 4. Other columns give
    // nullopt, not a number.
    EXPECT_EQ(CustomFieldOf(Custom1), 0);
    EXPECT_EQ(CustomFieldOf(Custom5), 4);
    EXPECT_EQ(CustomFieldOf(Comments), std::nullopt);
    EXPECT_EQ(CustomFieldOf(Images), std::nullopt);
}

TEST(ColumnSetTest, EverySetHasAWholeDefaultOrder) {
    const ColumnSets sets = DefaultColumnSets();
    ASSERT_EQ(sets.size(), static_cast<size_t>(kColumnSetCount));
    for (int i = 0; i < kColumnSetCount; ++i) {
        const ColumnSet& set = sets[static_cast<size_t>(i)];
        std::vector<int> orders;
        for (int c = 0; c < set.Count(); ++c) {
            orders.push_back(set.Column(c).defaultOrder);
            EXPECT_EQ(set.Column(c).width, set.Column(c).defaultWidth);
        }
        // Sorted, the default orders must read 0, 1, 2 and so on up to the number of columns less
        // one. A gap or a repeated position would break that. An empty set passes, as both vectors
        // are empty.
        std::sort(orders.begin(), orders.end());
        std::vector<int> expected(orders.size());
        std::iota(expected.begin(), expected.end(), 0);
        EXPECT_EQ(orders, expected) << "set " << i;
        EXPECT_EQ(set.SortColumn(), std::nullopt);
    }
    // These set numbers exist but have no columns, so code that goes through all sets has to cope
    // with a count of 0.
    for (int empty : {5, 6, 18, 27, 28, 29, 30})
        EXPECT_EQ(sets[static_cast<size_t>(empty)].Count(), 0) << empty;
}

TEST(ColumnSetTest, DefaultLayoutsOfSomeViews) {
    CCollection collection;
    ColumnSets sets = DefaultColumnSets();
    const auto titles = [&](int set) {
        // Titles depend on the collection, so they are set before they are read.
        sets[static_cast<size_t>(set)].Retitle(collection);
        return DisplayTitles(sets[static_cast<size_t>(set)]).join(u'|');
    };
    EXPECT_EQ(titles(0), "#|Nr.|Nominal|Currency|Country|Year|Quality|Region|Mint|Material|Usage|"
                         "Dups|Storage / Album|Donator|Ext#|Real Price|Price|Coin Type|Income|"
                         "Images|Field 1|Field 2|Field 3|Field 4|Field 5|Comments");
    EXPECT_EQ(titles(1).count(QStringLiteral("Coin Type")), 0);
    EXPECT_EQ(titles(3), "#|Nr.|Title|Nominal|Currency|Country|Year|Quality|Dups|Storage / Album|"
                         "Donator|Ext#|Real Price|Price|Postmark|Topic|Income|Images|Field 1|"
                         "Field 2|Field 3|Field 4|Field 5|Comments");
    EXPECT_EQ(titles(12), "#|Year|Coins|%");
    EXPECT_EQ(titles(16), "#|Centure|Coins|%");
    EXPECT_EQ(titles(19), "#|Year|Coins|%|Total");
    EXPECT_EQ(titles(26), "#|Type|Title|Comments");
    EXPECT_EQ(titles(10), "Statistics|Value|Comments");
    EXPECT_EQ(titles(36), "#|Title|Coins|%");
    EXPECT_EQ(titles(31), "#|Material|Coins|%");

    const ColumnSet& coins = sets[0];
    std::vector<ColumnId> visible;
    for (int i = 0; i < coins.Count(); ++i)
        if (coins.Column(i).visible)
            visible.push_back(coins.Column(i).id);
    // Visible columns in data order, where Country comes before Index, unlike the display order
    // checked above. The titles there also include hidden columns such as Mint.
    EXPECT_EQ(visible,
              (std::vector<ColumnId>{Country, Index, Nominal, Currency, Year, Price, Income}));
    // Hiding a column makes its shown width 0 but keeps the real width of 120, so it can come back
    // at its old size.
    EXPECT_EQ(coins.Column(coins.Find(Mint).value()).ShownWidth(), 0);
    EXPECT_EQ(coins.Column(coins.Find(Mint).value()).width, 120);
    // Sets 2 and 4 serve posters and books and hold the same columns. The commemorative set
    // likewise repeats the coin columns, yet is a set of its own with its own layout.
    EXPECT_EQ(DataIds(sets[2]), DataIds(sets[4]));
    EXPECT_EQ(DataIds(sets[0]), DataIds(sets[kCommemorativeColumnSet]));
    EXPECT_EQ(DataIds(sets[17]), (std::vector<ColumnId>{Storage, Number, Items, Percent}));
}

TEST(ColumnSetTest, TitlesComeFromTheKindAndTheListShown) {
    CCollection collection;
    collection.SetKind(CollectibleKind::Stamp);
    // Three lists get a name for a different custom field each, so a title taken from the wrong
    // list would show up.
    collection.Items().Names().SetCustomField(0, QStringLiteral("Perforation"));
    collection.Countries().Names().SetCustomField(1, QStringLiteral("Capital"));
    collection.Contacts().Names().SetCustomField(4, QStringLiteral("Club"));
    ColumnSets sets = DefaultColumnSets();
    for (ColumnSet& set : sets)
        set.Retitle(collection);
    const auto title = [&](int set, ColumnId id) {
        const ColumnSet& columns = sets[static_cast<size_t>(set)];
        // Find gives an optional; value() throws if the set lacks the column, which fails the
        // test.
        return columns.Column(columns.Find(id).value()).title;
    };
    EXPECT_EQ(title(3, Custom1), QStringLiteral("Perforation"));
    // Custom field 1 of the countries is titled in both sets that show countries, 8 and 11.
    EXPECT_EQ(title(8, Custom2), QStringLiteral("Capital"));
    EXPECT_EQ(title(11, Custom2), QStringLiteral("Capital"));
    // A field without a name falls back to "Field" and its number counted from 1. Set 7 shows
    // currencies, so it must not pick up the name given to the items' first field.
    EXPECT_EQ(title(8, Custom1), QStringLiteral("Field 1"));
    EXPECT_EQ(title(34, Custom5), QStringLiteral("Club"));
    EXPECT_EQ(title(7, Custom1), QStringLiteral("Field 1"));
    EXPECT_EQ(title(8, Items), QStringLiteral("Stamps"));
    EXPECT_EQ(title(20, Items), QStringLiteral("Stamps"));

    collection.SetKind(CollectibleKind::Book);
    // The same set is retitled after the change of kind, and its count column must go from
    // "Stamps" to "Books".
    sets[20].Retitle(collection);
    EXPECT_EQ(title(20, Items), QStringLiteral("Books"));
}

TEST(ColumnSetTest, ViewsUseTheirSets) {
    // Views that list items choose their set by kind: 1 for banknotes, 2 for posters, 3 for
    // stamps, 4 for books. The other views listed have one fixed set, and the gallery has none
    // because it shows no columns.
    const std::tuple<ViewKind, CollectibleKind, std::optional<int>> cases[] = {
        {ViewKind::Collection, CollectibleKind::Banknote, 1},
        {ViewKind::WithoutYear, CollectibleKind::Stamp, 3},
        {ViewKind::Duplicates, CollectibleKind::Book, 4},
        {ViewKind::WantList, CollectibleKind::Poster, 2},
        {ViewKind::Commemorative, CollectibleKind::Coin, kCommemorativeColumnSet},
        {ViewKind::Currencies, CollectibleKind::Coin, 7},
        {ViewKind::Deleted, CollectibleKind::Coin, 29},
        {ViewKind::Contacts, CollectibleKind::Coin, 34},
        {ViewKind::ByContinent, CollectibleKind::Coin, 36},
        {ViewKind::Gallery, CollectibleKind::Coin, std::nullopt},
    };
    for (const auto& [view, kind, set] : cases)
        EXPECT_EQ(ColumnSetOfView(view, kind), set) << static_cast<int>(view);
}

TEST(ColumnLayoutTest, StoredBytes) {
    ColumnSet set = DefaultColumnSets()[10];
    set.SetSort(1, false);
    // Sort column and direction, then width, order, visible and padding per column.
    EXPECT_EQ(set.StoredLayout().toHex(), QByteArray("01000000"
                                                     "00"
                                                     "c8000000"
                                                     "00000000"
                                                     "01000000"
                                                     "5a000000"
                                                     "01000000"
                                                     "01000000"
                                                     "fa000000"
                                                     "02000000"
                                                     "01000000"));
    // A sort column of -1 means unsorted and is stored as four ff bytes; the direction byte is
    // still written.
    set.SetSort(-1, true);
    EXPECT_EQ(set.StoredLayout().left(5).toHex(), QByteArray("ffffffff01"));
}

TEST(ColumnLayoutTest, RoundTrip) {
    const ColumnSets defaults = DefaultColumnSets();
    const QByteArray stored = [&] {
        // A changed layout: the order reversed, the first column hidden and narrowed.
        QByteArray bytes = defaults[34].StoredLayout();
        const int count = defaults[34].Count();
        // Sort column 10 in the first four bytes, then 0 for descending.
        bytes.replace(0, 5, QByteArray::fromHex("0a00000000"));
        for (int i = 0; i < count; ++i) {
            // Record i starts at byte 5 + 12 * i, with the order 4 bytes and the visible flag 8
            // bytes into it. Only the lowest byte is written, which is enough for such small
            // numbers. Column 0 gets the last position and the last column gets position 0.
            bytes[5 + 12 * i + 4] = static_cast<char>(count - 1 - i);
            if (i == 0) {
                bytes[5] = 33;
                bytes[5 + 8] = 0;
            }
        }
        return bytes;
    }();
    ColumnSet set = defaults[34];
    set.LoadStoredLayout(stored);
    EXPECT_EQ(set.SortColumn(), 10);
    EXPECT_FALSE(set.SortAscending());
    EXPECT_EQ(set.Column(0).width, 33);
    EXPECT_FALSE(set.Column(0).visible);
    EXPECT_EQ(set.Column(0).ShownWidth(), 0);
    EXPECT_EQ(set.DisplayOrder().front(), set.Count() - 1);
    EXPECT_EQ(set.DisplayOrder().back(), 0);
    // Writing the loaded layout again must give the same bytes, so nothing is lost or normalised
    // on the way.
    EXPECT_EQ(set.StoredLayout(), stored);
}

TEST(ColumnLayoutTest, ShortAndPartialValues) {
    const ColumnSet defaults = DefaultColumnSets()[12]; // #, Year, Items, %
    const auto loaded = [&](const QByteArray& hex) {
        ColumnSet set = defaults;
        set.LoadStoredLayout(QByteArray::fromHex(hex));
        return set;
    };
    // Shorter than the header: ignored.
    const ColumnSet tooShort = loaded("02000000");
    // Four bytes would hold a sort column of 2, but without the direction byte not even that is
    // taken over.
    EXPECT_EQ(tooShort.SortColumn(), std::nullopt);
    EXPECT_EQ(tooShort.StoredLayout(), defaults.StoredLayout());

    // Header and one whole record and a half: only the first column changes.
    const ColumnSet partial = loaded("02000000"
                                     "01"
                                     "1e000000"
                                     "03000000"
                                     "00000000"
                                     "ff000000"
                                     "01");
    // The header sorts by column 2, ascending. The first record gives width 30 (1e), order 3 and
    // hidden. The second has only 5 of its 12 bytes, so its width of 255 is dropped and column 1
    // keeps its defaults.
    EXPECT_EQ(partial.SortColumn(), 2);
    EXPECT_TRUE(partial.SortAscending());
    EXPECT_EQ(partial.Column(0).width, 30);
    EXPECT_FALSE(partial.Column(0).visible);
    EXPECT_EQ(partial.Column(1).width, defaults.Column(1).width);
    EXPECT_TRUE(partial.Column(1).visible);
    // The stored order 3 collides with a default one; the earlier column goes first.
    EXPECT_EQ(partial.DisplayOrder(), (std::vector<int>{1, 2, 0, 3}));

    // More records than columns, and a sort column beyond the set.
    QByteArray longer = defaults.StoredLayout() + QByteArray(24, '\1');
    // The 24 bytes added are two whole records too many for the four columns. Sort column 9 does
    // not exist in the set.
    longer.replace(0, 4, QByteArray::fromHex("09000000"));
    ColumnSet extra = defaults;
    extra.LoadStoredLayout(longer);
    // A sort column out of range counts as unsorted, and the surplus records are ignored.
    EXPECT_EQ(extra.SortColumn(), std::nullopt);
    EXPECT_EQ(extra.DisplayOrder(), defaults.DisplayOrder());
}

TEST(ColumnLayoutTest, SettingsKeepEachSetApart) {
    ColumnSets sets = DefaultColumnSets();
    sets[kCommemorativeColumnSet].SetSort(5, false);
    sets[0].SetSort(2, true);
    SaveLayouts(sets);
    // Each set has a value of its own, named after its number, here 35.
    EXPECT_EQ(CAppSettings::ReadBinary("List.1.36", "LCM2-35"),
              sets[kCommemorativeColumnSet].StoredLayout());
    // Set 6 has no columns, so only the 5 bytes of the header are stored.
    EXPECT_EQ(CAppSettings::ReadBinary("List.1.36", "LCM2-6").size(), 5);

    // Reading starts from fresh defaults, so the sort columns found below can only come from the
    // settings.
    ColumnSets read = DefaultColumnSets();
    ReadLayouts(read);
    EXPECT_EQ(read[kCommemorativeColumnSet].SortColumn(), 5);
    EXPECT_FALSE(read[kCommemorativeColumnSet].SortAscending());
    EXPECT_EQ(read[0].SortColumn(), 2);
    EXPECT_EQ(read[1].SortColumn(), std::nullopt);

    // The settings last for the whole test program, so the layouts are removed to keep later tests
    // on the defaults.
    for (int set = 0; set < kColumnSetCount; ++set)
        CAppSettings::RemoveValue("List.1.36", QStringLiteral("LCM2-%1").arg(set));
}

} // namespace
