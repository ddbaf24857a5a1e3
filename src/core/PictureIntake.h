#pragma once

#include "core/ItemImage.h"

#include <QByteArray>
#include <QString>

#include <optional>

// What a TIFF or BMP scan becomes when it comes in.
enum class ScanFormat : int { Keep = 0, Png = 1, Jpeg = 2 };

// How pictures are taken in when added in a sheet or imported from another program.
struct SIntakeRules {
    // 0 keeps the size; else the longer side is at most this many pixels.
    int largestSide = 0;
    ScanFormat scans = ScanFormat::Keep;

    // The settings "Largest side of added pictures" and "Store TIFF and BMP scans as".
    static SIntakeRules FromSettings();
    // The sides offered, "keep" (0) first, in the order of the stored choice.
    static const int kSides[4];
};

// A picture as the picture layer keeps it.
struct STakenPicture {
    ImageType type = ImageType::None;
    QByteArray bytes;
    // A WebP picture, stored as JPEG when it was lossy and as PNG when it was lossless.
    bool fromWebp = false;
};

// Takes the bytes of an image file in: turned upright by its EXIF orientation (1 to 8),
// its longer side brought down to the rules' largest, a WebP picture as JPEG (quality
// 90) or PNG, a TIFF or BMP scan in the format the rules ask. Bytes that need none of
// this are kept as they are. Nothing when they are no picture that decodes. Decoding
// runs under the resource limits of the picture layer; InitImagingKit is called.
// Known is the type the bytes were checked to be, for formats without a magic number
// (TGA, WBMP).
std::optional<STakenPicture> TakeInPicture(const QByteArray& bytes, const SIntakeRules& rules,
                                           QString* error = nullptr,
                                           ImageType known = ImageType::None);
