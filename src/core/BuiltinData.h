#pragma once

#include "core/Types.h"

#include <span>

// The read-only reference tables new documents are seeded from. Texts are UTF-8.

struct SBuiltinQuality {
    const char* name;
    int points;
    const char* description;
};

struct SBuiltinCountry {
    const char* name;
    int exists;
    int firstYear; // -20000: unknown
    int lastYear;  // -20000: unknown
    const char* bankUrl;
    const char* bankName;
};

struct SBuiltinCurrency {
    const char* name;
    const char* nameOrigin;
};

// The grading scale of a kind, highest mark first, ending with "N/A".
std::span<const SBuiltinQuality> BuiltinQualityScale(CollectibleKind kind);
// 265 countries in their fixed order.
std::span<const SBuiltinCountry> BuiltinCountries();
// 86 currency names in alphabetical order ("Forint" twice).
std::span<const SBuiltinCurrency> BuiltinCurrencies();
