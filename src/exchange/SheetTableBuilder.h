#pragma once

#include "core/Outcome.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

class CImportTable;

// Rows of a spreadsheet, as its readers find them, into an import table: the first
// filled row names the columns when it holds only texts, a title above it (one cell
// merged across the columns) is left out, blank rows are no rows, and a merged cell
// gives its value to every cell it covers. Rows and columns count from 0 and come in
// ascending order. Sizes are bounded: past a limit the builder refuses further cells
// and the result is the failure.
class CSheetTableBuilder {
public:
    // Far above a collection; a sheet beyond them is damaged or hostile.
    static constexpr std::int64_t kMaxRows = 1'048'576;
    static constexpr std::int64_t kMaxColumns = 16'384;
    static constexpr std::int64_t kMaxCells = 20'000'000;
    static constexpr std::int64_t kMaxCharacters = 256LL * 1024 * 1024;

    // header: whether the first filled row names the columns; detected when not given.
    CSheetTableBuilder(CImportTable& table, std::optional<bool> header);

    // False once a limit is passed: the reader stops.
    bool StartRow(std::int64_t row);
    // A text is what a person typed; a value is a number, date or truth value. A
    // merged cell covers more than itself, from its place to the right and down.
    void SetCell(std::int64_t column, QString text, bool isText, std::int64_t spanColumns = 1,
                 std::int64_t spanRows = 1);
    // The row just ended stands for this many more after it (a repeated row).
    bool EndRow(std::int64_t repeatedAfter = 0);
    bool Full() const { return !m_limit.isEmpty(); }

    // Drops the empty columns and names the unnamed ones; the failure when no row was
    // found or a limit was passed, with the table emptied.
    COutcome Finish();

private:
    struct SCell {
        std::int64_t column = 0;
        QString text;
        bool isText = true;
        std::int64_t spanColumns = 1;
    };
    struct SMerge {
        std::int64_t firstColumn = 0;
        std::int64_t lastColumn = 0;
        std::int64_t lastRow = 0;
        QString text;
        bool isText = true;
    };

    // Fills the cells of the row that a merge from above covers.
    void ApplyMerges();
    bool IsBlank() const;
    // One cell merged across columns, before the header: the sheet's title.
    static bool IsTitle(const std::vector<SCell>& own);
    void TakeHeader();
    bool EmitRow();
    bool Refuse(const QString& why);

    CImportTable& m_table;
    std::optional<bool> m_header;
    bool m_headerDone = false;
    std::int64_t m_row = -1;
    std::vector<SCell> m_cells;
    std::vector<SMerge> m_merges;
    std::int64_t m_cellCount = 0;
    std::int64_t m_characters = 0;
    QString m_limit;
};
