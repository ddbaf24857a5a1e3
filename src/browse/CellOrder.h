#pragma once

#include <QCollator>
#include <QHash>
#include <QString>

#include <cstdint>
#include <vector>

// The collator of the user's language, which sorts "Österreich" with the O's; in the
// C locale, English.
QCollator TextCollator();

// The order of a column's cells. Each distinct text is ranked once, text as the
// user's language sorts it, or for a numeric column shorter texts first; the rows
// are then placed by their text's rank, so a list of any size is sorted without
// comparing its cells one by one.
class CCellOrder {
public:
    explicit CCellOrder(bool numeric) : m_numeric(numeric) {}

    // The cells in their current order.
    void Add(const QString& cell);
    // The places of the cells, in the order sorted; cells that sort the same keep
    // the order they were added in.
    std::vector<int> Places(bool ascending) const;

private:
    // Per distinct text its rank: equal for texts that sort the same.
    std::vector<std::uint32_t> Ranks() const;

    bool m_numeric;
    QHash<QString, std::uint32_t> m_distinctOf;
    std::vector<QString> m_distinct;
    // Per cell the number of its text among the distinct ones.
    std::vector<std::uint32_t> m_cells;
};
