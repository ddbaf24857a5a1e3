#pragma once

#include <QSet>
#include <QString>

#include <cstdint>
#include <map>

class CItemList;

// The year walk ends at this mark: no year from it upwards is ever listed.
constexpr int kEndOfYears = 9999;

// What the Statistics view counts, gathered in one pass over the items.
struct SItemFigures {
    int items = 0;
    int bought = 0;
    int withRealPrice = 0; // known and not 0
    double priceSum = 0;   // bought or not
    double realPriceSum = 0;
    float maxPrice = 0; // among known prices
    float maxRealPrice = 0;
    int withoutYear = 0;
    std::int64_t yearSum = 0;     // of the known years
    int oldestYear = kEndOfYears; // smallest known year above 0
    int lastYear = -kEndOfYears;
    int inUse = 0; // coins and banknotes
    int notInUse = 0;
    int commemorative = 0; // coins
    int nonCirculatingLegalTender = 0;
    QSet<QString> currencies; // the texts the items carry
    QSet<QString> countries;

    int NotBought() const { return items - bought; }
    // Truncated toward zero; 0 when no year is known.
    int AverageYear() const;
};

SItemFigures ItemFiguresOf(const CItemList& items);

// The share of a count in a base as the percent formatter writes it; "0 %" for base 0.
QString SharePercent(int count, int base);

// Item count of every known year below the end mark, ascending.
std::map<int, int> KnownYearCounts(const CItemList& items);

// A year as the By year view labels it.
QString YearLabel(int year);
