#include "cli/SyntheticPicture.h"

#include "cli/PictureCanvas.h"
#include "cli/PicturePainters.h"
#include "cli/SeededRandom.h"

#include <QtEndian>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <vector>

namespace {

constexpr unsigned kJpegQuality = 85;
// The canvas works in 16 bits a channel; files need no more than 8.
constexpr unsigned kChannelBits = 8;
constexpr qsizetype kTiffHeaderSize = 8;
constexpr quint32 kTiffEntrySize = 12;
constexpr quint16 kTiffStripOffsets = 273;
constexpr quint16 kTiffStripByteCounts = 279;
// Palette images keep the files small; the pictures have few colours besides shading.
constexpr unsigned kPaletteColours = 256;

// The picture's size range and painter for a kind.
struct SPictureFrame {
    int minWidth;
    int maxWidth;
    int minHeight;
    int maxHeight;
    void (*paint)(CPictureCanvas&, CSeededRandom&, const SPictureSubject&);
};

const SPictureFrame& FrameOf(CollectibleKind kind) {
    static const SPictureFrame kCoin{256, 288, 240, 272, PaintCoin};
    static const SPictureFrame kBanknote{392, 408, 212, 228, PaintBanknote};
    static const SPictureFrame kStamp{304, 336, 224, 256, PaintStamp};
    static const SPictureFrame kBook{232, 248, 344, 376, PaintBookCover};
    static const SPictureFrame kPoster{232, 248, 344, 376, PaintPoster};
    switch (kind) {
    case CollectibleKind::Coin:
        return kCoin;
    case CollectibleKind::Banknote:
        return kBanknote;
    case CollectibleKind::Poster:
        return kPoster;
    case CollectibleKind::Stamp:
        return kStamp;
    case CollectibleKind::Book:
        break;
    }
    return kBook;
}

// Backdrops a collector photographs on, lighter at the top.
struct SBackdrop {
    SRgb top;
    SRgb bottom;
};

constexpr std::array<SBackdrop, 5> kBackdrops{{
    {{222, 222, 218}, {168, 168, 164}},
    {{226, 216, 198}, {176, 162, 140}},
    {{92, 96, 102}, {40, 42, 46}},
    {{150, 164, 176}, {88, 100, 112}},
    {{60, 76, 66}, {28, 38, 32}},
}};

// The generator draws only the everyday formats.
const char* MagickName(ImageType type) {
    switch (type) {
    case ImageType::Png:
    case ImageType::Jpg:
    case ImageType::Gif:
    case ImageType::Bmp:
    case ImageType::Tif:
        return MagickNameOf(type);
    default:
        throw std::invalid_argument("no synthetic pictures of this type");
    }
}

// libtiff starts the directory at an even offset. When the image data before it
// ends at an odd one, GraphicsMagick leaves the byte between uninitialised in a
// memory blob: zeroed, the same picture gives the same bytes on every run. The
// layout is GraphicsMagick's: little-endian, one strip just before the directory.
void ClearTiffDirectoryGap(QByteArray& tiff) {
    if (!tiff.startsWith("II") || tiff.size() < kTiffHeaderSize)
        return;
    const auto* bytes = reinterpret_cast<const uchar*>(tiff.constData());
    const auto directory = qFromLittleEndian<quint32>(bytes + 4);
    if (directory < kTiffHeaderSize || directory + 2 > static_cast<quint32>(tiff.size()))
        return;
    const auto entries = qFromLittleEndian<quint16>(bytes + directory);
    if (directory + 2 + entries * kTiffEntrySize > static_cast<quint32>(tiff.size()))
        return;
    quint32 stripOffset = 0;
    quint32 stripLength = 0;
    for (quint32 i = 0; i < entries; ++i) {
        const uchar* entry = bytes + directory + 2 + i * kTiffEntrySize;
        const auto tag = qFromLittleEndian<quint16>(entry);
        const auto value = qFromLittleEndian<quint32>(entry + 8);
        if (tag == kTiffStripOffsets)
            stripOffset = value;
        else if (tag == kTiffStripByteCounts)
            stripLength = value;
    }
    if (stripOffset + stripLength + 1 == directory)
        tiff[directory - 1] = '\0';
}

QByteArray Encode(Magick::Image& image, ImageType type) {
    image.magick(MagickName(type));
    image.depth(kChannelBits);
    switch (type) {
    case ImageType::Jpg:
        image.quality(kJpegQuality);
        break;
    case ImageType::Gif:
        image.quantizeDither(false);
        break;
    case ImageType::Bmp:
        image.quantizeColors(kPaletteColours);
        image.quantizeDither(false);
        image.quantize();
        image.compressType(Magick::RLECompression);
        break;
    case ImageType::Tif:
        image.compressType(Magick::ZipCompression);
        break;
    default:
        break;
    }
    Magick::Blob blob;
    image.write(&blob);
    QByteArray bytes(static_cast<const char*>(blob.data()), static_cast<qsizetype>(blob.length()));
    if (type == ImageType::Tif)
        ClearTiffDirectoryGap(bytes);
    return bytes;
}

// Grain of a phone's sensor: what makes a photograph's JPEG as large as it is.
constexpr int kGrain = 10;
constexpr unsigned kPhotoQuality = 90;

// A fast generator for the grain of millions of pixels, seeded from the random source.
class CGrain {
public:
    explicit CGrain(std::uint32_t seed) : m_state(seed | 1u) {}
    int Next() {
        m_state ^= m_state << 13;
        m_state ^= m_state >> 17;
        m_state ^= m_state << 5;
        return static_cast<int>(m_state % (2 * kGrain + 1)) - kGrain;
    }

private:
    std::uint32_t m_state;
};

} // namespace

CItemImage PhotoSizedPicture(CSeededRandom& random, const QString& title,
                             const SPictureSubject& subject, int width, int height) {
    const SPictureFrame& frame = FrameOf(subject.kind);
    const SBackdrop& backdrop = random.Pick(kBackdrops);
    CPictureCanvas canvas(random.Between(frame.minWidth, frame.maxWidth),
                          random.Between(frame.minHeight, frame.maxHeight), backdrop.top,
                          backdrop.bottom);
    frame.paint(canvas, random, subject);
    Magick::Image image = canvas.Finish();
    image.filterType(Magick::TriangleFilter);
    Magick::Geometry size(static_cast<unsigned>(width), static_cast<unsigned>(height));
    size.aspect(true); // exactly this size
    image.resize(size);
    image.depth(kChannelBits);
    const auto pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3;
    std::vector<unsigned char> rgb(pixels);
    image.write(0, 0, static_cast<unsigned>(width), static_cast<unsigned>(height), "RGB",
                Magick::CharPixel, rgb.data());
    CGrain grain(random.Next());
    for (unsigned char& channel : rgb)
        channel = static_cast<unsigned char>(std::clamp(channel + grain.Next(), 0, 255));
    Magick::Image photo(static_cast<unsigned>(width), static_cast<unsigned>(height), "RGB",
                        Magick::CharPixel, rgb.data());
    photo.magick("JPEG");
    photo.quality(kPhotoQuality);
    Magick::Blob blob;
    photo.write(&blob);
    return CItemImage(
        title, ImageType::Jpg,
        QByteArray(static_cast<const char*>(blob.data()), static_cast<qsizetype>(blob.length())));
}

CItemImage SyntheticPicture(CSeededRandom& random, ImageType type, const QString& title,
                            const SPictureSubject& subject) {
    const SPictureFrame& frame = FrameOf(subject.kind);
    const int width = random.Between(frame.minWidth, frame.maxWidth);
    const int height = random.Between(frame.minHeight, frame.maxHeight);
    const SBackdrop& backdrop = random.Pick(kBackdrops);
    CPictureCanvas canvas(width, height, backdrop.top, backdrop.bottom);
    frame.paint(canvas, random, subject);
    return CItemImage(title, type, Encode(canvas.Finish(), type));
}
