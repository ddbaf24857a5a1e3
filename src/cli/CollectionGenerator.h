#pragma once

#include "core/Types.h"

#include <cstdint>

class CColDoc;

struct SGenerateSpec {
    CollectibleKind kind = CollectibleKind::Coin;
    int items = 0;
    int imagesPerItem = 0;
    // Photographs of this size instead of small pictures when both are above 0; a
    // few dozen are made and the others repeat their bytes.
    int pictureWidth = 0;
    int pictureHeight = 0;
    std::uint32_t seed = 1;
};

// Replaces the document's contents by a made-up but plausible collection: the
// built-in quality scale, countries and currencies of the kind, and items that
// use them. The same spec always gives the same document, byte for byte.
void GenerateCollection(CColDoc& doc, const SGenerateSpec& spec);
