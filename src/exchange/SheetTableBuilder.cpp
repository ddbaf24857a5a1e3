#include "exchange/SheetTableBuilder.h"

#include "exchange/ImportTable.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {
// Merges open at once; more is no sheet a person made.
constexpr std::size_t kMaxMerges = 100'000;
} // namespace

CSheetTableBuilder::CSheetTableBuilder(CImportTable& table, std::optional<bool> header)
    : m_table(table), m_header(header) {
    m_table.Clear();
}

bool CSheetTableBuilder::Refuse(const QString& why) {
    if (m_limit.isEmpty())
        m_limit = why;
    return false;
}

bool CSheetTableBuilder::StartRow(std::int64_t row) {
    if (Full())
        return false;
    if (row >= kMaxRows)
        return Refuse(u"it has more than %1 rows"_s.arg(kMaxRows));
    m_row = std::max(row, m_row + 1);
    m_cells.clear();
    return true;
}

void CSheetTableBuilder::SetCell(std::int64_t column, QString text, bool isText,
                                 std::int64_t spanColumns, std::int64_t spanRows) {
    if (Full() || column < 0)
        return;
    if (column >= kMaxColumns) {
        Refuse(u"it has more than %1 columns"_s.arg(kMaxColumns));
        return;
    }
    spanColumns = std::clamp<std::int64_t>(spanColumns, 1, kMaxColumns - column);
    spanRows = std::clamp<std::int64_t>(spanRows, 1, kMaxRows - m_row);
    if (spanColumns > 1 || spanRows > 1) {
        if (m_merges.size() >= kMaxMerges) {
            Refuse(u"it has more than %1 merged cells"_s.arg(kMaxMerges));
            return;
        }
        if (!text.isEmpty())
            m_merges.push_back(
                {column, column + spanColumns - 1, m_row + spanRows - 1, text, isText});
    }
    if (!text.isEmpty())
        m_cells.push_back({column, std::move(text), isText, spanColumns});
}

void CSheetTableBuilder::ApplyMerges() {
    std::erase_if(m_merges, [&](const SMerge& merge) { return merge.lastRow < m_row; });
    if (m_merges.empty())
        return;
    std::sort(m_cells.begin(), m_cells.end(),
              [](const SCell& a, const SCell& b) { return a.column < b.column; });
    std::vector<SCell> covered;
    for (const SMerge& merge : m_merges)
        for (std::int64_t column = merge.firstColumn; column <= merge.lastColumn; ++column) {
            const auto at =
                std::lower_bound(m_cells.begin(), m_cells.end(), column,
                                 [](const SCell& cell, std::int64_t c) { return cell.column < c; });
            if (at == m_cells.end() || at->column != column)
                covered.push_back({column, merge.text, merge.isText, 1});
        }
    m_cells.insert(m_cells.end(), covered.begin(), covered.end());
}

bool CSheetTableBuilder::IsBlank() const {
    return m_cells.empty();
}

bool CSheetTableBuilder::IsTitle(const std::vector<SCell>& own) {
    return own.size() == 1 && own.front().spanColumns > 1;
}

void CSheetTableBuilder::TakeHeader() {
    m_headerDone = true;
    const bool header = m_header.value_or(
        std::all_of(m_cells.begin(), m_cells.end(), [](const SCell& cell) { return cell.isText; }));
    if (!header)
        return;
    std::sort(m_cells.begin(), m_cells.end(),
              [](const SCell& a, const SCell& b) { return a.column < b.column; });
    for (const SCell& cell : m_cells) {
        while (m_table.ColumnCount() < cell.column)
            m_table.AddColumn({});
        // A name spans one line.
        m_table.AddColumn({cell.text.simplified(), {}, {}, false});
    }
    m_cells.clear();
}

bool CSheetTableBuilder::EmitRow() {
    if (m_cellCount + static_cast<std::int64_t>(m_cells.size()) > kMaxCells)
        return Refuse(u"it has more than %1 cells"_s.arg(kMaxCells));
    m_table.AddRow();
    for (const SCell& cell : m_cells) {
        m_characters += cell.text.size();
        if (m_characters > kMaxCharacters)
            return Refuse(u"it holds more than %1 characters"_s.arg(kMaxCharacters));
        while (m_table.ColumnCount() <= cell.column)
            m_table.AddColumn({});
        m_table.SetCell(static_cast<int>(cell.column), cell.text);
    }
    m_cellCount += static_cast<std::int64_t>(m_cells.size());
    return true;
}

bool CSheetTableBuilder::EndRow(std::int64_t repeatedAfter) {
    if (Full())
        return false;
    repeatedAfter = std::max<std::int64_t>(repeatedAfter, 0);
    for (std::int64_t copy = 0; copy <= repeatedAfter; ++copy) {
        if (copy > 0) {
            ++m_row;
            if (m_row >= kMaxRows) {
                // Empty rows repeated to the end of the sheet are no rows.
                if (m_cells.empty() && m_merges.empty())
                    return true;
                return Refuse(u"it has more than %1 rows"_s.arg(kMaxRows));
            }
        }
        const std::vector<SCell> own = m_cells;
        ApplyMerges();
        bool ok = true;
        if (IsBlank()) {
            // Blank repeated rows cost nothing until a merge or a filled row needs them.
            if (m_merges.empty() && own.empty()) {
                m_row += repeatedAfter - copy;
                return true;
            }
        } else if (!m_headerDone) {
            if (IsTitle(own))
                m_merges.clear(); // the title's own
            else
                TakeHeader();
            if (!m_cells.empty() && m_headerDone)
                ok = EmitRow();
        } else {
            ok = EmitRow();
        }
        if (!ok)
            return false;
        m_cells = own;
    }
    return true;
}

COutcome CSheetTableBuilder::Finish() {
    if (Full()) {
        const QString why = m_limit;
        m_table.Clear();
        return COutcome::Failure(u"The sheet is too large to import: %1."_s.arg(why));
    }
    m_table.DropEmptyColumns();
    for (int c = 0; c < m_table.ColumnCount(); ++c)
        if (m_table.Columns()[c].name.isEmpty())
            m_table.SetColumnTitle(c, u"Column %1"_s.arg(c + 1));
    if (m_table.RowCount() == 0) {
        m_table.Clear();
        return COutcome::Failure(u"The sheet holds no rows to import."_s);
    }
    return {};
}
