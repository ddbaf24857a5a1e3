#pragma once

#include "browse/ListFilter.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

// The folded texts of the searched cells of a list's rows, made once per row when
// the filter first needs them and kept while the rows and columns stay the same,
// so that each keystroke compares texts instead of making them again.
class CFilterSnapshot {
public:
    // Gives the text of a row's cell, by the row's source index and the cell's place.
    using CellText = std::function<QString(int source, int cell)>;

    // Forgets every text: the list has rows and searched cells as given.
    void Reset(int rows, int cells);
    int Cells() const { return m_cells; }
    // The row's texts, made first when needed.
    SFilterRow Row(int source, const CellText& cellText);
    bool Has(int source) const { return m_slot[static_cast<size_t>(source)] >= 0; }
    // The row's element was edited: its texts are made again when next needed.
    void Forget(int source);
    // Memory held for the texts.
    std::size_t Bytes() const;

private:
    void Make(int source, const CellText& cellText);

    int m_cells = 0;
    QByteArray m_text;
    // Per made row: where it starts in m_text.
    std::vector<std::uint32_t> m_rowStart;
    // Per made row: where each cell starts, and where the row ends, from the row's start.
    std::vector<std::uint32_t> m_bounds;
    // Per source row: its number among the made rows, or -1.
    std::vector<std::int32_t> m_slot;
};
