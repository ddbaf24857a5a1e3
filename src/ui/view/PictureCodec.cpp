#include "ui/view/PictureCodec.h"

#include "core/ItemImage.h"

#include <Magick++.h>
#include <QCoreApplication>

#include <exception>

QImage DecodePicture(const CItemImage& picture, QString* error) {
    InitImagingKit();
    Magick::Image decoded;
    if (!picture.Decode(decoded, error))
        return {};
    try {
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
        return pixels;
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
