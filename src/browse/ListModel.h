#pragma once

#include "browse/CollectionTree.h"
#include "browse/ColumnSet.h"
#include "browse/FilterFields.h"
#include "browse/FilterSnapshot.h"
#include "browse/ListFilter.h"
#include "core/Types.h"

#include <QString>
#include <QStringList>

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

class CCollection;
class CColDoc;
class CListRows;
struct SSearchResults;

// A row without an icon.
constexpr int kNoRowIcon = -1;

// The main list of a view: which columns it has and which rows, each cell's text
// made when asked. It keeps what each row stands for and the row order, never cell
// texts, so a view of any size is filled and sorted without copying its texts.
// Rows and columns are addressed in display order unless a name says otherwise.
// A filter narrows the rows: every reader then sees only the rows it lets through.
class CListModel {
public:
    using Clock = std::chrono::steady_clock;

    CListModel(const CCollection& collection, const SSearchResults& search);
    // Also hands the row count to the document's status-bar counter after each change.
    explicit CListModel(CColDoc& doc);
    ~CListModel();

    // The column layouts stored in the settings.
    void ReadLayouts(const SLayoutStore& store = MainListLayouts());
    void SaveLayouts(const SLayoutStore& store = MainListLayouts()) const;

    // The full refresh of a view: its column set (Gallery keeps the one shown),
    // its rows in source order, then the set's sort. The Statistics view drops its sort;
    // every view drops its filter.
    void Fill(ViewKind view);
    // The current view's source changed: its rows again, in the order of the sorted
    // column. A filter starts its pass again.
    void Refresh();
    // No rows, until the next fill or refresh: the source is about to be replaced.
    void Empty();
    // The element of one row was edited. A filter starts its pass again.
    void RefreshRow(int row);

    ViewKind View() const { return m_view; }
    // -1 before the first fill.
    int CurrentSetIndex() const { return m_setIndex; }
    const ColumnSet& Columns() const;
    IconStrip Icons() const { return m_icons; }

    int RowCount() const { return IsFiltered() ? m_shownCount : static_cast<int>(m_order.size()); }
    // Every row of the view, shown or not.
    int TotalRowCount() const { return static_cast<int>(m_order.size()); }
    int ColumnCount() const { return static_cast<int>(m_display.size()); }
    // Data index of the column at a display position.
    int DataColumn(int position) const { return m_display[static_cast<size_t>(position)]; }
    QString ColumnTitle(int position) const;
    // Every title in display order, hidden columns included.
    QStringList ColumnTitles() const;
    QString Cell(int row, int position) const;
    QString CellOfDataColumn(int row, int dataColumn) const;
    // The cell as the files of Save View hold it: an unknown price is written as the
    // stored one ("Free" for 0), where the list shows an empty cell.
    QString SavedCell(int row, int position) const;
    // The key of the row's item or entry; the entry key or the count of a group; the
    // number of a search hit.
    std::uint32_t RowData(int row) const;
    // Index into the view's icon strip, or kNoRowIcon.
    int RowIcon(int row) const;
    // The view a Statistics line leads to; nothing for other rows.
    std::optional<ViewKind> RowLink(int row) const;
    // What a row stands for in the view's source, whatever the sort and the filter;
    // it changes when the rows are filled or refreshed.
    int RowSource(int row) const { return SourceOf(row); }
    // The shown row of a source; none while the filter hides it.
    std::optional<int> RowOfSource(int source) const;
    // The first shown row that carries the number.
    std::optional<int> RowOfData(std::uint32_t rowData) const;

    // The filter shown rows must pass; an empty one shows every row. Every field of
    // the rows' records is searched, shown or not, and every column that is no field
    // ("#" never). A filter passes over the rows in list order in
    // steps (ExamineRows), so that a window can go on answering in between; the rows
    // it found are shown once ShowFoundRows is called, and none before.
    void SetFilter(CListFilter filter);
    const CListFilter& Filter() const { return m_filter; }
    // The filter hides rows that do not match it.
    bool IsFiltered() const { return !m_matcher.ShowsEveryRow(); }
    // Field names the filter names that no searched field has; those words are left out.
    const QStringList& UnknownFilterFields() const { return m_matcher.UnknownFields(); }
    // Examines rows until the deadline; true once every row was examined.
    bool ExamineRows(Clock::time_point deadline);
    int FoundRowCount() const;
    void ShowFoundRows();
    // Rows still to be examined or shown.
    bool FilterPending() const;
    // Examines the remaining rows and shows them.
    void FinishFilter();
    // Makes the folded texts the filter compares, ahead of the first keystroke, until
    // the deadline; true when every row has them.
    bool PrepareFilterTexts(Clock::time_point deadline);
    // Memory held by those texts.
    std::size_t FilterTextBytes() const { return m_snapshot.Bytes(); }

    // Sorts the rows by a column (data index) and records it as the set's sort: text
    // as the user's language sorts it, numeric columns shorter texts first; prices,
    // dates and years of items by value, the unknown ones last in either direction.
    // Equal cells keep their order.
    void SortByColumn(int dataColumn, bool ascending);
    // A header click: ascending, unless the column is sorted ascending already.
    void ClickHeader(int dataColumn);

    // The header's changes to the shown set (data indexes).
    void SetColumnWidth(int dataColumn, int width);
    void SetColumnVisible(int dataColumn, bool visible);
    void SetDisplayOrder(std::span<const int> dataColumns);

    // The row each view selects when shown again (initially the first), limited to
    // the rows there are; none without rows or while the filter hides it. Rows are
    // remembered by their place in the unfiltered list.
    std::optional<int> RememberedRow() const;
    void RememberRow(int row);
    // Every view selects its first row again (a new document).
    void ForgetRows() { m_remembered.fill(0); }

private:
    void SelectSet(ViewKind view);
    void FillRows();
    void SetRows(std::unique_ptr<CListRows> rows);
    void ApplySort();
    void SortByValue(ColumnId column, bool ascending);
    void ReportRowCount() const;
    ColumnSet& MutableColumns() { return m_sets[static_cast<size_t>(m_setIndex)]; }
    int SourceOf(int row) const {
        return IsFiltered() ? m_found[static_cast<size_t>(row)] : m_order[static_cast<size_t>(row)];
    }
    // The cell of a source row shown at a position.
    QString SourceCell(int source, int position, int dataColumn) const;
    // Binds the filter to the searched fields and starts its pass.
    void BindFilter();
    void RestartFilter();
    // The snapshot follows the searched fields; it starts empty.
    void KeepSnapshotInStep();
    CFilterSnapshot::CellText SnapshotCells() const;
    // The rows found again after the rows were sorted.
    void CollectMatches();

    const CCollection& m_collection;
    const SSearchResults& m_search;
    std::function<void(std::uint32_t)> m_onRowCount;
    ColumnSets m_sets;
    int m_setIndex = -1;
    ViewKind m_view = ViewKind::Collection;
    IconStrip m_icons = IconStrip::Tree;
    std::unique_ptr<CListRows> m_rows;
    // Source index of each row, top to bottom.
    std::vector<int> m_order;
    // Data indexes of the current set in display order.
    std::vector<int> m_display;
    std::array<int, kViewKindCount> m_remembered{};

    CListFilter m_filter;
    CFilterMatcher m_matcher;
    CFilterSnapshot m_snapshot;
    // The cells the snapshot holds.
    std::vector<SFilterField> m_searched;
    // Set when the rows changed since the snapshot was made.
    bool m_snapshotStale = true;
    // Rows that have their texts: the next place in m_order to prepare.
    size_t m_prepared = 0;
    // While filtered: the sources that matched, in list order; the first m_shownCount
    // are shown.
    std::vector<int> m_found;
    int m_shownCount = 0;
    // The next place in m_order the pass examines.
    size_t m_examined = 0;
    // Per source: it matched (for the examined rows).
    std::vector<bool> m_matches;
};

// "12 rows", or "3 of 1,200 rows" while a filter hides some.
QString RowsText(const CListModel& list);
// All rows of the list of the document's current view while its filter hides some;
// nothing otherwise, nor in Gallery, which counts its pictures.
std::optional<std::uint32_t> FilteredTotal(const CColDoc& doc, const CListModel& list);
// The status bar's count of the document's current view: " Coins: 12", or
// " 3 of 12 coins" while the filter of its list hides some.
QString CounterText(const CColDoc& doc, const CListModel& list);
