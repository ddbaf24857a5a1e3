#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

class CItemImage;

// The pixels of a picture, decoded by the imaging kit under its resource limits;
// a null image when the bytes cannot be decoded, with the reason in error.
QImage DecodePicture(const CItemImage& picture, QString* error = nullptr);

// The picture turned by quarter turns clockwise, encoded again in its own format;
// empty when it cannot be decoded or encoded.
QByteArray EncodeTurnedPicture(const CItemImage& picture, int quarterTurns);
