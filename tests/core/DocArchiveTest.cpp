#include "core/DocArchive.h"
#include "core/CodePage.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <functional>

namespace {

// The archive appends to a local block whose address it holds, so only the finished bytes leave
// this function.
QByteArray Store(const std::function<void(CDocArchive&)>& write) {
    QByteArray block;
    CDocArchive ar(&block);
    write(ar);
    return block;
}

QByteArray Hex(const char* hex) {
    return QByteArray::fromHex(hex);
}

// length counts characters of plain a, which take one byte each, so the block is the prefix plus
// length bytes.
struct SPrefixCase {
    qsizetype length;
    const char* prefixHex;
};

class StringPrefix : public ::testing::TestWithParam<SPrefixCase> {};

TEST_P(StringPrefix, WritesTheDocumentedPrefixAndReadsBack) {
    const auto& c = GetParam();
    const QString text(c.length, u'a');
    const QByteArray bytes = Store([&](CDocArchive& ar) { ar.WriteString(text); });
    const QByteArray prefix = Hex(c.prefixHex);
    ASSERT_EQ(bytes.size(), prefix.size() + c.length);
    EXPECT_EQ(bytes.left(prefix.size()).toHex(), prefix.toHex());
    CDocArchive in{QByteArrayView(bytes)};
    EXPECT_EQ(in.ReadString(), text);
    EXPECT_EQ(in.Remaining(), 0);
}

// A length below 255 is one byte. From 255 on, ff is followed by a 16-bit word, and ffff in that
// word by 32 bits: 70000 is 0x11170, stored as 70110100. 65534 already needs the long form because
// its word, after the ff, would read fffeff, the mark of wide text.
INSTANTIATE_TEST_SUITE_P(Boundaries, StringPrefix,
                         ::testing::Values(SPrefixCase{0, "00"}, SPrefixCase{1, "01"},
                                           SPrefixCase{254, "fe"}, SPrefixCase{255, "ffff00"},
                                           SPrefixCase{65533, "fffdff"},
                                           SPrefixCase{65534, "ffffff"
                                                              "feff0000"},
                                           SPrefixCase{70000, "ffffff"
                                                              "70110100"}));

// The marker ffff is itself the word for 65535, so that count must take the long form, while 65534
// still fits the word.
TEST(DocArchive, CountUsesAWordBelow65535AndAMarkerAbove) {
    struct {
        std::uint32_t count;
        const char* hex;
    } cases[] = {{0, "0000"},
                 {65534, "feff"},
                 {65535, "ffff"
                         "ffff0000"},
                 {70000, "ffff"
                         "70110100"}};
    for (const auto& c : cases) {
        const QByteArray bytes = Store([&](CDocArchive& ar) { ar.WriteCount(c.count); });
        EXPECT_EQ(bytes.toHex(), Hex(c.hex).toHex()) << c.count;
        CDocArchive in{QByteArrayView(bytes)};
        EXPECT_EQ(in.ReadCount(), c.count);
    }
}

TEST(DocArchive, PrimitivesAreLittleEndianAndRoundTrip) {
    const QByteArray bytes = Store([](CDocArchive& ar) {
        ar.WriteByte(0xAB);
        ar.WriteWord(0x1234);
        ar.WriteInt(-2);
        ar.WriteUInt(0x01020304);
        ar.WriteFloat(1.0f);
        ar.WriteTime(1700000000);
        ar.WriteRaw("xyz");
    });
    // The time takes four bytes: 1700000000 is 0x6553F100, stored lowest byte first. Raw bytes
    // carry no length, so the reader has to know that there are three.
    EXPECT_EQ(bytes.toHex(), QByteArray("ab3412feffffff04030201") + "0000803f" + "00f15365" +
                                 QByteArray("xyz").toHex());
    CDocArchive in{QByteArrayView(bytes)};
    EXPECT_EQ(in.ReadByte(), 0xAB);
    EXPECT_EQ(in.ReadWord(), 0x1234);
    EXPECT_EQ(in.ReadInt(), -2);
    EXPECT_EQ(in.ReadUInt(), 0x01020304u);
    EXPECT_EQ(in.ReadFloat(), 1.0f);
    EXPECT_EQ(in.ReadTime(), 1700000000);
    EXPECT_EQ(in.ReadRaw(3), QByteArray("xyz"));
}

TEST(DocArchive, TextOfTheCodePageIsNarrowAndOtherTextIsWide) {
    const QString latin =
        QStringLiteral("Caf\u00e9 \u20ac"); // e-acute and the euro sign exist in 1252
    EXPECT_EQ(Store([&](CDocArchive& ar) { ar.WriteString(latin); }).toHex(),
              QByteArray("06436166e92080"));

    // These letters are not in the code page, so the text gets the mark fffeff, the length 2 in
    // UTF-16 units and two bytes per unit.
    const QString greek = QStringLiteral("\u03b1\u03b2");
    const QByteArray wide = Store([&](CDocArchive& ar) { ar.WriteString(greek); });
    EXPECT_EQ(wide.toHex(), QByteArray("fffeff02b103b203"));
    CDocArchive in{QByteArrayView(wide)};
    EXPECT_EQ(in.ReadString(), greek);
}

// The wide form extends its length as the narrow one does: ff and then the word 2c01, which is
// 0x012C or 300. The reader goes by the mark, even for letters the code page has.
TEST(DocArchive, ReadsTheWideFormWithLongLengths) {
    QByteArray bytes = Hex("fffeff"
                           "ff2c01");
    for (int i = 0; i < 300; ++i)
        bytes += Hex("4100");
    CDocArchive in{QByteArrayView(bytes)};
    EXPECT_EQ(in.ReadString(), QString(300, u'A'));
}

// The code page must be set before the string is read, since decoding happens during the read.
TEST(DocArchive, AnotherCodePageDecodesTheSameBytesDifferently) {
    const CCodePage* cyrillic = CCodePage::Find("windows-1251");
    ASSERT_NE(cyrillic, nullptr);
    const QByteArray bytes = Hex("02c0e1");
    CDocArchive in{QByteArrayView(bytes)};
    in.SetCodePage(*cyrillic);
    EXPECT_EQ(in.ReadString(), QStringLiteral("\u0410\u0431"));
    EXPECT_EQ(CCodePage::Find("no-such-page"), nullptr);
}

// 81, 8d and 90 stand for no character in windows-1252, yet decoding must keep them apart so that
// writing gives the same bytes.
TEST(DocArchive, UndefinedBytesOfTheCodePageSurviveARoundTrip) {
    const QByteArray bytes = Hex("03818d90");
    CDocArchive in{QByteArrayView(bytes)};
    const QString text = in.ReadString();
    EXPECT_EQ(Store([&](CDocArchive& ar) { ar.WriteString(text); }).toHex(), bytes.toHex());
}

TEST(DocArchive, ReadingPastTheEndThrows) {
    // The two long rows claim 0x7FFFFFFF characters with none following, so the length has to be
    // checked against the bytes that remain. In the row ffff the marker promises a 32-bit count
    // that is not there.
    const std::pair<const char*, std::function<void(CDocArchive&)>> cases[] = {
        {"", [](CDocArchive& ar) { ar.ReadByte(); }},
        {"01", [](CDocArchive& ar) { ar.ReadWord(); }},
        {"010203", [](CDocArchive& ar) { ar.ReadInt(); }},
        {"05616263", [](CDocArchive& ar) { ar.ReadString(); }},
        {"ffffffffffff7f", [](CDocArchive& ar) { ar.ReadString(); }},
        {"fffeffffffffffffff7f", [](CDocArchive& ar) { ar.ReadString(); }},
        {"ffff", [](CDocArchive& ar) { ar.ReadCount(); }},
        {"0102", [](CDocArchive& ar) { ar.ReadRaw(3); }},
    };
    for (const auto& [hex, read] : cases) {
        const QByteArray bytes = Hex(hex);
        CDocArchive in{QByteArrayView(bytes)};
        EXPECT_THROW(read(in), CArchiveException) << hex;
    }
}

} // namespace

// Short texts are decoded once and shared, past the growth of the table and across
// a change of code page; longer ones are decoded each time.
TEST(DocArchive, ShortTextsAreSharedAndReadRight) {
    QStringList written;
    for (int i = 0; i < 5000; ++i)
        written << QStringLiteral("Country %1").arg(i % 3000);
    written << QString(40, u'x') << QString(40, u'x') << QString(41, u'y') << QString(41, u'y');
    const QByteArray bytes = Store([&](CDocArchive& ar) {
        for (const QString& text : written)
            ar.WriteString(text);
    });
    CDocArchive in{QByteArrayView(bytes)};
    QStringList read;
    for (qsizetype i = 0; i < written.size(); ++i)
        read << in.ReadString();
    ASSERT_EQ(read, written);
    EXPECT_EQ(read[0].constData(), read[3000].constData());
    EXPECT_NE(read[0].constData(), read[1].constData());
    EXPECT_EQ(read[5000].constData(), read[5001].constData());
    EXPECT_NE(read[5002].constData(), read[5003].constData());

    const QByteArray twice = Hex("01c001c0");
    CDocArchive cyrillic{QByteArrayView(twice)};
    EXPECT_EQ(cyrillic.ReadString(), QStringLiteral("\u00c0"));
    cyrillic.SetCodePage(*CCodePage::Find("windows-1251"));
    EXPECT_EQ(cyrillic.ReadString(), QStringLiteral("\u0410"));
}
