#pragma once

#include "browse/ListModel.h"
#include "core/Types.h"

#include <QAbstractTableModel>
#include <QColor>

class CRowIcons;

// The Qt face of the main list: rows and cells come from CListModel when the view
// asks for them; nothing is copied. Columns are the set's data columns; the header
// keeps their display order and visibility.
class CListTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    CListTableModel(CListModel& list, CRowIcons& icons, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    void sort(int column, Qt::SortOrder order) override;

    CListModel& List() { return m_list; }
    const CListModel& List() const { return m_list; }

    // The list's refreshes, each announced to the views as Qt expects. While filtered,
    // a refreshed row starts the filter's pass again, which resets the rows.
    void Fill(ViewKind view);
    void Refresh();
    void Empty();
    void RefreshRow(int row);
    void SetColumnVisible(int dataColumn, bool visible);
    // A new filter resets the rows; the rows its pass found are inserted below the
    // others when shown.
    void SetFilter(CListFilter filter);
    void ShowFoundRows();
    // Runs the pass to its end and shows its rows.
    void FinishFilter();
    // A header click: the next direction of the column's sort.
    void ClickHeader(int column);
    // Rereads the row colours from the settings.
    void ReadRowColours();

private:
    CListModel& m_list;
    CRowIcons& m_icons;
    bool m_rowColours = true;
    QColor m_oddRows;
    QColor m_evenRows;
};
