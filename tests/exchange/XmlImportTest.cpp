/*
 * Checks how XML becomes collection items at three levels: ReadItems on bytes in memory, ReadFile
 * into a separate collection with progress, and Run, which adds to a document and reports the
 * result. Tests of ReadItems go through the fixture's static helpers and leave the document alone.
 * Tests of Run write a file to the temporary directory first, then look at both the document and
 * the recording fakes attached to it. The current code page is static state that outlives a test,
 * so the fixture puts it back afterwards.
 */
#include "ExchangeTestSupport.h"
#include "Fakes.h"

#include "core/CodePage.h"
#include "core/ColDoc.h"
#include "exchange/XmlImport.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace ExchangeTest;
using namespace Qt::StringLiterals;

namespace {

class XmlImportFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, so no test goes on without
        // its directory.
        ASSERT_TRUE(m_dir.isValid());
        m_doc.SetKind(CollectibleKind::Coin);
        m_doc.SetPrompts(&m_prompts);
        m_doc.SetSounds(&m_sounds);
        m_doc.AddObserver(&m_observer);
    }
    // Runs even after a failed assertion, so a test that switches the code page cannot change how
    // later tests decode their bytes.
    void TearDown() override { CCodePage::SetCurrent(QStringLiteral("windows-1252")); }

    QString Write(const QByteArray& bytes) {
        // The counter goes up before use, giving import1.xml, import2.xml and so on, so that one
        // test can keep several files side by side.
        const QString path = m_dir.filePath(QStringLiteral("import%1.xml").arg(++m_files));
        WriteBytes(path, bytes);
        return path;
    }

    // Reads bytes into a coin list, as step 1 does.
    static std::unique_ptr<CItemList> Read(const QByteArray& bytes) {
        auto items = std::make_unique<CItemList>(CollectibleKind::Coin);
        // ASSERT_TRUE works only in functions returning void. A failure is therefore recorded and
        // the list still returned, which is why callers should assert Count() before they index
        // it.
        EXPECT_TRUE(XmlImport::ReadItems(bytes, *items));
        return items;
    }

    static const CCoin& CoinAt(const CItemList& items, int i) {
        // A cast to a reference throws std::bad_cast when the item is not a coin, so a wrong type
        // fails the test at once.
        return dynamic_cast<const CCoin&>(*items.At(i));
    }

    QTemporaryDir m_dir;
    int m_files = 0;
    CColDoc m_doc;
    CRecordingPrompts m_prompts;
    CRecordingSounds m_sounds;
    CRecordingObserver m_observer;
};

} // namespace

TEST_F(XmlImportFixture, ElementNamesInAnyLetterCaseAreAccepted) {
    // The input has two top-level elements, and the items of both are read. The banknote is
    // skipped because the list holds coins, which leaves one coin from each root.
    const auto items = Read("<?xml version=\"1.0\"?>\r\n<COLLECTION>\r\n"
                            " <coin><INDEX>5</INDEX><cOmMeNtS>x</cOmMeNtS>"
                            "<inuse>YES</inuse><CoinType>commemorative</CoinType></coin>\r\n"
                            " <Banknote><Index>9</Index></Banknote>\r\n"
                            "</COLLECTION>\r\n<collection><COIN/></collection>");
    ASSERT_EQ(items->Count(), 2);
    EXPECT_EQ(CoinAt(*items, 0).GetIndex(), 5u);
    EXPECT_EQ(CoinAt(*items, 0).GetComments(), u"x");
    EXPECT_TRUE(CoinAt(*items, 0).IsInUse());
    EXPECT_EQ(CoinAt(*items, 0).GetCoinType(), CoinType::Commemorative);
    // An element without content still makes an item, with the index of a newly built coin.
    EXPECT_EQ(CoinAt(*items, 1).GetIndex(), CCoin().GetIndex());
}

TEST_F(XmlImportFixture, ValuesAreReadAsTheOldImporterReadThem) {
    const auto items =
        Read("<Collection><Coin>"
             "<Index>12abc</Index><Duplicates>none</Duplicates><Price> 2.5 $</Price>"
             "<RealPrice>0</RealPrice><Year></Year><Weight>1e1g</Weight><Thickness>1e39</"
             "Thickness><Diameter>nan</Diameter><Nominal>0.500000</Nominal>"
             "<InUse>No</InUse><Storage>Box &amp; &lt;tray&gt; &#233;</Storage>"
             "<Donator>  </Donator><Mint><![CDATA[<Royal> & Co]]></Mint>"
             "<Material>Gold<b>x</b></Material><Region><!-- note -->North</Region>"
             "<CustomField3>three</CustomField3><CustomField6>six</CustomField6>"
             "<CoinType>Unknown</CoinType><Title>Jubilee</Title>"
             "</Coin></Collection>");
    ASSERT_EQ(items->Count(), 1);
    const CCoin& coin = CoinAt(*items, 0);
    // A number is taken from the start of the text and the rest is dropped: "12abc" gives 12,
    // while "none" has no leading digits and gives 0.
    EXPECT_EQ(coin.GetIndex(), 12u);
    EXPECT_EQ(coin.GetDuplicates(), 0u);
    EXPECT_FLOAT_EQ(coin.Price().GetPrice(), 2.5f);
    EXPECT_TRUE(coin.Price().IsPriceKnown());
    // A price of 0 in the file is a known price.
    EXPECT_TRUE(coin.Price().IsRealPriceKnown());
    // An empty element is ignored.
    EXPECT_FALSE(coin.Year().IsKnown());
    // The exponent belongs to the number and the unit does not: "1e1g" is 1 x 10, so 10.
    EXPECT_FLOAT_EQ(coin.GetWeight(), 10.f);
    // Beyond the range of float, and not a number: 0.
    EXPECT_EQ(coin.GetThickness(), 0.f);
    EXPECT_EQ(coin.GetDiameter(), 0.f);
    EXPECT_FLOAT_EQ(coin.GetNominal(), 0.5f);
    EXPECT_FALSE(coin.IsInUse());
    EXPECT_EQ(coin.GetStorage(), u"Box & <tray> é");
    // Text of blanks alone is kept as it is, neither trimmed nor taken for an empty element.
    EXPECT_EQ(coin.GetDonator(), u"  ");
    EXPECT_EQ(coin.GetMint(), u"<Royal> & Co");
    // Elements that hold elements are skipped.
    EXPECT_EQ(coin.GetMaterial(), QString());
    // A comment inside an element does not count as a nested element, so the text after it is
    // still read.
    EXPECT_EQ(coin.GetRegion(), u"North");
    // Tags count custom fields from 1 and the getter counts from 0, so CustomField3 is field 2.
    EXPECT_EQ(coin.GetCustomField(2), u"three");
    EXPECT_EQ(coin.GetCoinType(), CoinType::Regular);
    EXPECT_EQ(coin.GetTitle(), u"Jubilee");
}

TEST_F(XmlImportFixture, AllCharacterDataOfAnElementIsKeptInOrder) {
    const auto items = Read("\xEF\xBB\xBF<Collection><Coin>"
                            "<Comments>Seen <![CDATA[<b>twice</b>]]> at the fair &amp; "
                            "<![CDATA[again]]>.</Comments>"
                            "<Mint><![CDATA[Royal]]><![CDATA[ Mint]]></Mint>"
                            "<Currency>\xEF\xBB\xBF</Currency>"
                            "<Country>\xEF\xBB\xBFRussia</Country>"
                            "<Storage><![CDATA[\xEF\xBB\xBF]]>Box</Storage>"
                            "</Coin></Collection>");
    ASSERT_EQ(items->Count(), 1);
    const CCoin& coin = CoinAt(*items, 0);
    // Five pieces are joined here, plain text and CDATA by turns. Markup inside CDATA stays
    // literal, so <b> does not make Comments an element that holds elements.
    EXPECT_EQ(coin.GetComments(), u"Seen <b>twice</b> at the fair & again.");
    // Neighbouring CDATA sections join with nothing between them; the space comes from the second
    // one.
    EXPECT_EQ(coin.GetMint(), u"Royal Mint");
    // Only the file's first bytes are a byte order mark; in a text U+FEFF is a character.
    EXPECT_EQ(coin.GetCurrency(), u"\uFEFF");
    EXPECT_EQ(coin.GetCountry(), u"\uFEFFRussia");
    EXPECT_EQ(coin.GetStorage(), u"\uFEFFBox");
}

TEST_F(XmlImportFixture, AnEmptyElementEmptiesATextAndLeavesNumbersAndFlags) {
    const auto items = Read("<Collection><Coin>"
                            "<Country></Country><Currency/><Quality><![CDATA[]]></Quality>"
                            "<Comments/><Price></Price><Index/><InUse/><Nominal></Nominal>"
                            "<Year/><CoinType/></Coin></Collection>");
    ASSERT_EQ(items->Count(), 1);
    const CCoin& coin = CoinAt(*items, 0);
    // A new coin supplies the expected values, so the test holds if a default changes.
    const CCoin defaults;
    // Without the elements these would read "N/A".
    EXPECT_EQ(coin.GetCountry(), QString());
    EXPECT_EQ(coin.GetCurrency(), QString());
    EXPECT_EQ(coin.GetQuality(), QString());
    EXPECT_EQ(coin.GetComments(), QString());
    // An empty price stays unknown, unlike a written 0, which counts as a known price.
    EXPECT_FALSE(coin.Price().IsPriceKnown());
    EXPECT_EQ(coin.GetIndex(), defaults.GetIndex());
    // An empty flag is not read as "No": the coin keeps its default of being in use.
    EXPECT_TRUE(coin.IsInUse());
    EXPECT_EQ(coin.GetNominal(), defaults.GetNominal());
    EXPECT_FALSE(coin.Year().IsKnown());
    EXPECT_EQ(coin.GetCoinType(), CoinType::Regular);
}

TEST_F(XmlImportFixture, KnownFlagsAreReadAndAFileWithoutThemReadsAsBefore) {
    const auto items = Read("<Collection>"
                            "<Coin><Price>0.000000</Price><RealPrice>0.000000</RealPrice>"
                            "<PriceKnown>No</PriceKnown><RealPriceKnown>no</RealPriceKnown>"
                            "<RegionalIssue>Yes</RegionalIssue></Coin>"
                            "<Coin><Price>0.000000</Price><RealPrice>5.000000</RealPrice></Coin>"
                            "</Collection>");
    ASSERT_EQ(items->Count(), 2);
    // The price of 0.000000 alone would make it known; the explicit "No" overrides that, in either
    // letter case.
    EXPECT_FALSE(CoinAt(*items, 0).Price().IsPriceKnown());
    EXPECT_FALSE(CoinAt(*items, 0).Price().IsRealPriceKnown());
    EXPECT_TRUE(CoinAt(*items, 0).IsRegionalIssue());
    // An older export: a price in the file is a known price.
    EXPECT_TRUE(CoinAt(*items, 1).Price().IsPriceKnown());
    EXPECT_TRUE(CoinAt(*items, 1).Price().IsRealPriceKnown());
    EXPECT_FALSE(CoinAt(*items, 1).IsRegionalIssue());
}

TEST_F(XmlImportFixture, TwoLineCommentsAndAccentsArriveUnchanged) {
    const auto items =
        Read("<Collection><Coin><Comments>Zeile eins: äöü ß\nZeile zwei&#13;\nend</Comments>"
             "<Country>Côte d’Ivoire</Country></Coin></Collection>");
    ASSERT_EQ(items->Count(), 1);
    // Only the character reference &#13; yields a carriage return. The bare line feeds stay
    // single, so the two line ends in this text differ.
    EXPECT_EQ(CoinAt(*items, 0).GetComments(), u"Zeile eins: äöü ß\nZeile zwei\r\nend");
    EXPECT_EQ(CoinAt(*items, 0).GetCountry(), u"Côte d’Ivoire");
}

TEST_F(XmlImportFixture, AFileThatIsNotUtf8IsReadInTheLegacyCodePage) {
    // The byte fc followed by "n" is not valid UTF-8, which brings in the code page. When editing,
    // note that a hex escape swallows all hex digits after it: a letter from a to f right behind
    // \xfc would change the byte.
    const QByteArray bytes = "<Collection><Coin><Mint>M\xfcnze \xe9</Mint></Coin></Collection>";
    EXPECT_EQ(CoinAt(*Read(bytes), 0).GetMint(), u"Münze é");

    CCodePage::SetCurrent(QStringLiteral("windows-1251"));
    // The same two bytes stand for other letters in this code page: fc is ь and e9 is й.
    EXPECT_EQ(CoinAt(*Read(bytes), 0).GetMint(), u"Mьnze й");
}

TEST_F(XmlImportFixture, PicturesNeedTitleKnownTypeAndBase64Data) {
    const QByteArray png = QByteArray("\x89PNG\r\n\x1a\n", 8) + QByteArray(20, 'x');
    const QByteArray data = png.toBase64();
    // Splits the Base64 text after eight characters with a line break and blanks, which the
    // decoder has to skip.
    const QByteArray spaced = data.left(8) + "\r\n  " + data.mid(8);
    auto image = [](const QByteArray& title, const QByteArray& type, const QByteArray& base64) {
        return "<Image><Title>" + title + "</Title><Type>" + type + "</Type><Width>9</Width>" +
               "<Data>" + base64 + "</Data></Image>";
    };
    // Eight images go in and three come out. An empty title, type 0, type 99, the "!" in "ab!c"
    // and empty data each drop one image without harming its neighbours. The second Images element
    // adds to the first instead of replacing it.
    const auto items =
        Read("<Collection><Coin><IMAGES>" + image("Front", "4", data) + image("", "4", data) +
             image("Zero", "0", data) + image("Unknown", "99", data) + image("Bad", "4", "ab!c") +
             image("Empty", "4", "") + "<image><TITLE>Back</TITLE><type>4</type><DATA>" + spaced +
             "</DATA></image></IMAGES><Images>" + image("Third", "3", "AAEC") +
             "</Images></Coin></Collection>");
    ASSERT_EQ(items->Count(), 1);
    const CCoin& coin = CoinAt(*items, 0);
    ASSERT_EQ(coin.ImageCount(), 3);
    EXPECT_EQ(coin.ImageAt(0), CItemImage(u"Front"_s, ImageType::Png, png));
    EXPECT_EQ(coin.ImageAt(1), CItemImage(u"Back"_s, ImageType::Png, png));
    // "AAEC" decodes to the bytes 0, 1, 2. The length must be given, since the leading zero byte
    // would otherwise end the string.
    EXPECT_EQ(coin.ImageAt(2), CItemImage(u"Third"_s, ImageType::Jpg, QByteArray("\0\1\2", 3)));
}

TEST_F(XmlImportFixture, ImportAddsTheItemsAndClearsYearZeroWhenAsked) {
    // An item already in the list shows that the import appends: the new coins land at positions 1
    // and 2.
    m_doc.Items().Append(std::make_unique<CCoin>());
    const QString path = Write("<Collection><Coin><Index>1</Index><Year>0</Year></Coin>"
                               "<Coin><Index>2</Index><Year>1999</Year></Coin></Collection>");

    EXPECT_TRUE(XmlImport::Run(m_doc, path, true));

    ASSERT_EQ(m_doc.Items().Count(), 3);
    EXPECT_FALSE(m_doc.Items().At(1)->Year().IsKnown());
    EXPECT_EQ(m_doc.Items().At(2)->Year().GetYear(), 1999);
    EXPECT_TRUE(m_doc.Items().At(2)->Year().IsKnown());
    // Keys carry on from the item that was there before, instead of starting again for the
    // imported ones.
    EXPECT_EQ(m_doc.Items().At(1)->GetKey(), 2u);
    EXPECT_EQ(m_doc.Items().At(2)->GetKey(), 3u);
    EXPECT_TRUE(m_doc.IsModified());
    EXPECT_EQ(m_sounds.played, QStringList{QStringLiteral("Export")});
    EXPECT_EQ(m_observer.hints.back(), UpdateHint::CollectibleAdded);

    // Without the option year 0 stays a year; the same file adds its items again.
    XmlImport::Run(m_doc, path, false);
    // Three items plus the two of the second run; position 3 is the coin with year 0.
    ASSERT_EQ(m_doc.Items().Count(), 5);
    EXPECT_TRUE(m_doc.Items().At(3)->Year().IsKnown());
    EXPECT_EQ(m_doc.Items().At(3)->Year().GetYear(), 0);
    EXPECT_TRUE(m_prompts.errors.isEmpty());
    EXPECT_TRUE(m_prompts.infos.isEmpty());
}

TEST_F(XmlImportFixture, ItemsOfAnotherKindAreNoCollectionData) {
    const QString path = Write("<Collection><Banknote><Index>1</Index></Banknote></Collection>");

    // The file is well formed but has no coin, so this is reported as information and not as an
    // error, though the outcome still converts to false.
    const COutcome imported = XmlImport::Run(m_doc, path, true);

    const QString message =
        QStringLiteral("There's no collection data to import in specified file!\n\n") + path;
    EXPECT_FALSE(imported);
    EXPECT_EQ(imported.Message(), message);
    EXPECT_EQ(m_prompts.infos, QStringList{message});
    EXPECT_TRUE(m_prompts.errors.isEmpty());
    EXPECT_EQ(m_doc.Items().Count(), 0);
    // An import that finds nothing leaves no trace: the document stays unmodified and no sound is
    // played.
    EXPECT_FALSE(m_doc.IsModified());
    EXPECT_TRUE(m_sounds.played.isEmpty());
}

TEST_F(XmlImportFixture, MissingEmptyAndMalformedFilesCannotBeOpened) {
    // In order: no file, no bytes, a root that is never closed, and a closing tag that does not
    // match.
    const QString paths[] = {
        m_dir.filePath(QStringLiteral("missing.xml")),
        Write(""),
        Write("<Collection><Coin><Index>1</Index></Coin>"),
        Write("<Collection><Coin><Index>1</Coin></Collection>"),
    };
    for (const QString& path : paths) {
        SCOPED_TRACE(path.toStdString());
        // The fake collects messages over all rounds; without clearing it, the second path would
        // be compared with two messages.
        m_prompts.errors.clear();
        const COutcome imported = XmlImport::Run(m_doc, path, true);
        const QString message =
            u"Unable to open specified file.\nGiven file may be corrupted ..."_s;
        EXPECT_EQ(imported.Message(), message);
        EXPECT_EQ(m_prompts.errors, QStringList{message});
    }
    // The unclosed file does hold one complete coin, yet nothing of a broken file reaches the
    // document.
    EXPECT_EQ(m_doc.Items().Count(), 0);
}

TEST_F(XmlImportFixture, ReadingReportsProgressPerItem) {
    CRecordingProgress progress;
    m_doc.SetProgress(&progress);
    CCollection imported;
    // The document supplies the progress receiver, while the items go into the separate
    // collection.
    XmlImport::ReadFile(m_doc,
                        Write("<Collection><Coin/><Coin/><Stamp/><Coin><Index>3</Index></Coin>"
                              "</Collection>"),
                        imported);
    EXPECT_EQ(imported.Items().Count(), 3);
    // The range counts only items of the document's kind: four elements less the stamp make 3, so
    // steps and range end equal.
    EXPECT_EQ(progress.range, 3);
    EXPECT_EQ(progress.steps, 3);
    EXPECT_TRUE(progress.ended);
}
