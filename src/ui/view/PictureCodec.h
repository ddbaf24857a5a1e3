#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

class CItemImage;

// The pixels of a picture, decoded by the imaging kit under its resource limits;
// pixels are null when the bytes cannot be decoded, with the reason in error.
// Given an area, a JPEG larger than it may be decoded smaller, by a power of two in
// its own transform, yet no smaller than it is drawn reduced to fit the area;
// fullSize is what the picture holds in any case.
struct SDecodedPicture {
    QImage pixels;
    QSize fullSize;
};
SDecodedPicture DecodePicture(const CItemImage& picture, QString* error = nullptr, QSize area = {});

// The picture turned by quarter turns clockwise, encoded again in its own format;
// empty when it cannot be decoded or encoded.
QByteArray EncodeTurnedPicture(const CItemImage& picture, int quarterTurns);
