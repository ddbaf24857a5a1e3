#include "ui/view/ListTableModel.h"

#include "core/AppSettings.h"
#include "ui/view/RowIcons.h"
#include "ui/view/StoredColour.h"

CListTableModel::CListTableModel(CListModel& list, CRowIcons& icons, QObject* parent)
    : QAbstractTableModel(parent), m_list(list), m_icons(icons) {
    ReadRowColours();
}

// A valid parent is a cell, and the cells of a table have no children.
int CListTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_list.RowCount();
}

// Without a current set the count is 0, and the set's columns are not asked for.
int CListTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() || m_list.CurrentSetIndex() < 0 ? 0 : m_list.Columns().Count();
}

QVariant CListTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
        return m_list.CellOfDataColumn(index.row(), index.column());
    case Qt::DecorationRole:
        // The row's picture goes into its first shown column.
        if (index.column() != m_list.DataColumn(0))
            return {};
        // The column compared above is the data column shown first, so the icon moves along when
        // the user reorders or hides columns.
        return m_icons.Icon(m_list.Icons(), m_list.RowIcon(index.row()));
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::AlignVCenter |
                                   (m_list.Columns().Column(index.column()).rightAligned
                                        ? Qt::AlignRight
                                        : Qt::AlignLeft));
    case Qt::BackgroundRole:
        // The first row shows the even colour: rows count from 0.
        if (!m_rowColours)
            return {};
        return index.row() % 2 ? m_oddRows : m_evenRows;
    default:
        return {};
    }
}

QVariant CListTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // With no current set columnCount() is 0, so every section is turned away before its column is
    // looked up.
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount())
        return {};
    const ColumnSpec& column = m_list.Columns().Column(section);
    switch (role) {
    case Qt::DisplayRole:
        return column.title;
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::AlignVCenter |
                                   (column.rightAligned ? Qt::AlignRight : Qt::AlignLeft));
    default:
        return {};
    }
}

// The pass ends before the layout change is announced, because its rows arrive by an insertion of
// their own, which must not be nested in that change. Rows found later would otherwise be added
// below the sorted ones.
void CListTableModel::sort(int column, Qt::SortOrder order) {
    // The whole pass is sorted.
    FinishFilter();
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    m_list.SortByColumn(column, order == Qt::AscendingOrder);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void CListTableModel::ClickHeader(int column) {
    FinishFilter();
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    m_list.ClickHeader(column);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void CListTableModel::Fill(ViewKind view) {
    beginResetModel();
    m_list.Fill(view);
    endResetModel();
}

void CListTableModel::Refresh() {
    beginResetModel();
    m_list.Refresh();
    endResetModel();
}

void CListTableModel::Empty() {
    beginResetModel();
    m_list.Empty();
    endResetModel();
}

// Under a filter the edited row may no longer match and the pass starts again, so the whole model
// is reset. Without one only this row's cells are announced; a row out of range still reaches the
// list but announces nothing.
void CListTableModel::RefreshRow(int row) {
    if (m_list.IsFiltered()) {
        beginResetModel();
        m_list.RefreshRow(row);
        endResetModel();
        return;
    }
    m_list.RefreshRow(row);
    if (row >= 0 && row < rowCount())
        emit dataChanged(index(row, 0), index(row, columnCount() - 1));
}

void CListTableModel::SetColumnVisible(int dataColumn, bool visible) {
    // The filter searches hidden columns too: the rows stay as they are.
    m_list.SetColumnVisible(dataColumn, visible);
}

void CListTableModel::SetFilter(CListFilter filter) {
    beginResetModel();
    m_list.SetFilter(std::move(filter));
    endResetModel();
}

void CListTableModel::ShowFoundRows() {
    const int shown = m_list.RowCount();
    const int found = m_list.FoundRowCount();
    // Nothing new means no insertion, as Qt does not accept an empty range.
    if (found <= shown)
        return;
    // The range is inclusive: with 100 rows shown and 130 found, rows 100 to 129 are announced.
    // The list must still report 100 here and may grow only after this call.
    beginInsertRows({}, shown, found - 1);
    m_list.ShowFoundRows();
    endInsertRows();
}

void CListTableModel::FinishFilter() {
    // The latest possible time point means no deadline, so one call examines all remaining rows.
    m_list.ExamineRows(CListModel::Clock::time_point::max());
    ShowFoundRows();
}

void CListTableModel::ReadRowColours() {
    m_rowColours = CAppSettings::Read(Settings::UseListRowColors) != 0;
    m_oddRows = StoredColour(CAppSettings::Read(Settings::ListItemBkColor1));
    m_evenRows = StoredColour(CAppSettings::Read(Settings::ListItemBkColor2));
    // Only the background role is announced, so views need not ask for texts again. An empty model
    // is skipped, having no corner cells to name.
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1),
                         {Qt::BackgroundRole});
}
