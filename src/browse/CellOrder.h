#pragma once

#include <QCollator>
#include <QHash>
#include <QString>

#include <cstdint>
#include <span>
#include <vector>

// The collator of the user's language, which sorts "Österreich" with the O's; in the
// C locale, English.
QCollator TextCollator();

// The order of a column's cells. Each distinct text is ranked once, text as the
// user's language sorts it, or for a numeric column shorter texts first; the rows
// are then placed by their text's rank, so a list of any size is sorted without
// comparing its cells one by one. The cells are taken in the order their records
// lie in memory, whatever order the rows are shown in.
class CCellOrder {
public:
    explicit CCellOrder(bool numeric) : m_numeric(numeric) {}

    // The cells, numbered from 0 as they are added.
    void Add(const QString& cell);
    // The numbers of the cells as given, in the order sorted; cells that sort the
    // same keep the order they are given in.
    std::vector<int> Sorted(std::span<const int> cells, bool ascending) const;

private:
    // Per distinct text its rank: equal for texts that sort the same.
    std::vector<std::uint32_t> Ranks() const;

    bool m_numeric;
    QHash<QString, std::uint32_t> m_distinctOf;
    std::vector<QString> m_distinct;
    // Per cell the number of its text among the distinct ones.
    std::vector<std::uint32_t> m_cells;
};
