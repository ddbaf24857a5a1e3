/*
 * Checks how entry lists and item lists are stored, numbered, sorted and queried, and how a
 * collection answers questions over its items. The storage tests go through StoreList and
 * LoadList: hand-written hex fixes the layout, and bytes from one list are read into a second one.
 * The builders Country, Quality and Coin make single elements, which the lists take over on Append
 * and number with keys from 1. The later tests fill a list or a collection in memory and compare
 * its answers with values worked out by hand.
 */
#include "core/Coin.h"
#include "core/Collection.h"
#include "core/Country.h"
#include "core/QualityLevel.h"
#include "core/Stamp.h"

#include <gtest/gtest.h>

namespace {

// The list is not const because Serialize is one method for both directions; the archive decides
// which, here writing because it is given a pointer to the array. EXPECT is used since a gtest
// ASSERT cannot stand in a function that returns a value.
QByteArray StoreList(CRecordList<CEntryBase>& list) {
    QByteArray block;
    CDocArchive ar(&block);
    EXPECT_TRUE(list.Serialize(ar));
    return block;
}

// Returns the result instead of expecting success, so that tests of damaged input can use it too.
// It does not look at bytes left over after the list.
bool LoadList(CRecordList<CEntryBase>& list, const QByteArray& bytes) {
    // The braces matter: with round brackets this line would declare a function named ar. The
    // archive gets only a view, so bytes has to stay alive until Serialize returns.
    CDocArchive ar{QByteArrayView(bytes)};
    return list.Serialize(ar);
}

std::unique_ptr<CEntryBase> Country(const QString& title) {
    auto country = std::make_unique<CCountry>();
    country->SetTitle(title);
    return country;
}

std::unique_ptr<CQualityLevel> Quality(const QString& title, int points) {
    auto level = std::make_unique<CQualityLevel>();
    level->SetTitle(title);
    level->SetPoints(points);
    return level;
}

// Without a year argument the coin keeps the unknown year it was built with.
std::unique_ptr<CCoin> Coin(std::uint32_t index, std::optional<int> year = std::nullopt) {
    auto coin = std::make_unique<CCoin>();
    coin->SetIndex(index);
    // Tests whether a year was given, not whether it is nonzero. Coin(2, 0) therefore does call
    // SetYear(0), which the take-over test below depends on, while Coin(3) leaves the year alone.
    if (year)
        coin->Year().SetYear(*year);
    return coin;
}

// The leading 01 says that names follow. Each name is a length byte and its text: 07, then the
// seven characters of "Field 1", and so on to "Field 5".
const char* const kDefaultNamesHex = "01"
                                     "074669656c642031"
                                     "074669656c642032"
                                     "074669656c642033"
                                     "074669656c642034"
                                     "074669656c642035";

TEST(ItemLists, AnEmptyListIsFramedWithDefaultNamesAndFlags) {
    CEntryList countries(EntryType::Country);
    // The order is a two-byte slot count, version 3, the names, a marker byte 01, six four-byte
    // flags that are all set, and a four-byte element count of zero.
    const QByteArray expected = QByteArray::fromHex(
        QByteArray("0000"
                   "03") +
        kDefaultNamesHex + "01" + QByteArray("01000000").repeated(6) + "00000000");
    // Comparing hex text rather than raw bytes keeps a failure message readable.
    EXPECT_EQ(StoreList(countries).toHex(), expected.toHex());
    // 2 for the slots, 1 for the version, 1 + 5 * 8 for the names, 1 for the marker, 6 * 4 for the
    // flags and 4 for the count make 73.
    EXPECT_EQ(expected.size(), 73);
}

TEST(ItemLists, OlderListVersionsKeepTheDefaultsTheyDoNotStore) {
    CEntryList version1(EntryType::Country);
    // Version 1 goes straight from the version byte to the element count, so names and flags must
    // both equal those of a default-built CCustomFieldNames.
    ASSERT_TRUE(LoadList(version1, QByteArray::fromHex("0000"
                                                       "01"
                                                       "00000000")));
    EXPECT_EQ(version1.Names(), CCustomFieldNames());

    CEntryList version2(EntryType::Country);
    // Version 2 adds the names but no flags. 0141 is a name of length 1, "A", and the fifth is
    // "E"; the flags checked below are still set because nothing was read for them.
    ASSERT_TRUE(LoadList(version2, QByteArray::fromHex("0000"
                                                       "02"
                                                       "01"
                                                       "0141"
                                                       "0142"
                                                       "0143"
                                                       "0144"
                                                       "0145"
                                                       "00000000")));
    EXPECT_EQ(version2.Names().GetCustomField(0), "A");
    EXPECT_EQ(version2.Names().GetCustomField(4), "E");
    EXPECT_TRUE(version2.Names().GetPageFlag());
    EXPECT_TRUE(version2.Names().GetFieldFlag(4));
}

TEST(ItemLists, EmptyNamesAreStoredAsAbsentAndComeBackAsDefaults) {
    CEntryList list(EntryType::Country);
    // The single presence byte covers all the names, so each of them is emptied here to get the
    // absent form.
    for (int i = 0; i < CCustomFieldValues::kCount; ++i)
        list.Names().SetCustomField(i, QString());
    list.Names().SetFieldFlag(2, false);
    const QByteArray bytes = StoreList(list);
    // Offset 3 follows the two slot bytes and the version byte, so this is the names-present byte.
    EXPECT_EQ(bytes.mid(3, 1).toHex(), "00");
    CEntryList back(EntryType::Country);
    ASSERT_TRUE(LoadList(back, bytes));
    EXPECT_EQ(back.Names().GetCustomField(0), "Field 1");
    // The flags have their own marker and are stored even when the names are not. Field flag 2
    // therefore stays cleared while the names fall back to defaults.
    EXPECT_FALSE(back.Names().GetFieldFlag(2));
}

// These inputs make Serialize return false. That differs from the huge slot count in the next
// test, which is reported with an exception.
TEST(ItemLists, MalformedFramingFails) {
    const char* cases[] = {
        "0000"
        "04"
        "00000000", // unknown version
        "0000"
        "02"
        "02"
        "00000000", // names-present byte 2
        "0000"
        "03"
        "00"
        "00"
        "00000000", // flags marker 0
        "0000"
        "01"
        "ffffffff", // negative element count
    };
    for (const char* hex : cases) {
        CEntryList list(EntryType::Country);
        EXPECT_FALSE(LoadList(list, QByteArray::fromHex(hex))) << hex;
    }
}

TEST(ItemLists, SlotsAreSkippedAndAHugeSlotCountIsAnError) {
    CEntryList list(EntryType::Country);
    // 0200 is a slot count of 2 in little-endian order. The two four-byte slots after it are
    // passed over, and the version byte 01 is found right behind them.
    EXPECT_TRUE(LoadList(list, QByteArray::fromHex("0200"
                                                   "1111111122222222"
                                                   "01"
                                                   "00000000")));
    CEntryList hostile(EntryType::Country);
    // Here ffff is followed by a four-byte count, ffffff7f, which is 2147483647. Only one byte is
    // left after it, so the slots cannot be there and the read throws.
    EXPECT_THROW(LoadList(hostile, QByteArray::fromHex("ffff"
                                                       "ffffff7f"
                                                       "01")),
                 CArchiveException);
}

TEST(ItemLists, KeysAreRenumberedAfterLoadingAndDeletingDoesNotRenumber) {
    CEntryList list(EntryType::Country);
    for (const char* name : {"A", "B", "C", "D"})
        list.Append(Country(name));
    // Keys 1 to 4 were given to A to D. Removing key 2 leaves keys 1, 3 and 4 at positions 0, 1
    // and 2, so a key can no longer be turned into a position by subtracting 1.
    ASSERT_TRUE(list.DeleteByKey(2));
    // Deleting a missing key or an out-of-range position returns false and changes nothing, as the
    // positions checked next show.
    EXPECT_FALSE(list.DeleteByKey(2));
    EXPECT_FALSE(list.DeleteAt(7));
    EXPECT_EQ(list.At(1)->GetKey(), 3u);
    EXPECT_EQ(list.PositionOfKey(4), 2);
    EXPECT_EQ(list.PositionOfKey(99), -1);

    CEntryList back(EntryType::Country);
    // Loading numbers the elements afresh by position: A, C and D come back with keys 1, 2 and 3.
    // A key remembered from before the save may then name another element.
    ASSERT_TRUE(LoadList(back, StoreList(list)));
    ASSERT_EQ(back.Count(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(back.At(i)->GetKey(), static_cast<std::uint32_t>(i + 1));
    EXPECT_EQ(back.At(2)->GetTitle(), "D");
    // Append returns the position, 3, not the key, which is 4. Clear starts the numbering again at
    // 1.
    EXPECT_EQ(back.Append(Country("E")), 3);
    EXPECT_EQ(back.At(3)->GetKey(), 4u);
    back.Clear();
    EXPECT_EQ(back.NextKey(), 1u);
}

TEST(ItemLists, AFailingElementEndsTheListWithTheElementsReadSoFar) {
    CEntryList list(EntryType::Country);
    list.Append(Country("A"));
    list.Append(Country("B"));
    QByteArray bytes = StoreList(list);
    // The second country's own version byte is the last byte of the list.
    bytes[bytes.size() - 1] = 9;
    CEntryList back(EntryType::Country);
    EXPECT_FALSE(LoadList(back, bytes));
    ASSERT_EQ(back.Count(), 2);
    // The title lies before the damaged byte, so B is already filled in when its own part fails.
    // It stays in the list, and NextKey moves on to 3 as after a full load.
    EXPECT_EQ(back.At(1)->GetTitle(), "B");
    EXPECT_EQ(back.NextKey(), 3u);
}

TEST(ItemLists, EntrySortsFollowTheirCriteria) {
    CEntryList levels(EntryType::QualityLevel);
    levels.Append(Quality("Fine", 40));
    levels.Append(Quality("Mint", 70));
    levels.Append(Quality("Poor", 1));
    // Points sort from high to low: 70, 40, 1. The later sorts act on the same list, so each
    // starts from the order the previous one left.
    levels.Sort(EntrySort::QualityPoints);
    EXPECT_EQ(levels.At(0)->GetTitle(), "Mint");
    EXPECT_EQ(levels.At(2)->GetTitle(), "Poor");
    levels.Sort(EntrySort::Name);
    EXPECT_EQ(levels.At(0)->GetTitle(), "Fine");
    // Poor was appended last and has key 3, so it comes first when keys run downwards.
    levels.Sort(EntrySort::KeyDescending);
    EXPECT_EQ(levels.At(0)->GetTitle(), "Poor");
    levels.Sort(EntrySort::CountryExists); // not a quality column: order stays
    EXPECT_EQ(levels.At(0)->GetTitle(), "Poor");

    CEntryList names(EntryType::Country);
    for (const char* name : {"b", "B", "a", "A"})
        names.Append(Country(name));
    names.Sort(EntrySort::Name);
    EXPECT_EQ(names.At(0)->GetTitle(), "A"); // byte-wise, upper case first
    EXPECT_EQ(names.At(3)->GetTitle(), "b");
    // The lookup respects case: "a" was the third name appended and has key 3, while "A" has key
    // 4. Sorting moves elements but leaves their keys as they were.
    EXPECT_EQ(names.FindKeyByName("a"), 3u);
    EXPECT_EQ(names.FindKeyByName("c"), std::nullopt);
}

TEST(ItemLists, ItemQueries) {
    CItemList empty(CollectibleKind::Coin);
    EXPECT_EQ(empty.NextIndexId(), 1u);
    EXPECT_EQ(empty.FirstYear(), std::nullopt);
    EXPECT_EQ(empty.LastYear(), std::nullopt);
    EXPECT_EQ(empty.FirstIncomeYear(), std::nullopt);
    EXPECT_EQ(empty.LastIncomeYear(), std::nullopt);
    EXPECT_EQ(empty.AverageYear(), 0);

    // The three coins differ on purpose: one has a year and a price, one a negative year and a
    // real price of 0, and one no year but a real price and a duplicate.
    CItemList coins(CollectibleKind::Coin);
    coins.Append(Coin(41, 1990));
    coins.Append(Coin(7, -5));
    coins.Append(Coin(3));
    coins.At(0)->SetCountry("Spain");
    coins.At(0)->Price().SetPrice(2.5f);
    coins.At(1)->Price().SetRealPrice(0);
    coins.At(2)->Price().SetRealPrice(4);
    coins.At(2)->SetDuplicates(1);
    // The next index is the highest one plus one, 41 + 1, wherever that coin stands in the list.
    // Gaps such as 4 to 6 are not filled.
    EXPECT_EQ(coins.NextIndexId(), 42u);
    EXPECT_EQ(coins.FirstYear(), -5);
    EXPECT_EQ(coins.LastYear(), 1990);
    EXPECT_EQ(coins.NextYearAfter(-5), 1990);
    EXPECT_EQ(coins.NextYearAfter(1990), std::nullopt);
    // The argument need not be a year that occurs: the result is the smallest known year above it.
    EXPECT_EQ(coins.NextYearAfter(-6), -5);
    EXPECT_EQ(coins.AverageYear(), 992); // (1990 - 5) / 2 truncated
    EXPECT_EQ(coins.CountWithoutYear(), 1);
    EXPECT_EQ(coins.CountByYear(0), 1); // the year value, known or not
    EXPECT_EQ(coins.CountByCountry("Spain"), 1);
    // A coin whose country was never set counts under "N/A", which gives 2 here and 3 for the
    // currency.
    EXPECT_EQ(coins.CountByCountry("N/A"), 2);
    EXPECT_EQ(coins.CountByCurrency("N/A"), 3);
    EXPECT_TRUE(coins.CountryUsed("Spain"));
    EXPECT_FALSE(coins.CountryUsed("spain"));
    EXPECT_EQ(coins.CountWithPrice(), 1);
    EXPECT_EQ(coins.CountWithoutPrice(), 2);
    EXPECT_EQ(coins.CountWithRealPrice(), 1); // a known real price of 0 does not count
    EXPECT_EQ(coins.CountWithoutRealPrice(), 2);
    EXPECT_DOUBLE_EQ(coins.SumOfPrices(), 2.5);
    EXPECT_DOUBLE_EQ(coins.SumOfRealPrices(), 4);
    EXPECT_TRUE(coins.AnyDuplicates());
    // No income date was set on these coins, so they carry the current one by default and all
    // three fall in this year.
    const int thisYear = LocalYear(NowSeconds());
    EXPECT_EQ(coins.FirstIncomeYear(), thisYear);
    EXPECT_EQ(coins.LastIncomeYear(), thisYear);
    EXPECT_EQ(coins.CountByIncomeYear(thisYear), 3);
}

TEST(ItemLists, DuplicateCopiesEverythingUnderANewKey) {
    CItemList coins(CollectibleKind::Coin);
    coins.Append(Coin(5, 1921));
    // This reference is used again after DuplicateByKey has added an element, so the test relies
    // on items keeping their address when the list grows.
    auto& source = static_cast<CCoin&>(*coins.At(0));
    source.SetMint("Philadelphia");
    source.SetComments("two\r\nlines");
    source.AppendImage(CItemImage("Obverse", ImageType::Png, QByteArray("not really a png")));
    ASSERT_EQ(coins.DuplicateByKey(1), 2u);
    const auto& copy = static_cast<const CCoin&>(*coins.ByKey(2));
    // Only the key is new. The index is copied as it is, so after duplicating, two coins share
    // index 5.
    EXPECT_EQ(copy.GetIndex(), 5u);
    EXPECT_EQ(copy.GetMint(), "Philadelphia");
    EXPECT_EQ(copy.GetComments(), "two\r\nlines");
    EXPECT_EQ(copy.Year().GetYear(), 1921);
    EXPECT_FALSE(copy.ImagesDiffer(source));
    EXPECT_EQ(coins.ByKey(1)->GetKey(), 1u);
    EXPECT_EQ(coins.DuplicateByKey(77), std::nullopt);
}

TEST(Collection, NominalsUsageAndImagesOverTheItems) {
    CCollection collection;
    EXPECT_EQ(collection.LargestNominal(), std::nullopt);
    EXPECT_EQ(collection.SmallestNominal(), std::nullopt);
    for (float nominal : {0.5f, 2.0f, 2.0f}) {
        auto coin = Coin(1);
        coin->SetNominal(nominal);
        coin->SetCountry("Spain");
        collection.Items().Append(std::move(coin));
    }
    static_cast<CCoin*>(collection.Items().At(1))->SetCoinType(CoinType::Commemorative);
    static_cast<CCoin*>(collection.Items().At(2))->SetInUse(false);
    collection.Items().At(2)->AppendImage(CItemImage("a", ImageType::Png, "1"));
    collection.Items().At(2)->AppendImage(CItemImage("b", ImageType::Png, "2"));
    collection.Items().At(0)->AppendImage(CItemImage("c", ImageType::Png, "3"));
    collection.Countries().Append(Country("Spain"));

    // Nominals are looked at as distinct values: two coins hold 2.0, yet NextNominalAfter(2.0)
    // finds nothing because the next one must be strictly larger.
    EXPECT_EQ(collection.LargestNominal(), 2.0f);
    EXPECT_EQ(collection.SmallestNominal(), 0.5f);
    EXPECT_EQ(collection.NextNominalAfter(0.5f), 2.0f);
    EXPECT_EQ(collection.NextNominalAfter(2.0f), std::nullopt);
    EXPECT_EQ(collection.CountByNominal(2.0f), 2);
    EXPECT_EQ(collection.CountInUse(true), 2);
    EXPECT_EQ(collection.CountCommemorative(), 1);
    // Usage is counted by the country's title in the items: all three coins name "Spain", although
    // the country was added after them.
    EXPECT_EQ(collection.UsageCountAt(EntryType::Country, 0), 3);
    EXPECT_EQ(collection.UsageCount(*collection.Countries().At(0)), 3);
    EXPECT_EQ(collection.FindCountry("Spain"), collection.Countries().At(0));
    EXPECT_EQ(collection.FindCountry("spain"), nullptr);
    EXPECT_EQ(collection.TotalImageCount(), 3);
    // Images are numbered through the items in list order: 0 is "c" of the first coin, 1 and 2 are
    // "a" and "b" of the third. Number 1 is thus image 0 of item 2, and 3 is past the end and
    // gives a null item.
    const SCollectionImage second = collection.ImageAt(1);
    EXPECT_EQ(second.item, collection.Items().At(2));
    EXPECT_EQ(second.imageIndex, 0);
    EXPECT_EQ(collection.ImageAt(3).item, nullptr);

    collection.SetKind(CollectibleKind::Book);
    EXPECT_EQ(collection.LargestNominal(), std::nullopt);
}

TEST(Collection, TakeOverMovesItemsAndTurnsYearZeroIntoNoYear) {
    CCollection target;
    target.Items().Append(Coin(1, 1900));
    CCollection source;
    source.Items().Append(Coin(2, 0));
    source.Items().Append(Coin(3, 1950));
    // The moved coins go behind the target's own and continue its keys: 1900 keeps key 1, and 1950
    // gets key 3.
    target.TakeOverItems(source, true);
    EXPECT_EQ(source.Items().Count(), 0);
    ASSERT_EQ(target.Items().Count(), 3);
    EXPECT_FALSE(target.Items().At(1)->Year().IsKnown());
    EXPECT_TRUE(target.Items().At(2)->Year().IsKnown());
    EXPECT_EQ(target.Items().At(2)->GetKey(), 3u);
}

} // namespace
