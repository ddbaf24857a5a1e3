#include "ui/view/PictureCodec.h"

#include "core/ItemImage.h"

#include <Magick++.h>
#include <QCoreApplication>

#include <exception>

namespace {

// The size a JPEG is drawn at in the area, from its header alone; invalid when it is
// no JPEG or fits as it is. Only the JPEG coder reads a size as a wish to scale.
QSize FittedJpegSize(const CItemImage& picture, QSize area) {
    if (area.isEmpty() || picture.GetType() != ImageType::Jpg)
        return {};
    const QByteArray bytes = picture.GetBytes();
    if (ImageTypeOfBytes(bytes) != ImageType::Jpg)
        return {}; // the full decode says what is wrong
    try {
        Magick::Image header;
        header.quiet(true);
        header.magick("JPEG");
        header.ping(Magick::Blob(bytes.constData(), static_cast<size_t>(bytes.size())));
        const QSize full(static_cast<int>(header.columns()), static_cast<int>(header.rows()));
        if (full.isEmpty() || (full.width() <= area.width() && full.height() <= area.height()))
            return {};
        return full.scaled(area, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
    } catch (const std::exception&) {
        return {};
    }
}

} // namespace

SDecodedPicture DecodePicture(const CItemImage& picture, QString* error, QSize area) {
    InitImagingKit();
    Magick::Image decoded;
    const QSize fitted = FittedJpegSize(picture, area);
    if (fitted.isValid())
        decoded.size(Magick::Geometry(static_cast<unsigned>(fitted.width()),
                                      static_cast<unsigned>(fitted.height())));
    if (!picture.Decode(decoded, error))
        return {};
    try {
        const QSize fullSize(static_cast<int>(decoded.baseColumns()),
                             static_cast<int>(decoded.baseRows()));
        // CMYK scans and the like are shown in the screen's colours.
        decoded.colorSpace(Magick::RGBColorspace);
        QImage pixels(static_cast<int>(decoded.columns()), static_cast<int>(decoded.rows()),
                      QImage::Format_RGBA8888);
        if (pixels.isNull()) {
            if (error)
                *error = QCoreApplication::translate("PictureCodec",
                                                     "Not enough memory to show the picture.");
            return {};
        }
        // 32-bit rows need no padding, so the pixels are one contiguous block.
        decoded.write(0, 0, decoded.columns(), decoded.rows(), "RGBA", Magick::CharPixel,
                      pixels.bits());
        return {pixels, fullSize.isEmpty() ? pixels.size() : fullSize};
    } catch (const std::exception& e) {
        if (error)
            *error = QString::fromLocal8Bit(e.what());
    }
    return {};
}

QByteArray EncodeTurnedPicture(const CItemImage& picture, int quarterTurns) {
    InitImagingKit();
    Magick::Image decoded;
    if (!picture.Decode(decoded))
        return {};
    try {
        decoded.rotate(90.0 * quarterTurns);
        // The decoder left its format set, so the picture is written as it was read.
        Magick::Blob blob;
        decoded.write(&blob);
        return {static_cast<const char*>(blob.data()), static_cast<qsizetype>(blob.length())};
    } catch (const std::exception&) {
        return {};
    }
}
