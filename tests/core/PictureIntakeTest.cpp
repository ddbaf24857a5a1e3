#include "core/PictureIntake.h"

#include <Magick++.h>

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

// 40 x 20, white, with a red block in the top left corner: which way it lies shows.
Magick::Image Upright() {
    InitImagingKit();
    Magick::Image image(Magick::Geometry(40, 20), Magick::Color("white"));
    image.fillColor("red");
    image.draw(Magick::DrawableRectangle(0, 0, 9, 4));
    return image;
}

QByteArray Encode(Magick::Image image, const char* format) {
    image.magick(format);
    Magick::Blob blob;
    image.write(&blob);
    return QByteArray(static_cast<const char*>(blob.data()), static_cast<qsizetype>(blob.length()));
}

// A camera's EXIF block that says how the stored pixels are to be turned.
QByteArray WithOrientation(const QByteArray& jpeg, quint16 orientation) {
    QByteArray exif("Exif\0\0", 6);
    // Little-endian TIFF header, one directory entry: 0x0112 SHORT 1 = orientation.
    exif += QByteArray::fromHex("49492a0008000000"
                                "0100"
                                "120103000100000000000000"
                                "00000000");
    exif[6 + 8 + 2 + 8] = static_cast<char>(orientation);
    QByteArray segment = QByteArray::fromHex("ffe1");
    const int length = static_cast<int>(exif.size()) + 2;
    segment += static_cast<char>(length >> 8);
    segment += static_cast<char>(length & 0xFF);
    segment += exif;
    return jpeg.left(2) + segment + jpeg.mid(2);
}

Magick::Image Decoded(const STakenPicture& picture) {
    Magick::Image image;
    image.read(Magick::Blob(picture.bytes.constData(), static_cast<size_t>(picture.bytes.size())));
    return image;
}

bool IsRed(const Magick::Image& image, int x, int y) {
    const Magick::ColorRGB colour = image.pixelColor(x, y);
    return colour.red() > 0.8 && colour.green() < 0.3 && colour.blue() < 0.3;
}

// The sampling byte (horizontal and vertical factors) of a JPEG's first component, from
// its frame header; 0x22 when the colour is kept at half size (4:2:0), 0x11 at full size.
int LumaSampling(const QByteArray& jpeg) {
    const auto* bytes = reinterpret_cast<const uchar*>(jpeg.constData());
    for (qsizetype at = 2; at + 4 <= jpeg.size() && bytes[at] == 0xFF;) {
        const uchar marker = bytes[at + 1];
        const qsizetype length = (bytes[at + 2] << 8) | bytes[at + 3];
        if ((marker == 0xC0 || marker == 0xC1 || marker == 0xC2) && at + 11 < jpeg.size())
            return bytes[at + 11];
        at += 2 + length;
    }
    return 0;
}

TEST(PictureIntakeTest, EveryExifOrientationIsTurnedUpright) {
    // What a camera stores for each tag: the upright picture turned back.
    const std::function<void(Magick::Image&)> stored[] = {
        [](Magick::Image&) {},
        [](Magick::Image& i) { i.flop(); },
        [](Magick::Image& i) { i.rotate(180); },
        [](Magick::Image& i) { i.flip(); },
        [](Magick::Image& i) { // transposed
            i.rotate(90);
            i.flop();
        },
        [](Magick::Image& i) { i.rotate(270); },
        [](Magick::Image& i) { // transversed
            i.rotate(90);
            i.flip();
        },
        [](Magick::Image& i) { i.rotate(90); },
    };
    for (quint16 orientation = 1; orientation <= 8; ++orientation) {
        Magick::Image camera = Upright();
        stored[orientation - 1](camera);
        const QByteArray jpeg = WithOrientation(Encode(camera, "JPEG"), orientation);
        const std::optional<STakenPicture> taken = TakeInPicture(jpeg, {});
        ASSERT_TRUE(taken) << orientation;
        EXPECT_EQ(taken->type, ImageType::Jpg);
        if (orientation == 1) {
            EXPECT_EQ(taken->bytes, jpeg) << "an upright photo is kept as it is";
            continue;
        }
        const Magick::Image upright = Decoded(*taken);
        EXPECT_EQ(upright.columns(), 40u) << orientation;
        EXPECT_EQ(upright.rows(), 20u) << orientation;
        EXPECT_TRUE(IsRed(upright, 2, 2)) << orientation;
        EXPECT_FALSE(IsRed(upright, 37, 17)) << orientation;
        EXPECT_FALSE(IsRed(upright, 37, 2)) << orientation;
        EXPECT_TRUE(upright.orientation() == Magick::UndefinedOrientation ||
                    upright.orientation() == Magick::TopLeftOrientation)
            << "no tag left to turn it again: " << orientation;
    }
}

TEST(PictureIntakeTest, TheLargestSideAndTheScansFormatFollowTheRules) {
    Magick::Image wide = Upright();
    wide.sample(Magick::Geometry("3000x1500!"));
    const QByteArray png = Encode(wide, "PNG");
    const QByteArray tiff = Encode(wide, "TIFF");
    struct SCase {
        const char* name;
        QByteArray bytes;
        SIntakeRules rules;
        ImageType type;
        unsigned width; // 0: the bytes are kept as they are
    };
    const SCase cases[] = {
        {"kept", png, {}, ImageType::Png, 0},
        {"1024", png, {1024, ScanFormat::Keep}, ImageType::Png, 1024},
        {"2400", png, {2400, ScanFormat::Keep}, ImageType::Png, 2400},
        {"smaller than the side", png, {4000, ScanFormat::Keep}, ImageType::Png, 0},
        {"scan kept", tiff, {}, ImageType::Tif, 0},
        {"scan as PNG", tiff, {0, ScanFormat::Png}, ImageType::Png, 3000},
        {"scan as JPEG and smaller", tiff, {1600, ScanFormat::Jpeg}, ImageType::Jpg, 1600},
    };
    for (const SCase& c : cases) {
        const std::optional<STakenPicture> taken = TakeInPicture(c.bytes, c.rules);
        ASSERT_TRUE(taken) << c.name;
        EXPECT_EQ(taken->type, c.type) << c.name;
        if (c.width == 0) {
            EXPECT_EQ(taken->bytes, c.bytes) << c.name;
            continue;
        }
        const Magick::Image image = Decoded(*taken);
        EXPECT_EQ(image.columns(), c.width) << c.name;
        EXPECT_EQ(image.rows(), c.width / 2) << c.name;
        EXPECT_TRUE(IsRed(image, 5, 5)) << c.name;
    }
    EXPECT_EQ(SIntakeRules::kSides[1], 1024);
    EXPECT_EQ(SIntakeRules::kSides[3], 2400);
}

TEST(PictureIntakeTest, WebpComesInAsJpegWhenLossyAndPngWhenLossless) {
    Magick::Image lossy = Upright();
    lossy.quality(80);
    const QByteArray lossyWebp = Encode(lossy, "WEBP");
    Magick::Image lossless = Upright();
    lossless.defineValue("webp", "lossless", "true");
    const QByteArray losslessWebp = Encode(lossless, "WEBP");
    ASSERT_TRUE(IsWebpPicture(lossyWebp));
    ASSERT_TRUE(losslessWebp.contains("VP8L"));

    const std::optional<STakenPicture> asJpeg = TakeInPicture(lossyWebp, {});
    ASSERT_TRUE(asJpeg);
    EXPECT_TRUE(asJpeg->fromWebp);
    EXPECT_EQ(asJpeg->type, ImageType::Jpg);
    EXPECT_EQ(ImageTypeOfBytes(asJpeg->bytes), ImageType::Jpg);
    // Colour at half size, as the lossy WebP held it: no bytes for detail it never had.
    EXPECT_EQ(LumaSampling(asJpeg->bytes), 0x22);
    EXPECT_TRUE(IsRed(Decoded(*asJpeg), 2, 2));
    const std::optional<STakenPicture> asPng = TakeInPicture(losslessWebp, {});
    ASSERT_TRUE(asPng);
    EXPECT_EQ(asPng->type, ImageType::Png);
    EXPECT_EQ(ImageTypeOfBytes(asPng->bytes), ImageType::Png);

    // Chosen as a file in the sheet.
    QTemporaryDir dir;
    const QString path = dir.filePath("Obverse.webp");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(lossyWebp);
    file.close();
    CItemImage picture;
    QString error;
    ASSERT_TRUE(picture.LoadFromFile(path, &error)) << error.toStdString();
    EXPECT_EQ(picture.GetType(), ImageType::Jpg);
    EXPECT_EQ(picture.GetTitle(), "Obverse");
    EXPECT_TRUE(picture.Validate());

    QString reason;
    EXPECT_FALSE(TakeInPicture("RIFF\x10\0\0\0WEBPVP8 junk", {}, &reason));
    EXPECT_FALSE(TakeInPicture("no picture at all", {}, &reason));
    EXPECT_FALSE(reason.isEmpty());
}

} // namespace
