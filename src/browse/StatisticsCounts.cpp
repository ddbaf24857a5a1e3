#include "browse/StatisticsCounts.h"

#include "core/Coin.h"
#include "core/DisplayFormats.h"
#include "core/ItemList.h"

#include <algorithm>
#include <cmath>

namespace {

// The amount the collector typed: the decimal with the fewest decimals (at most six)
// that reads back as the stored float, so that 17421.86f adds 17421.86 and not the
// 17421.859375 of its binary value.
double TypedAmount(float price) {
    const double binary = price;
    double scale = 1;
    for (int decimals = 0; decimals <= 6; ++decimals, scale *= 10) {
        const double typed = std::round(binary * scale) / scale;
        if (static_cast<float>(typed) == price)
            return typed;
    }
    return binary;
}

void AddPrices(SItemFigures& figures, const CItemPrice& price) {
    figures.priceSum += TypedAmount(price.GetPrice());
    figures.realPriceSum += TypedAmount(price.GetRealPrice());
    if (price.IsPriceKnown()) {
        ++figures.bought;
        figures.maxPrice = std::max(figures.maxPrice, price.GetPrice());
    }
    if (price.IsRealPriceKnown()) {
        figures.maxRealPrice = std::max(figures.maxRealPrice, price.GetRealPrice());
        figures.withRealPrice += price.GetRealPrice() != 0 ? 1 : 0;
    }
}

void AddYear(SItemFigures& figures, const CItemYear& year) {
    if (!year.IsKnown()) {
        ++figures.withoutYear;
        return;
    }
    figures.yearSum += year.GetYear();
    figures.lastYear = std::max(figures.lastYear, year.GetYear());
    // Year 0 and negative years still enter the sum and the latest year; if no year is above 0,
    // the oldest stays at kEndOfYears.
    if (year.GetYear() > 0)
        figures.oldestYear = std::min(figures.oldestYear, year.GetYear());
}

// The kind tells the class, which spares a dynamic cast per item.
void AddMoney(SItemFigures& figures, const CCollectible& item) {
    const CollectibleKind kind = item.Kind();
    if (kind != CollectibleKind::Coin && kind != CollectibleKind::Banknote)
        return;
    const bool inUse = static_cast<const CMoneyItem&>(item).IsInUse();
    ++(inUse ? figures.inUse : figures.notInUse);
    if (kind != CollectibleKind::Coin)
        return;
    const CoinType type = static_cast<const CCoin&>(item).GetCoinType();
    figures.commemorative += type == CoinType::Commemorative ? 1 : 0;
    figures.nonCirculatingLegalTender += type == CoinType::NonCirculatingLegalTender ? 1 : 0;
}

} // namespace

int SItemFigures::AverageYear() const {
    // Years 1985 and 1986 plus one item without a year give 3971 / 2, so 1985.
    const int known = items - withoutYear;
    return known == 0 ? 0 : static_cast<int>(yearSum / known);
}

SItemFigures ItemFiguresOf(const CItemList& items) {
    SItemFigures figures;
    figures.items = items.Count();
    for (int i = 0; i < items.Count(); ++i) {
        const CCollectible& item = *items.At(i);
        AddPrices(figures, item.Price());
        AddYear(figures, item.Year());
        AddMoney(figures, item);
        figures.currencies.insert(item.GetCurrency());
        figures.countries.insert(item.GetCountry());
    }
    return figures;
}

QString SharePercent(int count, int base) {
    // Converting to double first keeps the fraction: 1 of 3 gives 33.33, not 33.
    const double share = base == 0 ? 0 : double(count) * 100 / base;
    return DisplayFormats::Percent(float(share));
}

std::map<int, int> KnownYearCounts(const CItemList& items) {
    std::map<int, int> counts;
    for (int i = 0; i < items.Count(); ++i) {
        const CItemYear& year = items.At(i)->Year();
        if (year.IsKnown() && year.GetYear() < kEndOfYears)
            ++counts[year.GetYear()];
    }
    return counts;
}

QString YearLabel(int year) {
    return year == 0 ? QStringLiteral("N/A") : DisplayFormats::YearNumber(year);
}
