/*
 * Pins the bytes that coins, banknotes, stamps, books and posters write after their common part,
 * and checks that those bytes read back. KindBlock cuts the common part off a stored item, so the
 * first tests can state a kind's bytes alone; LoadWithBlock does the reverse and puts a default
 * common part in front of a given block. The round-trip tests at the end fill the fields with
 * FillCommon and a helper for the kind, then compare with complete hex layouts. Those helpers and
 * the hex constants describe the same values and have to be changed together.
 */
#include "RecordTestSupport.h"

#include "core/Banknote.h"
#include "core/Book.h"
#include "core/Coin.h"
#include "core/Poster.h"
#include "core/Stamp.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace RecordTest;

namespace {

// In use 1, nominal 0: the start of every money block.
#define MONEY_VALUE "01000000 00000000"

// The item is built by a function, so a case can be copied into the table and each call gives a
// new object.
struct SBlockCase {
    const char* name;
    std::function<std::unique_ptr<CCollectible>()> make;
    const char* expected;
};

template <class T>
std::function<std::unique_ptr<CCollectible>()> Make(std::function<void(T&)> change = {}) {
    // The change is captured by copy, because the parameter is gone by the time the returned
    // function runs.
    return [change] {
        auto item = std::make_unique<T>();
        // An empty std::function throws when called, so a case without a change skips the call and
        // yields a default item.
        if (change)
            change(*item);
        return item;
    };
}

TEST(CollectibleKindBlocks, WriterChoosesTheShortestVersion) {
    // A version is raised only when a field needs it. For coins, mint or region leads to 3, herd
    // type or a measure to 4, and a type other than regular to 5. Higher versions contain the
    // fields of the lower ones, so "M" as mint gives 03, the money value, regional 0, an empty
    // region, 01 4d, and an empty material.
    const SBlockCase cases[] = {
        {"new coin", Make<CCoin>(), "01 " MONEY_VALUE},
        {"coin with mint", Make<CCoin>([](CCoin& c) { c.SetMint("M"); }),
         "03 " MONEY_VALUE " 00000000 00 01 4d 00"},
        {"regional coin", Make<CCoin>([](CCoin& c) { c.SetRegionalIssue(true); }),
         "03 " MONEY_VALUE " 01000000 00 00 00"},
        {"coin with weight", Make<CCoin>([](CCoin& c) { c.SetWeight(2); }),
         "04 " MONEY_VALUE " 00000000 00 00 00 00 00000000 00000000 00000000 00000040"},
        {"coin with herd type", Make<CCoin>([](CCoin& c) { c.SetHerdType("E"); }),
         "04 " MONEY_VALUE " 00000000 00 00 00 01 45 00000000 00000000 00000000 00000000"},
        {"commemorative coin",
         Make<CCoin>([](CCoin& c) { c.SetCoinType(CoinType::Commemorative); }),
         "05 " MONEY_VALUE " 00000000 00 00 00 00 00000000 00000000 00000000 00000000 01000000"},
        {"new banknote", Make<CBanknote>(), "01 " MONEY_VALUE},
        {"banknote with width", Make<CBanknote>([](CBanknote& b) { b.SetWidth(2); }),
         "03 " MONEY_VALUE " 00000000 00 00 00 00000000 00000040 00000000"},
        {"portrait banknote", Make<CBanknote>([](CBanknote& b) { b.SetPortrait(); }),
         "03 " MONEY_VALUE " 00000000 00 00 00 01000000 00000000 00000000"},
        {"banknote with material", Make<CBanknote>([](CBanknote& b) { b.SetMaterial("P"); }),
         "03 " MONEY_VALUE " 00000000 00 00 01 50 00000000 00000000 00000000"},
        {"new stamp", Make<CStamp>(), "01 0000803f 00000000"},
        {"stamp with topic", Make<CStamp>([](CStamp& s) { s.SetTopic("T"); }),
         "02 0000803f 00000000 01 54 00"},
        {"stamp with postmark", Make<CStamp>([](CStamp& s) { s.SetPostmark("P"); }),
         "02 0000803f 00000000 00 01 50"},
        {"new book", Make<CBook>(), "01 00 00 00 00 00 00000000 00 01"},
        {"signed book", Make<CBook>([](CBook& b) {
             // The result reads: version 01, author 01 41, four empty texts, signature 01000000,
             // ISBN 01 39, and last the byte 01 that the book adds itself.
             b.SetAuthor("A");
             b.SetAuthorSignature(true);
             b.SetIsbn("9");
         }),
         "01 01 41 00 00 00 00 01000000 01 39 01"},
        {"new poster", Make<CPoster>(), "01"},
        {"poster with author", Make<CPoster>([](CPoster& p) { p.SetAuthor("A"); }),
         "02 01 01 41 00 00 00 00 00000000 00"},
    };
    for (const SBlockCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto item = c.make();
        // Hex skips the spaces in the expected text, and printing both sides with spaces makes a
        // wrong byte easy to find.
        EXPECT_EQ(KindBlock(*item).toHex(' '), Hex(c.expected).toHex(' '));
    }
}

// A kind block read after the common part of a fresh item of the same kind.
template <class T> T LoadWithBlock(const char* block) {
    T item;
    const QByteArray bytes = StoreCommon(item) + Hex(block);
    T loaded;
    // Load also expects that no bytes remain, so a block that is too long for its version fails
    // here as well.
    EXPECT_TRUE(Load(loaded, bytes));
    return loaded;
}

TEST(CollectibleKindBlocks, ReadsMoneyVersion2) {
    // Version 2 holds in use 0, nominal 0.5, regional 1, region "R" and mint "M", but no material.
    // Coins and banknotes share this layout, so one block serves both.
    const char* block = "02 00000000 0000003f 01000000 01 52 01 4d";
    CCoin coin = LoadWithBlock<CCoin>(block);
    EXPECT_FALSE(coin.IsInUse());
    EXPECT_EQ(coin.GetNominal(), 0.5f);
    EXPECT_TRUE(coin.IsRegionalIssue());
    EXPECT_EQ(coin.GetRegion(), "R");
    EXPECT_EQ(coin.GetMint(), "M");
    EXPECT_EQ(coin.GetMaterial(), "");
    EXPECT_EQ(coin.GetWeight(), 0);
    EXPECT_EQ(coin.GetCoinType(), CoinType::Regular);
    // Saving again does not keep version 2: the region and mint lead to version 3, which ends with
    // the empty material as 00.
    EXPECT_EQ(KindBlock(coin).toHex(' '),
              Hex("03 00000000 0000003f 01000000 01 52 01 4d 00").toHex(' '));

    CBanknote note = LoadWithBlock<CBanknote>(block);
    EXPECT_EQ(note.GetNominal(), 0.5f);
    EXPECT_EQ(note.GetMint(), "M");
    EXPECT_FALSE(note.IsPortrait());
    EXPECT_EQ(note.GetWidth(), 0);
    EXPECT_EQ(KindBlock(note)[0], 3);
}

TEST(CollectibleKindBlocks, UnknownCoinTypeReadsAsRegular) {
    // The type is 7 here. Unlike an unknown version, an unknown type does not fail the load.
    const CCoin coin = LoadWithBlock<CCoin>(
        "05 " MONEY_VALUE " 00000000 00 00 00 00 00000000 00000000 00000000 00000000 07000000");
    EXPECT_EQ(coin.GetCoinType(), CoinType::Regular);
}

struct SBadCase {
    const char* name;
    std::function<std::unique_ptr<CCollectible>()> make;
    int position; // in the kind block; -1 for its last byte
    char value;
};

TEST(CollectibleKindBlocks, UnknownVersionFails) {
    // Most of the values lie just past the last version the kind reads, such as 6 for coins, which
    // go up to 5. Books have two version bytes, one at the start of the printed block and one at
    // the very end, and both are tried.
    const SBadCase cases[] = {
        {"coin 0", Make<CCoin>(), 0, 0},
        {"coin 6", Make<CCoin>(), 0, 6},
        {"banknote 4", Make<CBanknote>(), 0, 4},
        {"stamp 3", Make<CStamp>(), 0, 3},
        {"book printed block", Make<CBook>(), 0, 2},
        {"book own byte", Make<CBook>(), -1, 2},
        {"poster 3", Make<CPoster>(), 0, 3},
    };
    for (const SBadCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto item = c.make();
        QByteArray bytes = Store(*item);
        // The kind block starts where the common part ends, so that length turns a position in the
        // block into one in the whole record. Position 0 is the kind's first byte.
        const qsizetype common = StoreCommon(*item).size();
        bytes[c.position < 0 ? bytes.size() - 1 : common + c.position] = c.value;
        // A second call of make gives an untouched item to load into, apart from the one that was
        // stored.
        EXPECT_FALSE(Load(*c.make(), bytes));
    }
}

// Neighbouring fields get different values, so that two swapped fields change the bytes.
// kCommonBlock spells out the same values.
void FillCommon(CCollectible& item) {
    item.SetTitle("Title");
    item.SetComments("Line one\r\nline two");
    item.SetCreated(kFixedTime);
    for (int i = 0; i < CCustomFieldValues::kCount; ++i)
        item.SetCustomField(i, QString("custom %1").arg(i));
    // The text after d8 starts with a space, which ends the hex escape. The data is 14 bytes long,
    // stored as 0e000000.
    item.AppendImage(CItemImage("Front", ImageType::Jpg, "\xff\xd8 not decoded"));
    item.SetDuplicates(4);
    item.SetIndex(77);
    // One day later than the creation time: 0x01020304 + 86400 is 0x01035484, stored as 84540301.
    // With equal times a swap of the two would go unnoticed.
    item.SetIncomeDate(kFixedTime + 86400);
    item.Price().SetPrice(12.5f);
    item.Price().SetRealPrice(30);
    item.Year().SetYear(-44);
    item.SetStorage("Box 3");
    item.SetDonator("Ann");
    item.SetExternalIndex("KM# 12");
    item.SetQuality("XF");
    item.SetCountry("Rome");
    item.SetCurrency("Denarius");
}

// FillCommon's values in the stored layout, field by field.
const char* const kCommonBlock =
    "05 05 5469746c65 04030201 12 4c696e65206f6e650d0a6c696e652074776f" // title, created, comments
    "01 08 637573746f6d2030 08 637573746f6d2031 08 637573746f6d2032"    // custom fields
    "   08 637573746f6d2033 08 637573746f6d2034"
    "01 01000000 02 05 46726f6e74 03000000 0e000000 ffd8206e6f74206465636f646564" // images
    "01 00004841 0000f041 01000000 01000000"                                      // price
    "01 d4ffffff 01000000"                                                        // year
    "01 04000000 4d000000 84540301" // duplicates, index, income
    "   05 426f782033 03 416e6e 06 4b4d23203132 02 5846 04 526f6d65 08 44656e6172697573";

// Stores the item and compares the bytes with the layout written out from the known
// values; then reads those bytes into a fresh item, which must equal the item in every
// field. A swap of two fields in both the writer and the reader survives a plain
// store-and-load, not this.
template <class T> void RoundTrip(T& item, const QByteArray& kindBlock) {
    const QByteArray known = Hex(kCommonBlock) + kindBlock;
    EXPECT_EQ(Store(item).toHex(' '), known.toHex(' '));
    T loaded;
    // Reads the hand-written bytes, not the ones just stored, so a mistake in the writer cannot
    // hide one in the reader.
    EXPECT_TRUE(Load(loaded, known));
    EXPECT_TRUE(loaded == item);
}

void FillMoney(CMoneyItem& item) {
    item.SetNominal(0.25f);
    // A new item is in use and not regional, so both flags are set to the opposite of their
    // defaults.
    item.SetInUse(false);
    item.SetRegionalIssue(true);
    item.SetRegion("Bavaria");
    item.SetMint("Munich");
    item.SetMaterial("Silver");
}

TEST(CollectibleRoundTrip, Coin) {
    CCoin coin;
    FillCommon(coin);
    FillMoney(coin);
    coin.SetHerdType("Reeded");
    coin.SetDiameter(21.5f);
    coin.SetThickness(1.75f);
    coin.SetReversRotation(180);
    coin.SetWeight(3.25f);
    coin.SetCoinType(CoinType::NonCirculatingLegalTender);
    // The four floats are diameter 21.5, thickness 1.75, rotation 180 and weight 3.25, in that
    // order. The type other than regular is what calls for version 5.
    RoundTrip(coin, Hex("05 00000000 0000803e 01000000" // in use, nominal, regional
                        "07 42617661726961 06 4d756e696368 06 53696c766572"
                        "06 526565646564 0000ac41 0000e03f 00003443 00005040"
                        "02000000")); // NCLT
}

TEST(CollectibleRoundTrip, Banknote) {
    CBanknote note;
    FillCommon(note);
    FillMoney(note);
    note.SetPortrait();
    note.SetWidth(150);
    note.SetHeight(70.5f);
    // The banknote has its own fields after the material: portrait as 1, then 150 and 70.5 as
    // floats.
    RoundTrip(note, Hex("03 00000000 0000803e 01000000"
                        "07 42617661726961 06 4d756e696368 06 53696c766572"
                        "01000000 00001643 00008d42")); // portrait, width, height
}

void FillPrinted(CPrintedItem& item) {
    item.SetAuthor("Herbert");
    item.SetPublisher("Chilton");
    item.SetIllustrator("Schoenherr");
    item.SetPrinter("Press");
    item.SetLanguage("English");
    item.SetIsbn("0-8019-5077-6");
    item.SetAuthorSignature(true);
}

// FillPrinted's values: author, publisher, illustrator, printer, language, signature, ISBN.
const QByteArray kPrintedBlock =
    Hex("01 07 48657262657274 07 4368696c746f6e 0a 5363686f656e68657272 05 5072657373"
        "   07 456e676c697368 01000000 0d 302d383031392d353037372d36");

TEST(CollectibleRoundTrip, Book) {
    CBook book;
    FillCommon(book);
    FillPrinted(book);
    // A book writes the printed block first and its own version byte after it. The poster below
    // does it the other way round, with 02 in front.
    RoundTrip(book, kPrintedBlock + Hex("01"));
}

TEST(CollectibleRoundTrip, Poster) {
    CPoster poster;
    FillCommon(poster);
    FillPrinted(poster);
    RoundTrip(poster, Hex("02") + kPrintedBlock);
}

TEST(CollectibleRoundTrip, Stamp) {
    CStamp stamp;
    FillCommon(stamp);
    stamp.SetNominal(0.45f);
    stamp.SetSouvenirSheet(true);
    stamp.SetTopic("Birds");
    stamp.SetPostmark("Oslo");
    // 0.45 has no exact float form, but the same four bytes 6666e63e are written and read, so the
    // exact comparison holds.
    RoundTrip(stamp, Hex("02 6666e63e 01000000 05 4269726473 04 4f736c6f"));
}

} // namespace
