#include "exchange/ImportTable.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

int CImportTable::AddColumn(SColumn column) {
    m_columns.push_back(std::move(column));
    return ColumnCount() - 1;
}

// Starting a row closes the one before it, whose cells end where this one begins.
void CImportTable::AddRow() {
    m_rowStarts.push_back(static_cast<std::uint32_t>(m_cells.size()));
}

void CImportTable::SetCell(int column, QStringView text) {
    if (m_rowStarts.empty() || column < 0 || column >= ColumnCount())
        return;
    const std::size_t index = m_rowStarts.back() + static_cast<std::size_t>(column);
    // Skipped columns get empty spans: setting column 3 first in a new row adds four spans, and 0
    // to 2 read as empty.
    if (index >= m_cells.size())
        m_cells.resize(index + 1);
    // Offsets are 32-bit: a table of more than 4 G characters is not a collection.
    if (static_cast<std::size_t>(m_text.size()) + static_cast<std::size_t>(text.size()) >
        std::numeric_limits<std::uint32_t>::max())
        throw std::length_error("import table too large");
    // The offset is the length before the append, so this must come before the text is added.
    // Setting a cell again points it at the new text; the old characters stay in m_text.
    m_cells[index] = {static_cast<std::uint32_t>(m_text.size()),
                      static_cast<std::uint32_t>(text.size())};
    m_text += text;
}

void CImportTable::SetCellSpan(int column, qsizetype offset, qsizetype length) {
    if (m_rowStarts.empty() || column < 0 || column >= ColumnCount())
        return;
    if (static_cast<std::size_t>(offset) + static_cast<std::size_t>(length) >
        std::numeric_limits<std::uint32_t>::max())
        throw std::length_error("import table too large");
    const std::size_t index = m_rowStarts.back() + static_cast<std::size_t>(column);
    if (index >= m_cells.size())
        m_cells.resize(index + 1);
    m_cells[index] = {static_cast<std::uint32_t>(offset), static_cast<std::uint32_t>(length)};
}

void CImportTable::AdoptText(QString text) {
    m_text = std::move(text);
}

// The view points into m_text, which the next SetCell may move, so it must not be held across one.
QStringView CImportTable::Cell(int row, int column) const {
    if (row < 0 || row >= RowCount() || column < 0)
        return {};
    const std::size_t begin = m_rowStarts[static_cast<std::size_t>(row)];
    const std::size_t end = static_cast<std::size_t>(row + 1) < m_rowStarts.size()
                                ? m_rowStarts[static_cast<std::size_t>(row) + 1]
                                : m_cells.size();
    const std::size_t index = begin + static_cast<std::size_t>(column);
    // A row can be shorter than the column list. With starts 0 and 2, column 2 of row 0 would
    // otherwise show the first cell of row 1.
    if (index >= end)
        return {};
    const SSpan span = m_cells[index];
    return QStringView(m_text).mid(span.offset, span.length);
}

const QList<CItemImage>& CImportTable::Pictures(int row) const {
    static const QList<CItemImage> kNone;
    // A negative row becomes a huge unsigned number here, so it gets the empty list too.
    return static_cast<std::size_t>(row) < m_pictures.size() ? m_pictures[row] : kNone;
}

void CImportTable::AddPicture(int row, CItemImage picture) {
    if (row < 0 || row >= RowCount())
        return;
    if (static_cast<std::size_t>(row) >= m_pictures.size())
        m_pictures.resize(static_cast<std::size_t>(row) + 1);
    m_pictures[static_cast<std::size_t>(row)].append(std::move(picture));
}

void CImportTable::TruncateRows(int count) {
    if (count < 0 || count >= RowCount())
        return;
    // The cells go first, because the cut is read from the row start that the next line removes.
    m_cells.resize(m_rowStarts[static_cast<std::size_t>(count)]);
    m_rowStarts.resize(static_cast<std::size_t>(count));
    if (m_pictures.size() > static_cast<std::size_t>(count))
        m_pictures.resize(static_cast<std::size_t>(count));
}

void CImportTable::DropEmptyColumns() {
    std::vector<bool> used(m_columns.size());
    for (std::size_t c = 0; c < m_columns.size(); ++c)
        used[c] = !m_columns[c].name.isEmpty() || !m_columns[c].title.isEmpty();
    for (int row = 0; row < RowCount(); ++row)
        for (int c = 0; c < ColumnCount(); ++c)
            if (!used[static_cast<std::size_t>(c)] && !Cell(row, c).isEmpty())
                used[static_cast<std::size_t>(c)] = true;
    const bool named = std::any_of(m_columns.begin(), m_columns.end(),
                                   [](const SColumn& column) { return !column.name.isEmpty(); });
    // Everything before the last used column is kept: with only columns 1 and 3 of five used, 0 to
    // 3 stay and 4 goes.
    if (!named)
        for (auto last = std::find(used.rbegin(), used.rend(), true); last != used.rend(); ++last)
            *last = true;
    if (std::all_of(used.begin(), used.end(), [](bool u) { return u; }))
        return;
    // Rebuilt without the empty columns; the texts stay where they are.
    std::vector<SSpan> cells;
    cells.reserve(m_cells.size());
    std::vector<std::uint32_t> starts;
    starts.reserve(m_rowStarts.size());
    for (int row = 0; row < RowCount(); ++row) {
        starts.push_back(static_cast<std::uint32_t>(cells.size()));
        const std::size_t begin = m_rowStarts[static_cast<std::size_t>(row)];
        const std::size_t end = static_cast<std::size_t>(row + 1) < m_rowStarts.size()
                                    ? m_rowStarts[static_cast<std::size_t>(row) + 1]
                                    : m_cells.size();
        // The distance from begin is the column number. SetCell lets no row grow wider than the
        // columns, so it stays within used.
        for (std::size_t index = begin; index < end; ++index)
            if (used[index - begin])
                cells.push_back(m_cells[index]);
    }
    std::vector<SColumn> columns;
    for (std::size_t c = 0; c < m_columns.size(); ++c)
        if (used[c])
            columns.push_back(std::move(m_columns[c]));
    m_columns = std::move(columns);
    m_cells = std::move(cells);
    m_rowStarts = std::move(starts);
}
