/*
 * Numbers the list columns with consecutive command values and turns each into a zero-based slot,
 * so that a table can hold one element per kind. The first and last constants bound the range, and
 * both the count and ColumnSlot are computed from them.
 */
#pragma once

#include <cstddef>

// The kinds of list column; the values are the column menu's command numbers.
enum class ColumnId : int {
    Number = 32835,
    Index = 32836,
    Title = 32837,
    Nominal = 32838,
    Country = 32839,
    Currency = 32840,
    Quality = 32841,
    Price = 32842,
    Duplicates = 32843,
    Comments = 32844,
    Income = 32845,
    Donator = 32846,
    Storage = 32847,
    Author = 32848,
    Items = 32849,
    Percent = 32850,
    Year = 32851,
    Usage = 32852,
    QualityMark = 32853,
    Statistics = 32854,
    StatisticsValue = 32855,
    Century = 32856,
    Existence = 32857,
    Illustrator = 32858,
    Language = 32859,
    Printer = 32860,
    Publisher = 32861,
    Total = 32862,
    Type = 32863,
    Url = 32864,
    Images = 32865,
    Custom1 = 32866,
    Custom2 = 32867,
    Custom3 = 32868,
    Custom4 = 32869,
    Custom5 = 32870,
    Region = 32871,
    Mint = 32872,
    Material = 32873,
    RealPrice = 32874,
    Email = 32875,
    WorkPhone = 32876,
    HomePhone = 32877,
    Fax = 32878,
    Pager = 32879,
    MobilePhone = 32880,
    ExternalIndex = 32881,
    CoinType = 32882,
    Postmark = 32883,
    Topic = 32884,
};

inline constexpr ColumnId kFirstColumnId = ColumnId::Number;
inline constexpr ColumnId kLastColumnId = ColumnId::Topic;
// Both ends count, hence the 1: 32884 - 32835 + 1 = 50 slots. A kind added after Topic is left out
// until kLastColumnId moves to it.
inline constexpr std::size_t kColumnIdCount =
    static_cast<std::size_t>(kLastColumnId) - static_cast<std::size_t>(kFirstColumnId) + 1;

// Position of a column kind among all kinds, for tables indexed by kind.
constexpr std::size_t ColumnSlot(ColumnId id) {
    // Title gives 32837 - 32835 = 2. The id is not checked; a value below Number would wrap round
    // to a huge index.
    return static_cast<std::size_t>(id) - static_cast<std::size_t>(kFirstColumnId);
}
