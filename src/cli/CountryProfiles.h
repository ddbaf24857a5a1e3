#pragma once

#include "core/BuiltinData.h"

#include <QString>
#include <QStringList>

#include <span>
#include <vector>

// What the collection generator knows of the countries it draws from. Country and
// currency names are those of the built-in tables, or of the few currencies that
// CurrenciesBeyondBuiltin adds, so that generated items link to listed entries.

// The last year a generated item can carry: a currency still in use runs to it.
constexpr int kLatestGeneratedYear = 2024;

// A currency during the years a country issued it, with the nominals usual for each
// kind; an empty list: the kind was not issued in that currency.
struct SCurrencyPeriod {
    QString currency;
    int firstYear = 0;
    int lastYear = 0;
    std::vector<float> coins;
    std::vector<float> banknotes;
    std::vector<float> stamps;
    // Issuer of the banknotes; empty: the country's national bank of the built-in table.
    QString issuer;
    // Places that struck issues of their own in these years; empty: none.
    QStringList regions;
    // A fraction of another currency of the country, such as the cent of the dollar.
    bool subunit = false;
};

struct SMint {
    QString name;
    int firstYear;
    int lastYear;
};

struct SCountryProfile {
    QString country;
    QString language;
    // Registration groups of ISBNs of books published there.
    QStringList isbnGroups;
    std::vector<SMint> mints;
    QStringList cities;
    std::vector<SCurrencyPeriod> currencies;
    // The year its banknotes went over to polymer; 0: they never did.
    int polymerSince = 0;
};

std::span<const SCountryProfile> CountryProfiles();

// Currencies of the profiles that the built-in table lacks, in the same form.
std::span<const SBuiltinCurrency> CurrenciesBeyondBuiltin();
