#include "Fakes.h"
#include "FileSizeLimit.h"

#include "core/Coin.h"
#include "core/ColDoc.h"
#include "core/Contact.h"
#include "core/Country.h"
#include "core/Currency.h"
#include "core/PictureFile.h"
#include "core/QualityLevel.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

QByteArray Read(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

// Distinct bytes for every picture, so that one read in the wrong place shows.
QByteArray PictureBytes(int n, qsizetype size = 3000) {
    QByteArray bytes(size, Qt::Uninitialized);
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = static_cast<char>((i * 7 + n * 31) & 0xFF);
    return bytes;
}

constexpr ImageType kEveryType[] = {ImageType::Bmp, ImageType::Gif,  ImageType::Jpg,
                                    ImageType::Png, ImageType::Tif,  ImageType::Tga,
                                    ImageType::Pcx, ImageType::Wbmp, ImageType::Wmf};

class PictureFileTest : public ::testing::Test {
protected:
    PictureFileTest() { doc.SetPrompts(&prompts); }

    QString Path(const QString& name) const { return dir.filePath(name); }

    // Items of every kind of picture, with two on each, and pictures on the entries
    // of the reference lists and a contact (the longer file version).
    void Fill(CColDoc& d, int items = 9) {
        d.SetKind(CollectibleKind::Coin);
        int n = 0;
        for (int i = 0; i < items; ++i) {
            auto coin = CItemList::CreateItem(CollectibleKind::Coin);
            coin->SetTitle(QStringLiteral("Coin %1").arg(i));
            coin->SetIndex(static_cast<std::uint32_t>(i + 1));
            const ImageType type = kEveryType[i % std::size(kEveryType)];
            coin->AppendImage(CItemImage("Obverse", type, PictureBytes(n++)));
            coin->AppendImage(CItemImage("Reverse", type, PictureBytes(n++)));
            d.Items().Append(std::move(coin));
        }
        auto country = std::make_unique<CCountry>();
        country->SetTitle("Peru");
        country->AppendImage(CItemImage("Flag", ImageType::Png, PictureBytes(n++)));
        d.Countries().Append(std::move(country));
        auto currency = std::make_unique<CCurrency>();
        currency->SetTitle("Sol");
        currency->AppendImage(CItemImage("Note", ImageType::Jpg, PictureBytes(n++)));
        d.Currencies().Append(std::move(currency));
        auto quality = std::make_unique<CQualityLevel>();
        quality->SetTitle("UNC");
        quality->AppendImage(CItemImage("Sample", ImageType::Gif, PictureBytes(n++)));
        d.QualityLevels().Append(std::move(quality));
        auto contact = std::make_unique<CContact>();
        contact->SetTitle("Bob");
        contact->AppendImage(CItemImage("Face", ImageType::Jpg, PictureBytes(n++)));
        d.Contacts().Append(std::move(contact));
    }

    // A collection saved by one document and opened by the one under test.
    QByteArray SaveAndOpen(const QString& name = "coins.col", int items = 9) {
        CColDoc source;
        Fill(source, items);
        EXPECT_TRUE(source.SaveToFile(Path(name)));
        EXPECT_TRUE(doc.LoadFromFile(Path(name)));
        return Read(Path(name));
    }

    const CItemImage& Picture(int item, int picture) const {
        return doc.Items().At(item)->ImageAt(picture);
    }

    QTemporaryDir dir;
    CRecordingPrompts prompts;
    CColDoc doc;
};

TEST_F(PictureFileTest, LoadingReadsNoPictureUntilOneIsAskedFor) {
    SaveAndOpen();
    ASSERT_NE(doc.PictureFile(), nullptr);
    EXPECT_EQ(doc.PictureFile()->ReadCount(), 0);
    EXPECT_EQ(Picture(4, 1).ByteSize(), 3000);
    EXPECT_EQ(doc.PictureFile()->ReadCount(), 0) << "the size is known without reading";
    EXPECT_EQ(Picture(4, 1).GetBytes(), PictureBytes(9));
    EXPECT_EQ(doc.PictureFile()->ReadCount(), 1);
    EXPECT_EQ(static_cast<const CContact&>(*doc.Contacts().At(0)).ImageAt(0).GetBytes(),
              PictureBytes(21));
    EXPECT_EQ(doc.PictureFile()->ReadCount(), 2);
    // A save copies the ranges file to file; no picture passes through a read.
    const int reads = CPictureFile::ReadsInProcess();
    ASSERT_TRUE(doc.SaveToFile(Path("copy.col")));
    EXPECT_EQ(CPictureFile::ReadsInProcess(), reads);
    EXPECT_EQ(doc.PictureFile()->Path(), Path("copy.col"));
}

TEST_F(PictureFileTest, AnUnchangedDocumentSavesTheBytesItWasLoadedFrom) {
    const QByteArray source = SaveAndOpen();
    ASSERT_TRUE(doc.SaveToFile(Path("elsewhere.col")));
    EXPECT_EQ(Read(Path("elsewhere.col")), source);
    // Over its own file, whose pictures it copies from the very file being replaced.
    ASSERT_TRUE(doc.SaveToFile(Path("coins.col")));
    EXPECT_EQ(Read(Path("coins.col")), source);
    EXPECT_EQ(Picture(8, 0).GetBytes(), PictureBytes(16));
    ASSERT_TRUE(doc.SaveToFile(Path("coins.col")));
    EXPECT_EQ(Read(Path("coins.col")), source);
}

TEST_F(PictureFileTest, PicturesAddedChangedAndRemovedAfterTheLoadAreSaved) {
    SaveAndOpen();
    CCollectible& first = *doc.Items().At(0);
    first.AppendImage(CItemImage("Edge", ImageType::Png, PictureBytes(100)));
    CCollectible& second = *doc.Items().At(1);
    second.RemoveImage(0);
    second.AppendImage(CItemImage("Rescan", ImageType::Jpg, PictureBytes(101, 5000)));
    doc.Items().At(2)->ClearImages();
    // A copy of a loaded picture shares its range.
    doc.Items().At(3)->AppendImage(Picture(4, 0));
    ASSERT_TRUE(doc.SaveToFile(Path("coins.col")));

    for (CColDoc* check : {&doc, new CColDoc}) {
        std::unique_ptr<CColDoc> owned(check == &doc ? nullptr : check);
        if (owned)
            ASSERT_TRUE(owned->LoadFromFile(Path("coins.col")));
        const CItemList& items = check->Items();
        ASSERT_EQ(items.At(0)->ImageCount(), 3);
        EXPECT_EQ(items.At(0)->ImageAt(2).GetBytes(), PictureBytes(100));
        EXPECT_EQ(items.At(0)->ImageAt(0).GetBytes(), PictureBytes(0));
        ASSERT_EQ(items.At(1)->ImageCount(), 2);
        EXPECT_EQ(items.At(1)->ImageAt(0).GetBytes(), PictureBytes(3));
        EXPECT_EQ(items.At(1)->ImageAt(1).GetTitle(), "Rescan");
        EXPECT_EQ(items.At(1)->ImageAt(1).GetBytes(), PictureBytes(101, 5000));
        EXPECT_EQ(items.At(2)->ImageCount(), 0);
        ASSERT_EQ(items.At(3)->ImageCount(), 3);
        EXPECT_EQ(items.At(3)->ImageAt(2).GetBytes(), PictureBytes(8));
    }
    // The added pictures left memory: they are read from the saved file now.
    const int before = doc.PictureFile()->ReadCount();
    EXPECT_EQ(doc.Items().At(0)->ImageAt(2).GetBytes(), PictureBytes(100));
    EXPECT_EQ(doc.PictureFile()->ReadCount(), before + 1);
}

TEST_F(PictureFileTest, AFileReplacedByAnotherProgramStillShowsWhatWasOpened) {
    SaveAndOpen();
    // Another program writes a new file and renames it over the open one.
    {
        CColDoc other;
        Fill(other, 2);
        other.Items().At(0)->ClearImages();
        ASSERT_TRUE(other.SaveToFile(Path("coins.col")));
    }
    EXPECT_EQ(Picture(6, 1).GetBytes(), PictureBytes(13)) << "the open file keeps its bytes";
    EXPECT_TRUE(doc.PictureFile()->ReplacedOrChanged());
    // Saving over it asks first; declined, the other program's file stays.
    const QByteArray theirs = Read(Path("coins.col"));
    prompts.answer = false;
    EXPECT_FALSE(doc.SaveToFile(Path("coins.col")));
    ASSERT_EQ(prompts.questions.size(), 1);
    EXPECT_TRUE(prompts.questions[0].contains("was changed on disk by another program"));
    EXPECT_EQ(Read(Path("coins.col")), theirs);
    prompts.answer = true;
    ASSERT_TRUE(doc.SaveToFile(Path("coins.col")));
    CColDoc back;
    ASSERT_TRUE(back.LoadFromFile(Path("coins.col")));
    EXPECT_EQ(back.Items().At(6)->ImageAt(1).GetBytes(), PictureBytes(13));
}

TEST_F(PictureFileTest, AFileTruncatedWhileOpenIsNoticedAndNothingWrongIsShownOrSaved) {
    const QByteArray source = SaveAndOpen();
    ASSERT_EQ(::truncate(QFile::encodeName(Path("coins.col")).constData(), source.size() / 2), 0);
    EXPECT_TRUE(doc.PictureFile()->ChangedOnDisk());
    EXPECT_TRUE(Picture(0, 0).GetBytes().isEmpty()) << "no bytes rather than wrong ones";
    QString reason;
    EXPECT_FALSE(Picture(0, 0).Validate(&reason));
    EXPECT_TRUE(reason.contains("changed on disk by another program")) << reason.toStdString();

    const COutcome saved = doc.SaveToFile(Path("elsewhere.col"));
    EXPECT_FALSE(saved);
    EXPECT_TRUE(saved.Message().contains("another program changed the file on disk"))
        << saved.Message().toStdString();
    EXPECT_FALSE(QFile::exists(Path("elsewhere.col")));
    // The same bytes written back in place do not make the open file right again: its
    // time changed.
    QFile rewrite(Path("coins.col"));
    ASSERT_TRUE(rewrite.open(QIODevice::WriteOnly));
    rewrite.write(source);
    rewrite.close();
    EXPECT_TRUE(Picture(0, 0).GetBytes().isEmpty());
}

TEST_F(PictureFileTest, ASaveThatFailsHalfWayLeavesThePreviousFile) {
    const QByteArray source = SaveAndOpen("coins.col", 30);
    doc.Items().At(0)->AppendImage(CItemImage("Edge", ImageType::Png, PictureBytes(100)));
    doc.SetModified(true);
    QString message;
    {
        const CFileSizeLimit diskFull(static_cast<rlim_t>(source.size() / 2));
        message = doc.SaveToFile(Path("coins.col")).Message();
    }
    EXPECT_TRUE(message.contains("File too large.")) << message.toStdString();
    EXPECT_EQ(Read(Path("coins.col")), source);
    EXPECT_TRUE(doc.IsModified());
    // Nothing moved to the half-written file: every picture still reads right.
    EXPECT_EQ(Picture(29, 1).GetBytes(), PictureBytes(59));
    EXPECT_EQ(doc.Items().At(0)->ImageAt(2).GetBytes(), PictureBytes(100));
    QStringList left = QDir(dir.path()).entryList(QDir::Files);
    EXPECT_EQ(left, QStringList{"coins.col"}) << "no temporary file stays";
}

} // namespace
