#include "core/ItemImage.h"
#include "core/DocArchive.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

namespace {

// Makes the picture list usable without a real collectible. The name returned here is the first
// part of the captions checked further down.
class CTestImages : public CItemImageList {
public:
    QString OwnerName() const override { return QStringLiteral("1 Euro 2002"); }
};

// The build must define the macro as a string literal, because it is joined to "/images/" at
// compile time.
QString ImagePath(const QString& name) {
    return QStringLiteral(VELLUMARK_TEST_DATA_DIR "/images/") + name;
}

// A fixture that can't be opened is reported here and gives empty bytes. EXPECT is used because
// ASSERT can't be used in a function that returns a value.
QByteArray ReadFixture(const QString& name) {
    QFile file(ImagePath(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    return file.readAll();
}

// The file is closed when the QFile goes out of scope, so the bytes are on disk before the caller
// opens the returned path.
QString WriteTemp(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes) {
    const QString path = dir.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
}

// SerializeImages serves both directions: an archive made on a pointer to a byte array writes into
// it, one made on the bytes themselves reads them.
QByteArray Store(CItemImageList& list) {
    QByteArray block;
    CDocArchive ar(&block);
    EXPECT_TRUE(list.SerializeImages(ar));
    ar.Close();
    return block;
}

// A list of two pictures; the second holds bytes that are no image at all.
// clang-format off
const QByteArray kTwoPictures = QByteArray::fromHex(
    "01"         // list version
    "02000000"   // count
    "02"         // picture version
    "0141"       // title "A"
    "04000000"   // type PNG
    "04000000"   // size
    "89504e47"   // bytes
    "02"         // picture version
    "024263"     // title "Bc"
    "03000000"   // type JPG
    "03000000"   // size
    "78797a");   // bytes
// clang-format on

} // namespace

// Pins the stored form in both directions. Numbers of four bytes are little-endian, so a count of
// 2 is 02000000, and a title follows its length byte, so "A" is 0141.
TEST(ItemImageTest, StoredFormOfTwoPicturesIsByteExactAndReadsBack) {
    CTestImages list;
    list.AppendImage(CItemImage("A", ImageType::Png, QByteArray::fromHex("89504e47")));
    list.AppendImage(CItemImage("Bc", ImageType::Jpg, "xyz"));
    // Undecodable bytes are stored verbatim: no re-encoding, no failure.
    EXPECT_EQ(Store(list).toHex(), kTwoPictures.toHex());

    CTestImages loaded;
    CDocArchive in(kTwoPictures);
    ASSERT_TRUE(loaded.SerializeImages(in));
    // Reading has to use up the whole block; a leftover byte would mean that reader and writer
    // disagree on the layout.
    EXPECT_EQ(in.Remaining(), 0);
    EXPECT_EQ(loaded.Images(), list.Images());
    EXPECT_FALSE(loaded.ImagesDiffer(list));
}

TEST(ItemImageTest, RealPictureBytesRoundTripVerbatim) {
    CTestImages list;
    const QByteArray jpeg = ReadFixture("tiny.jpg");
    list.AppendImage(CItemImage("Obverse", ImageType::Jpg, jpeg));
    const QByteArray block = Store(list);
    CTestImages loaded;
    CDocArchive in(block);
    ASSERT_TRUE(loaded.SerializeImages(in));
    ASSERT_EQ(loaded.ImageCount(), 1);
    EXPECT_EQ(loaded.ImageAt(0).GetBytes(), jpeg);
    // Storing the loaded list again must give the same block, which covers title and type as well
    // as the picture bytes.
    EXPECT_EQ(Store(loaded), block);
}

TEST(ItemImageTest, PictureWithoutBytesCannotBeStored) {
    CTestImages list;
    list.AppendImage(CItemImage("Empty", ImageType::Png, {}));
    QByteArray block;
    CDocArchive ar(&block);
    // Writing refuses what reading would refuse too: a stored size of 0 is among the load failures
    // below.
    EXPECT_FALSE(list.SerializeImages(ar));
}

TEST(ItemImageTest, LoadFailures) {
    struct Case {
        const char* name;
        const char* hex; // fromHex skips the blanks
    };
    // These blocks hold a value that is wrong in itself, and loading answers with false. The count
    // ffffffff, for one, is read as -1.
    const Case falseCases[] = {
        {"list version 0", "00 00000000"},
        {"list version 2", "02 00000000"},
        {"negative count", "01 ffffffff"},
        {"picture version 1", "01 01000000 01 00 04000000 01000000 aa"},
        {"picture version 3", "01 01000000 03 00 04000000 01000000 aa"},
        {"size 0", "01 01000000 02 00 04000000 00000000"},
        {"size negative", "01 01000000 02 00 04000000 ffffffff aa"},
    };
    for (const Case& c : falseCases) {
        const QByteArray bytes = QByteArray::fromHex(c.hex);
        CTestImages list;
        CDocArchive in(bytes);
        EXPECT_FALSE(list.SerializeImages(in)) << c.name;
    }

    // Here the values pass those checks but the block ends too early, and the archive throws
    // instead. In the first case the size 0a000000 promises 10 bytes and 3 follow; the count
    // ffffff7f is 2147483647 with no picture behind it.
    const Case throwCases[] = {
        {"bytes cut short", "01 01000000 02 00 04000000 0a000000 aabbcc"},
        {"hostile count", "01 ffffff7f"},
        {"hostile size", "01 01000000 02 00 04000000 ffffff7f aa"},
        {"ends in the title", "01 01000000 02 05 4142"},
    };
    for (const Case& c : throwCases) {
        const QByteArray bytes = QByteArray::fromHex(c.hex);
        CTestImages list;
        CDocArchive in(bytes);
        EXPECT_THROW(list.SerializeImages(in), CArchiveException) << c.name;
    }
}

TEST(ItemImageTest, FailingPictureKeepsThoseReadBefore) {
    // Writing to the copy detaches it, so the shared constant stays intact for other tests.
    QByteArray bytes = kTwoPictures;
    // Offset 20 follows from the layout: 5 bytes of list header, then 15 for the first picture
    // (version 1, title 2, type 4, size 4, bytes 4).
    bytes[20] = 7; // version byte of the second picture
    CTestImages list;
    // The braces matter: with round brackets this line would declare a function named "in". The
    // archive reads through a view, so the bytes must outlive it.
    CDocArchive in{QByteArrayView(bytes)};
    EXPECT_FALSE(list.SerializeImages(in));
    // The first picture stays in the list although the load failed, so a caller that gets false
    // can't assume an empty list.
    ASSERT_EQ(list.ImageCount(), 1);
    EXPECT_EQ(list.ImageAt(0).GetTitle(), "A");
}

TEST(ItemImageTest, TypeTable) {
    const QList<SImageTypeRow>& table = ImageTypeTable();
    ASSERT_EQ(table.size(), 10);
    EXPECT_EQ(table[0].type, ImageType::All);
    EXPECT_STREQ(table[0].description, "All Supported files");
    EXPECT_STREQ(
        table[0].pattern,
        "*.bmp;*.gif;*.jpg;*.jpeg;*.tif;*.tiff;*.tga;*.png;*.pcx;*.wbmp;*.wmf;*.emf;*.webp");
    for (int code = 1; code <= 9; ++code)
        EXPECT_EQ(static_cast<int>(table[code].type), code);
    EXPECT_STREQ(FindImageTypeRow(ImageType::Jpg)->pattern, "*.jpg;*.jpeg");
    EXPECT_STREQ(FindImageTypeRow(ImageType::Wmf)->description, "WMF EMF files");
    EXPECT_TRUE(FindImageTypeRow(ImageType::Wmf)->canOpen);
    EXPECT_FALSE(FindImageTypeRow(ImageType::Wmf)->canSave);
    EXPECT_TRUE(FindImageTypeRow(ImageType::Wbmp)->canSave);
    EXPECT_EQ(FindImageTypeRow(ImageType::None), nullptr);
    EXPECT_EQ(FindImageTypeRow(static_cast<ImageType>(10)), nullptr);
}

TEST(ItemImageTest, TypeFromFileName) {
    // What counts is the text after the last dot of the last path part, in any letter case.
    // "coin.jpg.png" is therefore PNG, and the dot in the folder "scans.jpg" gives "coin" no type.
    const std::pair<const char*, ImageType> cases[] = {
        {"a.bmp", ImageType::Bmp},
        {"a.JPG", ImageType::Jpg},
        {"a.jpeg", ImageType::Jpg},
        {"a.gif", ImageType::Gif},
        {"a.Png", ImageType::Png},
        {"a.tiff", ImageType::Tif},
        {"a.tif", ImageType::Tif},
        {"a.tga", ImageType::Tga},
        {"a.pcx", ImageType::Pcx},
        {"a.wbmp", ImageType::Wbmp},
        {"a.wmf", ImageType::Wmf},
        {"a.EMF", ImageType::Wmf},
        {"archive.png.txt", ImageType::None},
        {"coin.jpg.png", ImageType::Png},
        {"noextension", ImageType::None},
        {"trailingdot.", ImageType::None},
        {"/home/u/scans.jpg/coin", ImageType::None},
        {"/home/u/v1.2/coin.gif", ImageType::Gif},
        {"", ImageType::None},
    };
    for (const auto& [name, type] : cases)
        EXPECT_EQ(ImageTypeFromFileName(QString::fromUtf8(name)), type) << name;
}

TEST(ItemImageTest, LoadFromFileDecodesEachFormat) {
    const char* files[] = {"tiny.png", "tiny.jpg", "tiny.gif",  "tiny.bmp",
                           "tiny.tif", "tiny.tga", "tiny.wbmp", "tiny.wmf"};
    // All fixtures show a picture of 4 x 3 pixels, so one pair of numbers checks the decoders.
    for (const char* name : files) {
        CItemImage image;
        QString error;
        ASSERT_TRUE(image.LoadFromFile(ImagePath(name), &error))
            << name << ": " << error.toStdString();
        EXPECT_EQ(image.GetType(), ImageTypeFromFileName(name)) << name;
        EXPECT_EQ(image.GetTitle(), "tiny") << name;
        // The image keeps the file's own bytes; decoding serves as a check and doesn't replace
        // them.
        EXPECT_EQ(image.GetBytes(), ReadFixture(name)) << name;
        const auto size = image.Validate();
        ASSERT_TRUE(size) << name;
        EXPECT_EQ(size->width, 4) << name;
        EXPECT_EQ(size->height, 3) << name;
    }
}

TEST(ItemImageTest, LoadFromFileTitleAndSaveToFile) {
    QTemporaryDir dir;
    // Two dots in the name show that the title loses just the last extension: "coin.obverse.jpeg"
    // becomes "coin.obverse".
    const QString path = WriteTemp(dir, "coin.obverse.jpeg", ReadFixture("tiny.jpg"));
    CItemImage image;
    ASSERT_TRUE(image.LoadFromFile(path));
    EXPECT_EQ(image.GetTitle(), "coin.obverse");
    EXPECT_EQ(image.GetType(), ImageType::Jpg);

    const QString out = dir.filePath("copy.jpg");
    ASSERT_TRUE(image.SaveToFile(out));
    QFile saved(out);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), image.GetBytes());
    // Saving doesn't create a missing folder; it returns false.
    EXPECT_FALSE(image.SaveToFile(dir.filePath("missing-folder/copy.jpg")));
}

TEST(ItemImageTest, LoadFromFileRejectsWrongOrBrokenContent) {
    QTemporaryDir dir;
    const QByteArray png = ReadFixture("tiny.png");
    // The content must fit the type given by the name, so a sound PNG is refused as .jpg, and also
    // when the name gives no known type. "text.tif" begins with a genuine TIFF mark and
    // "truncated.png" with a genuine PNG start, so looking at the first bytes isn't enough.
    const std::pair<QString, QByteArray> cases[] = {
        {"png-named.jpg", png},
        {"png-named.tga", png},
        {"png-named.wbmp", png},
        {"truncated.png", png.left(png.size() / 2)},
        {"text.png", "this is not a picture at all"},
        {"text.tif", QByteArray::fromHex("49492a00") + "definitely not a TIFF"},
        {"empty.png", {}},
        {"pdf.wmf", "%PDF-1.4\n%garbage\n"},
        {"noextension", png},
        {"unknown.xyz", png},
    };
    for (const auto& [name, bytes] : cases) {
        const QString path = WriteTemp(dir, name, bytes);
        // Filled with other values first, so that the comparison with "before" shows whether a
        // failed load touched title, type or bytes.
        CItemImage image("Before", ImageType::Gif, "old");
        const CItemImage before = image;
        QString error;
        EXPECT_FALSE(image.LoadFromFile(path, &error)) << name.toStdString();
        EXPECT_FALSE(error.isEmpty()) << name.toStdString();
        EXPECT_EQ(image, before) << name.toStdString();
    }
    CItemImage image;
    QString error;
    EXPECT_FALSE(image.LoadFromFile(dir.filePath("absent.png"), &error));
    EXPECT_FALSE(error.isEmpty());
}

TEST(ItemImageTest, ValidateChecksTypeAgainstBytes) {
    const QByteArray gif = ReadFixture("tiny.gif");
    EXPECT_TRUE(CItemImage("x", ImageType::Gif, gif).Validate());
    QString error;
    EXPECT_FALSE(CItemImage("x", ImageType::Bmp, gif).Validate(&error));
    // The message names the format found in the bytes, not the BMP that was claimed.
    EXPECT_TRUE(error.contains("GIF")) << error.toStdString();
    EXPECT_FALSE(CItemImage("x", ImageType::None, gif).Validate());
    EXPECT_FALSE(CItemImage("x", ImageType::Gif, {}).Validate());

    // An enhanced metafile (".emf" gives type 9) has no decoder here: a clear failure.
    const QByteArray emf = QByteArray(40, '\0') + QByteArray::fromHex("20454d4600000100");
    // The 40 zero bytes put the signature 20454d46, " EMF", where an enhanced metafile header has
    // it. "error" still holds the text about GIF, so finding "EMF" below also proves that a new
    // message was written.
    EXPECT_FALSE(CItemImage("x", ImageType::Wmf, emf).Validate(&error));
    EXPECT_TRUE(error.contains("EMF")) << error.toStdString();
}

TEST(ItemImageTest, HostileDimensionsHitTheResourceLimit) {
    // A 70-byte BMP that claims 60000 x 60000 pixels.
    QByteArray bmp =
        QByteArray::fromHex("424d 46000000 00000000 36000000 28000000 60ea0000 60ea0000 "
                            "0100 1800 00000000 00000000 00000000 00000000 00000000 "
                            "00000000");
    // Brings the 54 header bytes to the 70 that the size field (46000000) states. At 24 bits per
    // pixel the claimed 60000 x 60000 would take about 10.8 GB.
    bmp.append(16, '\0');
    QString error;
    EXPECT_FALSE(CItemImage("x", ImageType::Bmp, bmp).Validate(&error));
    // The pixel data is far too short as well, so a plain failure would prove little. The word
    // "limit" shows that the size was refused for being too large.
    EXPECT_TRUE(error.contains("limit", Qt::CaseInsensitive)) << error.toStdString();
}

TEST(ItemImageTest, CaptionMatchAndEditing) {
    CTestImages list;
    list.AppendImage(CItemImage("Obverse", ImageType::Png, "a"));
    // The "%1" in the title must come through unchanged. A caption built by chained QString::arg()
    // calls could take it for a placeholder and replace it.
    list.AppendImage(CItemImage("Reverse 100%1", ImageType::Png, "b"));
    // Captions count pictures from 1, while the index passed in counts from 0.
    EXPECT_EQ(list.ImageCaption(0), "1 Euro 2002, Image 1: Obverse");
    EXPECT_EQ(list.ImageCaption(1), "1 Euro 2002, Image 2: Reverse 100%1");

    // The second argument asks for a case-sensitive match: "REVERSE" is found without it and not
    // with it.
    EXPECT_TRUE(list.ImagesMatch("verse", true));
    EXPECT_TRUE(list.ImagesMatch("REVERSE", false));
    EXPECT_FALSE(list.ImagesMatch("REVERSE", true));
    EXPECT_FALSE(list.ImagesMatch("edge", false));

    // Positions outside the list are ignored, for renaming as for removing, so callers needn't
    // check the index first.
    list.SetImageTitle(5, "ignored");
    list.SetImageTitle(-1, "ignored");
    list.SetImageTitle(0, "Front");
    EXPECT_EQ(list.ImageAt(0).GetTitle(), "Front");
    list.RemoveImage(7);
    list.RemoveImage(0);
    ASSERT_EQ(list.ImageCount(), 1);
    EXPECT_EQ(list.ImageAt(0).GetTitle(), "Reverse 100%1");
}

TEST(ItemImageTest, ImagesDiffer) {
    CTestImages base;
    base.AppendImage(CItemImage("A", ImageType::Png, "123"));
    base.AppendImage(CItemImage("B", ImageType::Jpg, "456"));

    CTestImages same;
    same.AppendImages(base);
    EXPECT_FALSE(base.ImagesDiffer(same));

    struct Case {
        const char* name;
        void (*change)(CTestImages&);
    };
    // Each change alters one property of a copy of the base list, so a property left out of the
    // comparison fails under its own name.
    const Case cases[] = {
        {"count", [](CTestImages& l) { l.RemoveImage(1); }},
        {"title", [](CTestImages& l) { l.SetImageTitle(1, "b"); }},
        {"type",
         [](CTestImages& l) {
             // A copy, not a reference: the element in the list is gone after RemoveImage.
             const CItemImage i = l.ImageAt(1);
             l.RemoveImage(1);
             l.AppendImage(CItemImage(i.GetTitle(), ImageType::Png, i.GetBytes()));
         }},
        {"bytes",
         [](CTestImages& l) {
             const CItemImage i = l.ImageAt(1);
             l.RemoveImage(1);
             // "457" is as long as "456", so comparing sizes alone wouldn't find the difference.
             l.AppendImage(CItemImage(i.GetTitle(), i.GetType(), "457"));
         }},
        {"order",
         [](CTestImages& l) {
             const CItemImage i = l.ImageAt(0);
             l.RemoveImage(0);
             // The list becomes B, A: the same pictures, but position by position different.
             l.AppendImage(i);
         }},
    };
    for (const Case& c : cases) {
        CTestImages changed;
        changed.AppendImages(base);
        c.change(changed);
        // Asked from both sides, since the answer must not depend on which list is the shorter one
        // or does the comparing.
        EXPECT_TRUE(base.ImagesDiffer(changed)) << c.name;
        EXPECT_TRUE(changed.ImagesDiffer(base)) << c.name;
    }
}
