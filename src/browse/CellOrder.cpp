#include "browse/CellOrder.h"

#include <QCollatorSortKey>
#include <QLocale>

#include <algorithm>
#include <numeric>

QCollator TextCollator() {
    const QLocale locale;
    return QCollator(locale.language() == QLocale::C ? QLocale(QLocale::English) : locale);
}

void CCellOrder::Add(const QString& cell) {
    auto found = m_distinctOf.constFind(cell);
    if (found == m_distinctOf.cend()) {
        found = m_distinctOf.insert(cell, static_cast<std::uint32_t>(m_distinct.size()));
        m_distinct.push_back(cell);
    }
    m_cells.push_back(*found);
}

std::vector<std::uint32_t> CCellOrder::Ranks() const {
    std::vector<std::uint32_t> sorted(m_distinct.size());
    std::iota(sorted.begin(), sorted.end(), 0u);
    std::vector<std::uint32_t> ranks(m_distinct.size());
    if (m_numeric) {
        // Numbers as texts: shorter first, then unit by unit.
        const auto less = [this](std::uint32_t a, std::uint32_t b) {
            const QString& x = m_distinct[a];
            const QString& y = m_distinct[b];
            return x.size() != y.size() ? x.size() < y.size() : x < y;
        };
        std::sort(sorted.begin(), sorted.end(), less);
        for (size_t i = 0; i < sorted.size(); ++i)
            ranks[sorted[i]] = static_cast<std::uint32_t>(i);
        return ranks;
    }
    // A key per distinct text makes each comparison a comparison of bytes.
    const QCollator collator = TextCollator();
    std::vector<QCollatorSortKey> keys;
    keys.reserve(m_distinct.size());
    for (const QString& text : m_distinct)
        keys.push_back(collator.sortKey(text));
    std::sort(sorted.begin(), sorted.end(),
              [&keys](std::uint32_t a, std::uint32_t b) { return keys[a].compare(keys[b]) < 0; });
    std::uint32_t rank = 0;
    for (size_t i = 0; i < sorted.size(); ++i) {
        if (i > 0 && keys[sorted[i - 1]].compare(keys[sorted[i]]) != 0)
            ++rank;
        ranks[sorted[i]] = rank;
    }
    return ranks;
}

std::vector<int> CCellOrder::Sorted(std::span<const int> cells, bool ascending) const {
    std::vector<std::uint32_t> ranks = Ranks();
    if (!ascending) {
        const std::uint32_t last =
            ranks.empty() ? 0 : *std::max_element(ranks.begin(), ranks.end());
        for (std::uint32_t& rank : ranks)
            rank = last - rank;
    }
    // Counting the cells of each rank places them stably in one pass.
    std::vector<std::uint32_t> cellRanks(m_cells.size());
    for (size_t cell = 0; cell < m_cells.size(); ++cell)
        cellRanks[cell] = ranks[m_cells[cell]];
    std::vector<std::uint32_t> start(ranks.size() + 1, 0);
    for (const int cell : cells)
        ++start[cellRanks[static_cast<size_t>(cell)] + 1];
    std::partial_sum(start.begin(), start.end(), start.begin());
    std::vector<int> sorted(cells.size());
    for (const int cell : cells)
        sorted[start[cellRanks[static_cast<size_t>(cell)]]++] = cell;
    return sorted;
}
