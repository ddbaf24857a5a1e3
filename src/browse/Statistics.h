#pragma once

#include "core/Types.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

class CCollection;
class CEntryBase;

// One line of the Statistics view.
struct SStatLine {
    QString label;
    QString value;
    QString comment;
    int icon = 0; // tree icon strip
    // The view that activating the line shows, for link lines.
    std::optional<ViewKind> link;
};

// One row of a grouping view.
struct SGroupRow {
    QString label;
    int count = 0;
    QString percent; // the share of all items, formatted
    // The number the row carries: the entry key for entry groups, else the count.
    std::uint32_t rowData = 0;
    // The entry of the By country, By quality and By currency name rows.
    const CEntryBase* entry = nullptr;
    // By income year: the running sum of the counts.
    QString total;
    // By year and by income year: the year the label shows, by which the rows sort;
    // none for the row of year 0 ("N/A").
    std::optional<int> year;
};

struct SHistogramBar {
    QString label;
    int value = 0;
};

// What the histogram shows for a view.
struct SHistogramData {
    std::vector<SHistogramBar> bars;
    // First, first quarter, middle, third quarter, last.
    std::array<QString, 5> axisLabels;
    bool yearAxis = false;
    bool income = false;
};

// The lines of the Statistics view.
std::vector<SStatLine> StatisticsLines(const CCollection& collection);
// The rows of a grouping view; empty for a view that is not a grouping.
std::vector<SGroupRow> GroupRows(const CCollection& collection, ViewKind view);
// Histogram bars of By year, By century and By income year; flags for the others.
SHistogramData HistogramData(const CCollection& collection, ViewKind view);
