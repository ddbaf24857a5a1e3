/*
 * Stores or loads a book in three consecutive parts, stopping at the first that fails.
 */
#include "core/Book.h"

bool CBook::Serialize(CDocArchive& ar) {
    return CCollectible::Serialize(ar) && SerializePrinted(ar) && IoFixedVersion(ar, 1);
}
