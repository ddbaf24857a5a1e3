/*
 * Writes or reads a poster as the collectible part, a version byte and, for version 2 only, the
 * printed-item block.
 */
#include "core/Poster.h"

#include "core/DocArchive.h"

bool CPoster::Serialize(CDocArchive& ar) {
    if (!CCollectible::Serialize(ar))
        return false;
    // When loading, the 0 is merely a start value that Io overwrites.
    std::uint8_t version = !ar.IsStoring() ? 0 : HasPrintedFields() ? 2 : 1;
    ar.Io(version);
    switch (version) {
    case 1:
        return true;
    case 2:
        return SerializePrinted(ar);
    default:
        return false;
    }
}
