#pragma once

#include "core/ItemImage.h"

#include <QBuffer>
#include <QColor>
#include <QImage>
#include <QPainter>

// A picture made in the test: its top half in one colour, its bottom half in
// another, encoded as PNG or JPEG.
inline CItemImage TwoTonedPicture(const QString& title, QSize size, QColor top, QColor bottom,
                                  ImageType type = ImageType::Png) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(top);
    QPainter(&image).fillRect(0, size.height() / 2, size.width(), size.height() - size.height() / 2,
                              bottom);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, type == ImageType::Jpg ? "JPEG" : "PNG", type == ImageType::Jpg ? 95 : -1);
    return {title, type, bytes};
}

inline CItemImage PlainPicture(const QString& title, QSize size, QColor colour,
                               ImageType type = ImageType::Png) {
    return TwoTonedPicture(title, size, colour, colour, type);
}

// Colours equal within what JPEG leaves of them.
inline bool Near(QColor a, QColor b, int tolerance = 16) {
    return std::abs(a.red() - b.red()) <= tolerance &&
           std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}
