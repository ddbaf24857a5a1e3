#pragma once

#include "browse/ListModel.h"

#include <QHash>
#include <QIcon>

class CFlagsDb;

// The pictures of the three icon strips the list and the tree draw from: the
// tree's view pictures, the country flags and the currency symbols. Each is made
// once, on first use.
class CRowIcons {
public:
    explicit CRowIcons(CFlagsDb& flags) : m_flags(flags) {}

    // A null icon for kNoRowIcon or a number the strip has no picture for.
    QIcon Icon(IconStrip strip, int number);

private:
    QIcon Make(IconStrip strip, int number);

    CFlagsDb& m_flags;
    QHash<int, QIcon> m_cache; // strip * 1000 + number
};
