/*
 * Works out which countries and currency periods can supply a generated item, and in which years.
 * Each country profile is matched by name with the built-in table, its years of existence are cut
 * to the requested range, and those are intersected with its currency years. Empty intersections
 * are dropped, so a returned origin has at least one usable year.
 */
#include "cli/ItemOrigins.h"

#include "core/Country.h"

#include <algorithm>
#include <optional>

namespace {

// An inclusive range, so equal ends mean one year. Disjoint ranges intersect to an inverted one:
// 1900-1950 within 1960-1990 gives 1960-1950, which IsEmpty() reports.
struct SYears {
    int first;
    int last;

    bool IsEmpty() const { return first > last; }
    SYears Within(const SYears& other) const {
        return {std::max(first, other.first), std::min(last, other.last)};
    }
};

std::optional<SBuiltinCountry> BuiltinCountry(const QString& name) {
    for (const SBuiltinCountry& row : BuiltinCountries())
        if (name == QString::fromUtf8(row.name))
            return row;
    return std::nullopt;
}

// The years of existence the built-in table gives, open where it gives none.
SYears ExistenceOf(const SBuiltinCountry& row, int firstYear) {
    SYears years{firstYear, kLatestGeneratedYear};
    if (row.firstYear != CCountry::kYearNotGiven)
        years.first = std::max(years.first, row.firstYear);
    if (row.lastYear != CCountry::kYearNotGiven)
        years.last = std::min(years.last, row.lastYear);
    return years;
}

// From the first currency's first year to the last one's last year.
SYears SpanOfCurrencies(const SCountryProfile& profile) {
    // Starts inverted so that the first period sets both ends; without periods it stays empty.
    // Gaps between periods count as covered.
    SYears span{kLatestGeneratedYear, 0};
    for (const SCurrencyPeriod& period : profile.currencies) {
        span.first = std::min(span.first, period.firstYear);
        span.last = std::max(span.last, period.lastYear);
    }
    return span;
}

} // namespace

std::vector<SItemOrigin> ItemOriginsOf(CollectibleKind kind, int firstYear) {
    std::vector<SItemOrigin> origins;
    for (const SCountryProfile& profile : CountryProfiles()) {
        const std::optional<SBuiltinCountry> row = BuiltinCountry(profile.country);
        if (!row)
            continue;
        const SYears existence = ExistenceOf(*row, firstYear);
        const QString bank = QString::fromUtf8(row->bankName);
        // Kinds without currencies get one origin per country instead of one per period.
        if (!KindHasCurrencies(kind)) {
            const SYears years = existence.Within(SpanOfCurrencies(profile));
            if (!years.IsEmpty())
                origins.push_back({&profile, nullptr, years.first, years.last, {}});
            continue;
        }
        for (const SCurrencyPeriod& period : profile.currencies) {
            const SYears years = existence.Within({period.firstYear, period.lastYear});
            // The nominals are tested too, so whoever picks from them later has at least one
            // value.
            if (years.IsEmpty() || NominalsOf(kind, period).empty())
                continue;
            const QString issuer = period.issuer.isEmpty() ? bank : period.issuer;
            // The origin points into the profile tables instead of copying them, so those must
            // outlive the result.
            origins.push_back({&profile, &period, years.first, years.last, issuer});
        }
    }
    return origins;
}

const std::vector<float>& NominalsOf(CollectibleKind kind, const SCurrencyPeriod& period) {
    // Static, because the function returns a reference that must stay valid after the call.
    static const std::vector<float> kNone;
    switch (kind) {
    case CollectibleKind::Coin:
        return period.coins;
    case CollectibleKind::Banknote:
        return period.banknotes;
    case CollectibleKind::Stamp:
        return period.stamps;
    case CollectibleKind::Poster:
    case CollectibleKind::Book:
        break;
    }
    return kNone;
}
