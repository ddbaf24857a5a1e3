#include "core/PictureIntake.h"

#include "core/AppSettings.h"
#include "core/SettingKeys.h"

#include <Magick++.h>

#include <QtEndian>

#include <algorithm>
#include <cstring>
#include <exception>

const int SIntakeRules::kSides[4] = {0, 1024, 1600, 2400};

namespace {

constexpr unsigned kWebpJpegQuality = 90;
// A PNG's zlib level (the tens) and filter (the units, 5 adaptive) as GraphicsMagick
// takes them through the quality: a sixth of the default's time for a file a sixth
// larger.
constexpr unsigned kFastPngQuality = 15;
// A JPEG turned or made smaller is encoded again at least this well.
constexpr unsigned kLeastJpegQuality = 90;

// Lossless (VP8L) or with an alpha channel, which JPEG cannot hold: kept as PNG.
bool WebpWantsPng(const QByteArray& bytes) {
    constexpr qsizetype kFirstChunk = 12;
    qsizetype at = kFirstChunk;
    while (at + 8 <= bytes.size()) {
        const QByteArray fourcc = bytes.mid(at, 4);
        if (fourcc == "VP8L" || fourcc == "ALPH")
            return true;
        if (fourcc == "VP8 ")
            return false;
        const auto size = qFromLittleEndian<quint32>(bytes.constData() + at + 4);
        if (size > static_cast<quint64>(bytes.size()))
            break;
        at += 8 + size + (size & 1); // chunks are padded to even sizes
    }
    return false;
}

// The type a picture is stored as after it was decoded and changed.
ImageType StoredTypeOf(ImageType source, bool webpAsPng, bool fromWebp, ScanFormat scans) {
    if (fromWebp)
        return webpAsPng ? ImageType::Png : ImageType::Jpg;
    if ((source == ImageType::Tif || source == ImageType::Bmp) && scans != ScanFormat::Keep)
        return scans == ScanFormat::Png ? ImageType::Png : ImageType::Jpg;
    switch (source) {
    case ImageType::Jpg:
    case ImageType::Gif:
    case ImageType::Bmp:
    case ImageType::Tif:
        return source;
    default:
        // TGA, PCX, WBMP and WMF are not written again: PNG keeps every pixel.
        return ImageType::Png;
    }
}

bool IsTurned(Magick::OrientationType orientation) {
    return orientation != Magick::UndefinedOrientation && orientation != Magick::TopLeftOrientation;
}

// The orientation tag (0x0112) of a JPEG's EXIF block, 1 (upright) when there is none.
// The header reader of the picture layer does not look at it.
int ExifOrientation(const QByteArray& jpeg) {
    const auto* bytes = reinterpret_cast<const uchar*>(jpeg.constData());
    const qsizetype size = jpeg.size();
    qsizetype at = 2; // after SOI
    while (at + 4 <= size && bytes[at] == 0xFF) {
        const uchar marker = bytes[at + 1];
        const qsizetype length = qFromBigEndian<quint16>(bytes + at + 2);
        if (marker == 0xDA || length < 2 || at + 2 + length > size)
            break; // the picture data begins: no EXIF block came before
        const uchar* segment = bytes + at + 4;
        const qsizetype left = length - 2;
        constexpr qsizetype kExifHeader = 6;
        if (marker == 0xE1 && left > kExifHeader + 8 &&
            std::memcmp(segment, "Exif\0\0", kExifHeader) == 0) {
            const uchar* tiff = segment + kExifHeader;
            const quint64 tiffSize = static_cast<quint64>(left - kExifHeader);
            const bool little = tiff[0] == 'I';
            const auto word = [&](quint64 offset) -> quint32 {
                return little ? qFromLittleEndian<quint16>(tiff + offset)
                              : qFromBigEndian<quint16>(tiff + offset);
            };
            const quint64 directory =
                little ? qFromLittleEndian<quint32>(tiff + 4) : qFromBigEndian<quint32>(tiff + 4);
            if (directory + 2 > tiffSize)
                return 1;
            const quint32 entries = word(directory);
            for (quint32 i = 0; i < entries; ++i) {
                const quint64 entry = directory + 2 + 12ULL * i;
                if (entry + 12 > tiffSize)
                    break;
                if (word(entry) == 0x0112)
                    return static_cast<int>(word(entry + 8));
            }
            return 1;
        }
        at += 2 + length;
    }
    return 1;
}

void SetError(QString* error, const QString& text) {
    if (error)
        *error = text;
}

} // namespace

SIntakeRules SIntakeRules::FromSettings() {
    SIntakeRules rules;
    const int side = CAppSettings::Read(Settings::AddedPictureSide);
    if (side > 0 && side < static_cast<int>(std::size(kSides)))
        rules.largestSide = kSides[side];
    const int scans = CAppSettings::Read(Settings::AddedScanFormat);
    if (scans == static_cast<int>(ScanFormat::Png) || scans == static_cast<int>(ScanFormat::Jpeg))
        rules.scans = static_cast<ScanFormat>(scans);
    return rules;
}

std::optional<STakenPicture> TakeInPicture(const QByteArray& bytes, const SIntakeRules& rules,
                                           QString* error, ImageType known) {
    InitImagingKit();
    const ImageType detected = ImageTypeOfBytes(bytes);
    const ImageType source = detected != ImageType::None ? detected : known;
    const bool fromWebp = source == ImageType::None && IsWebpPicture(bytes);
    if (source == ImageType::None && !fromWebp) {
        SetError(error, QStringLiteral("The data is no picture Vellumark can keep."));
        return std::nullopt;
    }
    try {
        Magick::Image image;
        const Magick::Blob blob(bytes.constData(), static_cast<size_t>(bytes.size()));
        if (!fromWebp) {
            const int orientation = source == ImageType::Jpg ? ExifOrientation(bytes) : 1;
            const bool scan = (source == ImageType::Tif || source == ImageType::Bmp) &&
                              rules.scans != ScanFormat::Keep;
            bool tooLarge = false;
            if (rules.largestSide > 0) {
                // The header tells the size without decoding the pixels.
                Magick::Image header;
                header.quiet(true);
                header.subRange(1);
                header.magick(MagickNameOf(source));
                header.ping(blob);
                tooLarge = std::max(header.columns(), header.rows()) >
                           static_cast<unsigned>(rules.largestSide);
            }
            if (!tooLarge && !scan && (orientation < 2 || orientation > 8))
                return STakenPicture{source, bytes, false};
            // Only a picture that decodes as its magic number says reaches the coders.
            if (!CItemImage(QString(), source, bytes).Decode(image, error))
                return std::nullopt;
        } else {
            image.quiet(true);
            image.subRange(1);
            image.magick("WEBP");
            image.read(blob);
        }
        if (!image.isValid() || image.columns() == 0 || image.rows() == 0) {
            SetError(error, QStringLiteral("The picture does not decode."));
            return std::nullopt;
        }
        const unsigned sourceQuality = image.quality();
        if (IsTurned(image.orientation())) {
            image.autoOrient();
            image.orientation(Magick::TopLeftOrientation);
            // The camera's orientation tag would turn the upright pixels once more.
            image.profile("EXIF", Magick::Blob());
        }
        if (rules.largestSide > 0 &&
            std::max(image.columns(), image.rows()) > static_cast<unsigned>(rules.largestSide))
            image.resize(Magick::Geometry(static_cast<unsigned>(rules.largestSide),
                                          static_cast<unsigned>(rules.largestSide)));
        const ImageType stored =
            StoredTypeOf(source, fromWebp && WebpWantsPng(bytes), fromWebp, rules.scans);
        image.magick(MagickNameOf(stored));
        if (stored == ImageType::Jpg && fromWebp) {
            image.quality(kWebpJpegQuality);
            // A lossy WebP holds its colour at half size (4:2:0) as cameras do; at quality
            // 90 the encoder would otherwise keep it at full size, a third more bytes
            // for detail the WebP never had.
            MagickLib::CloneString(&image.imageInfo()->sampling_factor, "2x2,1x1,1x1");
        } else if (stored == ImageType::Jpg)
            image.quality(std::max(sourceQuality, kLeastJpegQuality));
        else if (stored == ImageType::Png)
            image.quality(kFastPngQuality);
        Magick::Blob encoded;
        image.write(&encoded);
        return STakenPicture{stored,
                             QByteArray(static_cast<const char*>(encoded.data()),
                                        static_cast<qsizetype>(encoded.length())),
                             fromWebp};
    } catch (const std::exception& e) {
        SetError(error, QStringLiteral("The picture cannot be decoded: %1")
                            .arg(QString::fromLocal8Bit(e.what())));
    }
    return std::nullopt;
}
