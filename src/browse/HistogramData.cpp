#include "browse/Statistics.h"
#include "browse/StatisticsCounts.h"

#include "core/Collection.h"
#include "core/DisplayFormats.h"

#include <cstdlib>

namespace {

// First and last always; the middle above a span of 10, the quarters above 20.
void SetYearAxisLabels(SHistogramData& data, int first, int last) {
    using DisplayFormats::YearNumber;
    if (first == last) {
        data.axisLabels[2] = YearNumber(first);
        return;
    }
    const int span = std::abs(first - last);
    const int middle = (first + last) / 2;
    data.axisLabels[0] = YearNumber(first);
    data.axisLabels[4] = YearNumber(last);
    if (span > 10)
        data.axisLabels[2] = YearNumber(middle);
    if (span > 20) {
        data.axisLabels[1] = YearNumber((middle + first) / 2);
        data.axisLabels[3] = YearNumber((middle + last) / 2);
    }
}

// One bar per year from the first to the last, empty years included.
SHistogramData YearHistogram(const CItemList& items) {
    SHistogramData data;
    data.yearAxis = true;
    const std::map<int, int> counts = KnownYearCounts(items);
    // Without known years the result has no bars or labels, but yearAxis stays set.
    if (counts.empty())
        return data;
    const int first = counts.begin()->first;
    const int last = counts.rbegin()->first;
    for (int year = first; year <= last; ++year) {
        const auto found = counts.find(year);
        data.bars.push_back({YearLabel(year), found == counts.end() ? 0 : found->second});
    }
    SetYearAxisLabels(data, first, last);
    return data;
}

SHistogramData RowHistogram(const std::vector<SGroupRow>& rows) {
    SHistogramData data;
    for (const SGroupRow& row : rows)
        data.bars.push_back({row.label, row.count});
    return data;
}

} // namespace

SHistogramData HistogramData(const CCollection& collection, ViewKind view) {
    switch (view) {
    case ViewKind::ByYear:
        return YearHistogram(collection.Items());
    case ViewKind::ByCentury:
        return RowHistogram(GroupRows(collection, view));
    case ViewKind::ByIncomeYear: {
        SHistogramData data = RowHistogram(GroupRows(collection, view));
        data.income = true;
        return data;
    }
    default:
        return {};
    }
}
