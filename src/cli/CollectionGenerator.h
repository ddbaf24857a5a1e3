#pragma once

#include "core/Types.h"

#include <cstdint>

class CColDoc;

struct SGenerateSpec {
    CollectibleKind kind = CollectibleKind::Coin;
    int items = 0;
    int imagesPerItem = 0;
    std::uint32_t seed = 1;
};

// Replaces the document's contents by a made-up but plausible collection: the
// built-in quality scale, countries and currencies of the kind, and items that
// use them. The same spec always gives the same document, byte for byte.
void GenerateCollection(CColDoc& doc, const SGenerateSpec& spec);
