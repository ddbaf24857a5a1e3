#pragma once

#include "cli/CountryProfiles.h"
#include "core/Types.h"

#include <vector>

// Where and when a generated item can come from: a country of the profiles and, for
// kinds with currencies, one of its currency periods, with the years that fit both the
// country's existence in the built-in table and the currency's period.
struct SItemOrigin {
    const SCountryProfile* country = nullptr;
    // nullptr for kinds without currencies.
    const SCurrencyPeriod* currency = nullptr;
    int firstYear = 0;
    int lastYear = 0;
    // Who issued the banknotes: the period's issuer or the country's national bank.
    QString issuer;
};

// Every origin of a kind whose years reach from firstYear on; currency periods that
// issued nothing of the kind are left out.
std::vector<SItemOrigin> ItemOriginsOf(CollectibleKind kind, int firstYear);

// The nominals a currency period issued of a kind; empty for books and posters.
const std::vector<float>& NominalsOf(CollectibleKind kind, const SCurrencyPeriod& period);
