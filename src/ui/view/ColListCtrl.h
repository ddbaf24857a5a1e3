#pragma once

#include <QTableView>

#include <cstdint>
#include <span>
#include <unordered_set>
#include <vector>

class CListTableModel;

// The main list: a report over the list adapter whose header shows the column
// set's widths, order, hidden columns and sort, and hands every change the user
// makes there back to the set.
class CColListCtrl : public QTableView {
    Q_OBJECT
public:
    CColListCtrl(CListTableModel& model, QWidget* parent = nullptr);

    CListTableModel& Model() { return m_model; }
    // Shows the set the list model holds now: widths, order, hidden columns, arrow. The
    // first time a set is shown with rows, without a layout of the user's, its columns
    // fit their contents.
    void ApplyColumnSet();
    // The header's toggle of a column (data index).
    void ToggleColumn(int dataColumn);
    // The current row when it is selected, else the first selected row; -1 without one.
    int SelectedRow() const;
    // Every selected row, in list order.
    std::vector<int> SelectedRows() const;
    void SelectRow(int row);
    // Selects these rows (in list order), keeping the current row where it is.
    void SelectRows(const std::vector<int>& rows);
    // Selects the rows that stand for these keys, the first of them current; clears
    // the selection when none does. One row only where the list selects one.
    void SelectRowsOf(std::span<const std::uint32_t> keys);
    // The list's background: the stored colour, or the style's own.
    void ApplyBackground();

signals:
    // Double click or Enter on a row.
    void RowActivated(int row);
    // The row SelectedRow() names changed (-1: none is selected).
    void CurrentRowChanged(int row);
    // The plain Delete key: a second key of the Delete command.
    void DeleteRequested();
    // A right click on the rows (global position).
    void RowsMenuRequested(const QPoint& globalPos);
    void HeaderMenuRequested(const QPoint& globalPos);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void OnSectionResized(int column, int oldSize, int newSize);
    void OnSectionMoved();
    void OnSectionClicked(int column);
    void ShowSortArrow();
    void WidenStatisticsValues();
    void NoteSelectedRow();
    void FitFirstShownSet();

    CListTableModel& m_model;
    // Set while the header is laid out from the set, so that its signals are not
    // taken as the user's changes.
    bool m_applying = false;
    // The row last told by CurrentRowChanged.
    int m_notedRow = -1;
    // The column sets fitted to their contents in this run.
    std::unordered_set<int> m_fittedSets;
};
