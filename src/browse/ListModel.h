#pragma once

#include "browse/CollectionTree.h"
#include "browse/ColumnSet.h"
#include "core/Types.h"

#include <QString>
#include <QStringList>

#include <array>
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
class CListModel {
public:
    CListModel(const CCollection& collection, const SSearchResults& search);
    // Also hands the row count to the document's status-bar counter after each fill.
    explicit CListModel(CColDoc& doc);
    ~CListModel();

    // The column layouts stored in the settings.
    void ReadLayouts(const SLayoutStore& store = MainListLayouts());
    void SaveLayouts(const SLayoutStore& store = MainListLayouts()) const;

    // The full refresh of a view: its column set (Gallery keeps the one shown),
    // its rows in source order, then the set's sort. The Statistics view drops its sort.
    void Fill(ViewKind view);
    // The current view's source changed: its rows again, in source order.
    void Refresh();
    // The element of one row was edited.
    void RefreshRow(int row);

    ViewKind View() const { return m_view; }
    // -1 before the first fill.
    int CurrentSetIndex() const { return m_setIndex; }
    const ColumnSet& Columns() const;
    IconStrip Icons() const { return m_icons; }

    int RowCount() const { return static_cast<int>(m_order.size()); }
    int ColumnCount() const { return static_cast<int>(m_display.size()); }
    // Data index of the column at a display position.
    int DataColumn(int position) const { return m_display[static_cast<size_t>(position)]; }
    QString ColumnTitle(int position) const;
    // Every title in display order, hidden columns included.
    QStringList ColumnTitles() const;
    QString Cell(int row, int position) const;
    QString CellOfDataColumn(int row, int dataColumn) const;
    // The key of the row's item or entry; the entry key or the count of a group; the
    // number of a search hit.
    std::uint32_t RowData(int row) const;
    // Index into the view's icon strip, or kNoRowIcon.
    int RowIcon(int row) const;
    // The view a Statistics line leads to; nothing for other rows.
    std::optional<ViewKind> RowLink(int row) const;

    // Sorts the rows by a column (data index) and records it as the set's sort. Equal
    // cells keep their order; numeric columns put shorter texts first.
    void SortByColumn(int dataColumn, bool ascending);
    // A header click: ascending, unless the column is sorted ascending already.
    void ClickHeader(int dataColumn);

    // The header's changes to the shown set (data indexes).
    void SetColumnWidth(int dataColumn, int width);
    void SetColumnVisible(int dataColumn, bool visible);
    void SetDisplayOrder(std::span<const int> dataColumns);

    // The row each view selects when shown again (initially the first), limited to
    // the rows there are; none without rows.
    std::optional<int> RememberedRow() const;
    void RememberRow(int row);
    // Every view selects its first row again (a new document).
    void ForgetRows() { m_remembered.fill(0); }

private:
    void SelectSet(ViewKind view);
    void FillRows();
    void ApplySort();
    void ReportRowCount() const;
    ColumnSet& MutableColumns() { return m_sets[static_cast<size_t>(m_setIndex)]; }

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
};
