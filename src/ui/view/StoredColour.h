#pragma once

#include <QColor>

// Stored colours hold red in the lowest byte, then green, then blue.
inline QColor StoredColour(int value) {
    return QColor(value & 0xff, (value >> 8) & 0xff, (value >> 16) & 0xff);
}

inline int StoredColourValue(const QColor& colour) {
    return colour.red() | (colour.green() << 8) | (colour.blue() << 16);
}
