#include "browse/FilterSnapshot.h"

namespace {
// Rows made before the text's room for all rows is guessed from them.
constexpr size_t kSampleRows = 64;
} // namespace

void CFilterSnapshot::Reset(int rows, int cells) {
    m_cells = cells;
    m_text = QByteArray();
    m_rowStart = {};
    m_rowStart.reserve(static_cast<size_t>(rows));
    m_bounds = {};
    m_bounds.reserve(static_cast<size_t>(rows) * static_cast<size_t>(cells + 1));
    m_slot.assign(static_cast<size_t>(rows), -1);
}

SFilterRow CFilterSnapshot::Row(int source, const CellText& cellText) {
    if (!Has(source))
        Make(source, cellText);
    const auto slot = static_cast<size_t>(m_slot[static_cast<size_t>(source)]);
    const std::span<const std::uint32_t> bounds(m_bounds.data() + slot * (m_cells + 1),
                                                static_cast<size_t>(m_cells + 1));
    return {QByteArrayView(m_text).sliced(m_rowStart[slot], bounds.back()), bounds};
}

void CFilterSnapshot::Forget(int source) {
    m_slot[static_cast<size_t>(source)] = -1;
}

std::size_t CFilterSnapshot::Bytes() const {
    return static_cast<std::size_t>(m_text.capacity()) +
           (m_rowStart.capacity() + m_bounds.capacity()) * sizeof(std::uint32_t) +
           m_slot.capacity() * sizeof(std::int32_t);
}

void CFilterSnapshot::Make(int source, const CellText& cellText) {
    m_slot[static_cast<size_t>(source)] = static_cast<std::int32_t>(m_rowStart.size());
    const auto rowStart = static_cast<std::uint32_t>(m_text.size());
    m_rowStart.push_back(rowStart);
    for (int cell = 0; cell < m_cells; ++cell) {
        m_bounds.push_back(static_cast<std::uint32_t>(m_text.size()) - rowStart);
        AppendFilterFolded(cellText(source, cell), m_text);
        m_text += SFilterRow::kCellEnd;
    }
    m_bounds.push_back(static_cast<std::uint32_t>(m_text.size()) - rowStart);
    // Growing a large text step by step copies it again and again: room for every
    // row is made once, a quarter more than the first rows suggest.
    if (m_rowStart.size() == kSampleRows)
        m_text.reserve(static_cast<qsizetype>(m_text.size() / kSampleRows * m_slot.size() * 5 / 4));
}
