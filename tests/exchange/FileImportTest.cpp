#include "ExchangeTestSupport.h"

#include "core/Book.h"
#include "core/Coin.h"
#include "core/Country.h"
#include "core/KindNames.h"
#include "exchange/CollectionExport.h"
#include "exchange/FileImport.h"

#include <QDateTime>

#include <gtest/gtest.h>

using namespace ExchangeTest;
using namespace Qt::StringLiterals;

namespace {

// Keeps the list's own order, so a comparison with the result checks the sorting of a reference
// list as well as its content.
QStringList Titles(const CEntryList& entries) {
    QStringList titles;
    for (int i = 0; i < entries.Count(); ++i)
        titles << entries.At(i)->GetTitle();
    return titles;
}

// The document holds pointers to the prompts and sounds members, and the same m_notes goes into
// each Import call of a test.
class FileImportTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        m_doc.SetPrompts(&m_prompts);
        m_doc.SetSounds(&m_sounds);
    }

    // SetKind comes first because the outcome depends on the collection's kind: the same call with
    // a book file is refused for coins. The returned COutcome works as a condition and carries the
    // message of a refusal.
    COutcome Import(const QString& path, CollectibleKind kind, SImportRequest request = {}) {
        m_doc.SetKind(kind);
        return FileImport::Run(m_doc, path, request, m_notes);
    }

    QTemporaryDir m_dir;
    CColDoc m_doc;
    CRecordingPrompts m_prompts;
    CRecordingSounds m_sounds;
    QStringList m_notes;
};

} // namespace

TEST_F(FileImportTest, TellsTheTypeByTheContentNotTheName) {
    // Tellico bytes under a .csv name: a check by extension would answer Csv here. The .xml
    // fixtures make the same point, since two of them are Vellumark's and one is Tellico's.
    const QString renamed = m_dir.filePath(u"coins.csv"_s);
    WriteBytes(renamed, ReadBytes(TestDataPath("tellico/coins.tc")));
    const std::pair<QString, ImportType> cases[] = {
        {TestDataPath("exchange/coins.xml"), ImportType::VellumarkXml},
        {TestDataPath("exchange/view.xml"), ImportType::VellumarkXml},
        {TestDataPath("exchange/coins.csv"), ImportType::Csv},
        {TestDataPath("csv/libreoffice-utf16.txt"), ImportType::Csv},
        {TestDataPath("tellico/coins.tc"), ImportType::Tellico},
        {TestDataPath("tellico/coins-bare.xml"), ImportType::Tellico},
        {TestDataPath("opennumismat/schema-7.db"), ImportType::OpenNumismat},
        {renamed, ImportType::Tellico},
    };
    for (const auto& [path, type] : cases)
        EXPECT_EQ(FileImport::TypeOf(path), type) << path.toStdString();
}

// A Tellico coin file through the mapping by name into a coin collection: the fields
// of the note, the further fields in the comments, the pictures, and the reference
// lists completed with what the new items name.
TEST_F(FileImportTest, ATellicoCoinFileFillsTheCoinsAndTheirLists) {
    auto existing = std::make_unique<CCountry>();
    existing->SetTitle(u"Canada"_s);
    m_doc.Countries().Append(std::move(existing));
    ASSERT_TRUE(Import(TestDataPath("tellico/coins.tc"), CollectibleKind::Coin));
    ASSERT_EQ(m_doc.Items().Count(), 3);
    const auto& nickel = static_cast<const CCoin&>(*m_doc.Items().At(0));
    EXPECT_EQ(nickel.GetTitle(), u"1998; 1999D Jefferson Nickel 5 Cents"_s);
    EXPECT_FLOAT_EQ(nickel.GetNominal(), 5.0f);
    EXPECT_EQ(nickel.GetCurrency(), u"Cents"_s);
    EXPECT_EQ(nickel.Year().GetYear(), 1998);
    EXPECT_EQ(nickel.GetMint(), u"D"_s);
    EXPECT_EQ(nickel.GetQuality(), u"Mint State-65"_s);
    EXPECT_FLOAT_EQ(nickel.Price().GetPrice(), 1234.5f);
    EXPECT_EQ(nickel.GetIncomeDate(), QDateTime(QDate(2003, 5, 1), QTime(0, 0)).toSecsSinceEpoch());
    EXPECT_EQ(nickel.GetStorage(), u"Album 2"_s);
    EXPECT_EQ(nickel.GetComments(),
              u"Bought at the fair\r\nwith a scratch\r\nType: Jefferson Nickel"
              u"\r\nGrading Service: PCGS\r\nGift: true"_s);
    // Tellico's own field of the collection meets the coin's field of that name.
    EXPECT_FLOAT_EQ(nickel.GetWeight(), 5.0f);
    EXPECT_EQ(nickel.GetCreated(), QDateTime(QDate(2026, 12, 15), QTime(0, 0)).toSecsSinceEpoch());
    ASSERT_EQ(nickel.ImageCount(), 2);
    EXPECT_EQ(nickel.ImageAt(1).GetType(), ImageType::Png);
    const CCollectible& denarius = *m_doc.Items().At(1);
    EXPECT_EQ(denarius.Year().GetYear(), -44);
    EXPECT_FLOAT_EQ(denarius.Price().GetPrice(), 12.5f);
    // Tellico's "United States" is the built-in "U.S.A.".
    EXPECT_EQ(Titles(m_doc.Countries()),
              QStringList({u"Canada"_s, u"Roman Republic"_s, u"U.S.A."_s}));
    EXPECT_EQ(Titles(m_doc.Currencies()), QStringList({u"Cents"_s, u"Denarius"_s, u"Dollar"_s}));
    EXPECT_EQ(Titles(m_doc.QualityLevels()), QStringList({u"Mint State-65"_s, u"Very Fine-20"_s}));
    EXPECT_TRUE(m_doc.IsModified());
    EXPECT_EQ(m_sounds.played, QStringList{u"Export"_s});
    EXPECT_EQ(m_notes, QStringList{u"The country 'United States' is read as 'U.S.A.'."_s});
}

// An import, with the lists and field names it completes, is one step: undone, the
// collection saves as before; redone, as after.
TEST_F(FileImportTest, AnImportIsOneStepThatUndoTakesBackWhole) {
    m_doc.SetUndoLimit(10);
    const QString path = m_dir.filePath(u"doc.col"_s);
    const auto saved = [&] {
        EXPECT_TRUE(m_doc.SaveToFile(path));
        return ReadBytes(path);
    };
    m_doc.SetKind(CollectibleKind::Coin);
    const QByteArray before = saved();
    const struct {
        const char* file;
        const char* text;
    } imports[] = {{"tellico/coins.tc", "Import 3 Coins"}, {"exchange/coins.xml", nullptr}};
    for (const auto& import : imports) {
        ASSERT_TRUE(FileImport::Run(m_doc, TestDataPath(import.file), {}, m_notes));
        ASSERT_EQ(m_doc.History().Count(), 1) << import.file;
        if (import.text)
            EXPECT_EQ(m_doc.History().UndoText(), QString::fromLatin1(import.text));
        const QByteArray after = saved();
        ASSERT_TRUE(m_doc.Undo());
        EXPECT_EQ(saved(), before) << import.file;
        ASSERT_TRUE(m_doc.Redo());
        EXPECT_EQ(saved(), after) << import.file;
        ASSERT_TRUE(m_doc.Undo());
        // The next import replaces the undone one.
    }
}

// Tellico's book and stamp files: every value in the field of its meaning, the years
// among them (a book's publication year, a stamp's issue year).
TEST_F(FileImportTest, TellicoBooksAndStampsFillTheirFields) {
    ASSERT_TRUE(Import(TestDataPath("tellico/books.tc"), CollectibleKind::Book));
    ASSERT_EQ(m_doc.Items().Count(), 2);
    const auto& dune = static_cast<const CBook&>(*m_doc.Items().At(0));
    EXPECT_EQ(dune.GetTitle(), u"Dune"_s);
    EXPECT_EQ(dune.GetAuthor(), u"Frank Herbert"_s);
    EXPECT_EQ(dune.GetPublisher(), u"Chilton Books"_s);
    EXPECT_EQ(dune.Year().GetYear(), 1965);
    EXPECT_EQ(dune.GetIsbn(), u"0-8019-5077-5"_s);
    EXPECT_EQ(dune.GetLanguage(), u"English"_s);
    EXPECT_FLOAT_EQ(dune.Price().GetPrice(), 45.0f);
    EXPECT_EQ(dune.ImageCount(), 1);
    EXPECT_FALSE(dune.GetComments().contains(u"1965"_s)) << dune.GetComments().toStdString();
    const auto& process = static_cast<const CBook&>(*m_doc.Items().At(1));
    EXPECT_EQ(process.Year().GetYear(), 1925);
    EXPECT_EQ(process.GetLanguage(), u"German"_s);

    CColDoc stamps;
    stamps.SetKind(CollectibleKind::Stamp);
    ASSERT_TRUE(FileImport::Run(stamps, TestDataPath("tellico/stamps.tc"), {}, m_notes));
    const CCollectible& black = *stamps.Items().At(0);
    EXPECT_EQ(black.GetTitle(), u"1840 Penny Black 1"_s);
    EXPECT_EQ(black.Year().GetYear(), 1840);
    // Tellico's "Great Britain" is the built-in "United Kingdom".
    EXPECT_EQ(black.GetCountry(), u"United Kingdom"_s);
    EXPECT_EQ(black.GetStorage(), u"Stockbook A"_s);
    EXPECT_FLOAT_EQ(black.Price().GetPrice(), 250.0f);
}

// The coins of the collection, not the wished-for one.
TEST_F(FileImportTest, AnOpenNumismatFileFillsTheCoinsWithTheirPictures) {
    SImportSummary summary;
    ASSERT_TRUE(
        FileImport::Run(m_doc, TestDataPath("opennumismat/schema-10.db"), {}, m_notes, &summary));
    ASSERT_EQ(m_doc.Items().Count(), 2);
    EXPECT_EQ(summary.leftOut, (std::vector<std::pair<QString, int>>{{u"wish"_s, 1}}));
    const auto& cent = static_cast<const CCoin&>(*m_doc.Items().At(0));
    EXPECT_FLOAT_EQ(cent.GetNominal(), 0.05f);
    EXPECT_EQ(cent.GetCurrency(), u"Cents"_s);
    EXPECT_EQ(cent.GetQuality(), u"XF"_s);
    EXPECT_FLOAT_EQ(cent.Price().GetPrice(), 1.45f);
    EXPECT_FLOAT_EQ(cent.Price().GetRealPrice(), 0.35f);
    EXPECT_EQ(cent.GetDonator(), u"Coin shop, Berlin"_s);
    EXPECT_EQ(cent.GetExternalIndex(), u"KM 192"_s);
    EXPECT_FLOAT_EQ(cent.GetDiameter(), 21.21f);
    EXPECT_EQ(cent.GetCreated(), 1682935872);
    EXPECT_EQ(cent.ImageCount(), 2);
    EXPECT_EQ(cent.GetComments(), u"Bought with the set\r\nstatus: owned\r\nfeatures: Toned"_s);
    const auto& denarius = static_cast<const CCoin&>(*m_doc.Items().At(1));
    EXPECT_FLOAT_EQ(denarius.GetWeight(), 3.9f);
    EXPECT_EQ(denarius.GetRegion(), u"Italy"_s);
    EXPECT_EQ(m_notes.size(), 4) << m_notes.join(u'\n').toStdString();
    EXPECT_TRUE(m_notes.contains(u"1 row is left out by its status."_s));
    EXPECT_EQ(Titles(m_doc.Contacts()), QStringList{u"Coin shop, Berlin"_s});
}

TEST_F(FileImportTest, AFileOfAnotherKindIsRefusedWithTheReason) {
    const COutcome refused = Import(TestDataPath("tellico/books.tc"), CollectibleKind::Coin);
    EXPECT_FALSE(refused);
    EXPECT_EQ(refused.Message(), u"The file holds books, but this collection holds coins. Create a "
                                 u"collection of books with New from File to import it."_s);
    // The user sees the reason once, in the same words the caller gets back.
    EXPECT_EQ(m_prompts.errors, QStringList{refused.Message()});
    EXPECT_TRUE(m_doc.Items().IsEmpty());
    EXPECT_FALSE(m_doc.IsModified());
    // OpenNumismat keeps banknotes with its coins.
    EXPECT_TRUE(Import(TestDataPath("opennumismat/schema-7.db"), CollectibleKind::Banknote));
}

TEST_F(FileImportTest, PairsOfTheRequestComeOverTheMatchingByName) {
    SImportRequest request;
    request.pairs = {{u"storage"_s, u"Grade"_s}, {u"Quality"_s, {}}, {u"customfield1"_s, u"9"_s}};
    ASSERT_TRUE(Import(TestDataPath("csv/libreoffice-comma.csv"), CollectibleKind::Coin, request));
    EXPECT_EQ(m_doc.Items().At(0)->GetStorage(), u"Very Fine"_s);
    EXPECT_EQ(m_doc.Items().At(0)->GetQuality(), u"N/A"_s);
    EXPECT_EQ(m_doc.Items().At(0)->GetCustomField(0), u"1000000"_s);
    EXPECT_EQ(m_notes,
              QStringList({u"1 of 3 values in Year are approximate years: 'circa 1780'; the year "
                           u"is read and the text as written goes into the comments"_s,
                           u"The country 'Österreich' is read as 'Austria'."_s}));

    for (const auto& [pair, message] :
         {std::pair{std::pair{u"Colour"_s, u"Grade"_s}, u"No field is named Colour."_s},
          std::pair{std::pair{u"Storage"_s, u"Shelf"_s}, u"The file has no column Shelf."_s}}) {
        request.pairs = {pair};
        const COutcome refused =
            Import(TestDataPath("csv/libreoffice-comma.csv"), CollectibleKind::Coin, request);
        EXPECT_EQ(refused.Message(), message);
    }
    EXPECT_EQ(m_doc.Items().Count(), 3);
}

class CsvRoundTripTest
    : public ::testing::TestWithParam<std::tuple<CollectibleKind, ExportFormat>> {};

// Export's CSV, the Excel workbook and CSV for spreadsheets carry every field but the
// pictures; importing them gives the item back.
TEST_P(CsvRoundTripTest, ImportingAnExportGivesTheSameItems) {
    const auto [kind, format] = GetParam();
    QTemporaryDir dir;
    const QString path =
        dir.filePath(format == ExportFormat::Xlsx ? u"export.xlsx"_s : u"export.csv"_s);
    CColDoc source;
    source.SetKind(kind);
    source.Items().Append(FullItem(kind));
    source.Items().At(0)->ClearImages();
    auto plain = CItemList::CreateItem(kind);
    plain->SetCreated(1000000500);
    plain->SetIncomeDate(1000000500);
    source.Items().Append(std::move(plain));
    ASSERT_TRUE(CollectionExport::Run(source, path, format));

    CColDoc target;
    target.SetKind(kind);
    QStringList notes;
    ASSERT_TRUE(FileImport::Run(target, path, {}, notes));
    EXPECT_TRUE(notes.isEmpty()) << notes.join(u'\n').toStdString();
    ASSERT_EQ(target.Items().Count(), 2);
    for (int i = 0; i < 2; ++i)
        EXPECT_TRUE(SameItem(*target.Items().At(i), *source.Items().At(i))) << i;
}

INSTANTIATE_TEST_SUITE_P(
    EveryKind, CsvRoundTripTest,
    ::testing::Combine(
        ::testing::Values(CollectibleKind::Coin, CollectibleKind::Banknote, CollectibleKind::Poster,
                          CollectibleKind::Stamp, CollectibleKind::Book),
        ::testing::Values(ExportFormat::Csv, ExportFormat::Xlsx, ExportFormat::SheetCsv)),
    [](const auto& info) {
        const ExportFormat format = std::get<1>(info.param);
        const char* formatName = format == ExportFormat::Csv    ? "Csv"
                                 : format == ExportFormat::Xlsx ? "Xlsx"
                                                                : "SheetCsv";
        return KindName(static_cast<int>(std::get<0>(info.param)), false, true).toStdString() +
               formatName;
    });
