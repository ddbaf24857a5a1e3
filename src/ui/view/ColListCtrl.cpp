#include "ui/view/ColListCtrl.h"

#include "browse/ColumnSet.h"
#include "browse/ListModel.h"
#include "core/AppSettings.h"
#include "ui/view/ListTableModel.h"
#include "ui/view/StoredColour.h"
#include "ui/view/WaitCursor.h"

#include <QAbstractItemDelegate>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QStyleOptionViewItem>

#include <algorithm>
#include <unordered_set>
#include <vector>

CColListCtrl::CColListCtrl(CListTableModel& model, QWidget* parent)
    : QTableView(parent), m_model(model) {
    setObjectName(QStringLiteral("mainList"));
    setAccessibleName(tr("Collection list"));
    setModel(&model);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    // Ctrl and Shift clicks and Ctrl+A choose several items, which Edit opens at once.
    setSelectionMode(ExtendedSelection);
    setEditTriggers(NoEditTriggers);
    setWordWrap(false);
    setTextElideMode(Qt::ElideRight);
    setShowGrid(true);
    setIconSize(QSize(16, 16));
    // Every row has the same height, so a list of any length scrolls without
    // measuring its rows.
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    QHeaderView* header = horizontalHeader();
    header->setSectionsMovable(true);
    header->setSectionsClickable(true);
    header->setHighlightSections(false);
    header->setSortIndicatorShown(true);
    header->setStretchLastSection(false);
    header->setMinimumSectionSize(0);
    header->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(header, &QHeaderView::sectionResized, this, &CColListCtrl::OnSectionResized);
    connect(header, &QHeaderView::sectionMoved, this, &CColListCtrl::OnSectionMoved);
    connect(header, &QHeaderView::sectionClicked, this, &CColListCtrl::OnSectionClicked);
    connect(
        header, &QHeaderView::customContextMenuRequested, this,
        [this, header](const QPoint& pos) { emit HeaderMenuRequested(header->mapToGlobal(pos)); });
    connect(this, &QTableView::doubleClicked, this,
            [this](const QModelIndex& index) { emit RowActivated(index.row()); });
    // A click moves the current row before it selects it, a key after: both are
    // watched so that every way of choosing a row is told once it is chosen.
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &CColListCtrl::NoteSelectedRow);
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &CColListCtrl::NoteSelectedRow);
    connect(&model, &QAbstractItemModel::modelReset, this, &CColListCtrl::NoteSelectedRow);
    connect(&model, &QAbstractItemModel::layoutChanged, this, &CColListCtrl::NoteSelectedRow);
    connect(&model, &QAbstractItemModel::modelReset, this, &CColListCtrl::ApplyColumnSet);
    connect(&model, &QAbstractItemModel::layoutChanged, this, &CColListCtrl::ShowSortArrow);
    ApplyBackground();
}

void CColListCtrl::ApplyColumnSet() {
    const CListModel& list = m_model.List();
    if (list.CurrentSetIndex() < 0)
        return;
    {
        QScopedValueRollback applying(m_applying, true);
        const ColumnSet& set = list.Columns();
        QHeaderView* header = horizontalHeader();
        for (int column = 0; column < set.Count(); ++column) {
            const ColumnSpec& spec = set.Column(column);
            header->resizeSection(column, spec.width);
            header->setSectionHidden(column, !spec.visible);
        }
        WidenStatisticsValues();
        const std::vector<int> order = set.DisplayOrder();
        for (int position = 0; position < static_cast<int>(order.size()); ++position) {
            const int from = header->visualIndex(order[static_cast<size_t>(position)]);
            if (from != position)
                header->moveSection(from, position);
        }
        ShowSortArrow();
    }
    FitFirstShownSet();
}

void CColListCtrl::FitFirstShownSet() {
    const int set = m_model.List().CurrentSetIndex();
    // The rows in sight are measured: only once the list is on the screen.
    if (!isVisible() || m_model.rowCount() == 0 || m_fittedSets.contains(set))
        return;
    m_fittedSets.insert(set);
    if (HasOwnLayout(set))
        return;
    // Taken as the user's widths, so that the set keeps and stores them.
    QHeaderView* header = horizontalHeader();
    for (int column = 0; column < header->count(); ++column)
        if (!header->isSectionHidden(column))
            resizeColumnToContents(column);
    // The last column takes the room the others leave. Once: the header's own stretching
    // would resize sections while the columns of another set are put in.
    for (int visual = header->count() - 1; visual >= 0; --visual) {
        const int column = header->logicalIndex(visual);
        if (header->isSectionHidden(column))
            continue;
        const int room = viewport()->width() - header->sectionViewportPosition(column);
        if (room > header->sectionSize(column))
            header->resizeSection(column, room);
        break;
    }
}

// The figures of the Statistics view are never cut ("26679412.…"): their column grows
// to the widest of them for as long as the view is shown; the stored width stays.
void CColListCtrl::WidenStatisticsValues() {
    const CListModel& list = m_model.List();
    if (list.View() != ViewKind::Statistics)
        return;
    const std::optional<int> column = list.Columns().Find(ColumnId::StatisticsValue);
    if (!column)
        return;
    // Measured as the delegate lays the cells out, for every row, shown or not.
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    int widest = 0;
    for (int row = 0; row < m_model.rowCount(); ++row) {
        const QModelIndex index = m_model.index(row, *column);
        widest = std::max(widest, itemDelegateForIndex(index)->sizeHint(option, index).width());
    }
    // The grid line takes a pixel of the section.
    widest += showGrid() ? 1 : 0;
    QHeaderView* header = horizontalHeader();
    if (widest > header->sectionSize(*column))
        header->resizeSection(*column, widest);
}

void CColListCtrl::ShowSortArrow() {
    const ColumnSet& set = m_model.List().Columns();
    QScopedValueRollback applying(m_applying, true);
    // No sort column is shown as section -1, which takes the arrow away.
    const std::optional<int> sorted = set.SortColumn();
    if (m_model.List().CurrentSetIndex() < 0 || !sorted)
        horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    else
        horizontalHeader()->setSortIndicator(*sorted, set.SortAscending() ? Qt::AscendingOrder
                                                                          : Qt::DescendingOrder);
}

void CColListCtrl::ToggleColumn(int dataColumn) {
    CListModel& list = m_model.List();
    const bool visible = !list.Columns().Column(dataColumn).visible;
    m_model.SetColumnVisible(dataColumn, visible);
    QHeaderView* header = horizontalHeader();
    {
        QScopedValueRollback applying(m_applying, true);
        header->setSectionHidden(dataColumn, !visible);
        if (visible)
            header->resizeSection(dataColumn, list.Columns().Column(dataColumn).width);
    }
    // A column shown again shows its whole title; the set learns the width.
    if (visible && header->sectionSize(dataColumn) < header->sectionSizeHint(dataColumn))
        header->resizeSection(dataColumn, header->sectionSizeHint(dataColumn));
}

void CColListCtrl::OnSectionResized(int column, int, int newSize) {
    // Hiding a column arrives here as a resize to 0. Storing that would lose the width it needs
    // when shown again.
    if (m_applying || newSize == 0)
        return;
    CListModel& list = m_model.List();
    list.SetColumnWidth(column, newSize);
    // The set keeps each width within its column's limits.
    const int width = list.Columns().Column(column).width;
    // If a column is dragged to 10 and the set keeps 40, the section goes back to 40. The resize
    // calls this handler again, and the flag makes that inner call return at once.
    if (width != newSize) {
        QScopedValueRollback applying(m_applying, true);
        horizontalHeader()->resizeSection(column, width);
    }
}

void CColListCtrl::OnSectionMoved() {
    if (m_applying)
        return;
    QHeaderView* header = horizontalHeader();
    // Holds data columns by screen position, hidden ones included, since count() and the visual
    // positions cover them too.
    std::vector<int> order;
    for (int position = 0; position < header->count(); ++position)
        order.push_back(header->logicalIndex(position));
    m_model.List().SetDisplayOrder(order);
}

void CColListCtrl::OnSectionClicked(int column) {
    const CListModel& list = m_model.List();
    const int row = SelectedRow();
    // The row number means another row after sorting, so the source behind it is taken first. If
    // source 7 goes from row 2 to row 5, row 5 is selected afterwards.
    const std::optional<int> source = row >= 0 ? std::optional(list.RowSource(row)) : std::nullopt;
    {
        CWaitCursor wait;
        m_model.ClickHeader(column);
    }
    // The selection follows its row to the new place.
    if (source)
        if (const std::optional<int> moved = list.RowOfSource(*source))
            SelectRow(*moved);
}

int CColListCtrl::SelectedRow() const {
    const QModelIndex current = currentIndex();
    if (current.isValid() && selectionModel()->isRowSelected(current.row(), {}))
        return current.row();
    // The current row moved away from the selection (Ctrl+Home): the selection counts.
    int first = -1;
    for (const QItemSelectionRange& range : selectionModel()->selection())
        if (first < 0 || range.top() < first)
            first = range.top();
    return first;
}

void CColListCtrl::NoteSelectedRow() {
    const int row = SelectedRow();
    if (row == m_notedRow)
        return;
    m_notedRow = row;
    emit CurrentRowChanged(row);
}

std::vector<int> CColListCtrl::SelectedRows() const {
    std::vector<int> rows;
    for (const QItemSelectionRange& range : selectionModel()->selection())
        for (int row = range.top(); row <= range.bottom(); ++row)
            rows.push_back(row);
    // Ranges come in no fixed order and can share a row through different columns. Ranges 4 to 5
    // and 1 to 2 give 1, 2, 4, 5.
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

void CColListCtrl::SelectRows(const std::vector<int>& rows) {
    // Runs of neighbouring rows make one range each: one selection change for thousands.
    QItemSelection selection;
    const int lastColumn = m_model.columnCount() - 1;
    // Rows 3, 4, 5, 9 become the ranges 3 to 5 and 9 to 9; the joining relies on ascending rows.
    for (size_t i = 0; i < rows.size();) {
        size_t end = i + 1;
        while (end < rows.size() && rows[end] == rows[end - 1] + 1)
            ++end;
        selection.select(m_model.index(rows[i], 0), m_model.index(rows[end - 1], lastColumn));
        i = end;
    }
    // An empty list of rows clears the selection. The current index is not touched, so
    // CurrentRowChanged is not emitted.
    selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
}

void CColListCtrl::SelectRow(int row) {
    if (row < 0 || row >= m_model.rowCount()) {
        clearSelection();
        return;
    }
    // A hidden column's cell is never scrolled to: the first shown one is current.
    const QHeaderView* header = horizontalHeader();
    int column = header->logicalIndex(0);
    for (int visual = 0; visual < header->count(); ++visual) {
        if (!header->isSectionHidden(header->logicalIndex(visual))) {
            column = header->logicalIndex(visual);
            break;
        }
    }
    const QModelIndex index = m_model.index(row, column);
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect |
                                                 QItemSelectionModel::Rows);
    scrollTo(index);
}

void CColListCtrl::SelectRowsOf(std::span<const std::uint32_t> keys) {
    // With the keys in a hash set, one walk over the rows is enough however many keys are asked
    // for.
    const std::unordered_set<std::uint32_t> wanted(keys.begin(), keys.end());
    const CListModel& list = m_model.List();
    std::vector<int> rows;
    for (int row = 0; row < m_model.rowCount(); ++row) {
        if (!wanted.contains(list.RowData(row)))
            continue;
        rows.push_back(row);
        if (selectionMode() == SingleSelection)
            break;
    }
    if (rows.empty()) {
        clearSelection();
        return;
    }
    // SelectRow makes the first match current and scrolls to it, then SelectRows widens the
    // selection around it. The other way round, SelectRow would clear the other rows.
    SelectRow(rows.front());
    if (rows.size() > 1)
        SelectRows(rows);
}

void CColListCtrl::ApplyBackground() {
    QPalette colours = palette();
    // Both branches set the colour, so switching the setting off also removes a stored colour
    // applied earlier.
    if (CAppSettings::Read(Settings::UseListBkColor) != 0)
        colours.setColor(QPalette::Base, StoredColour(CAppSettings::Read(Settings::ListBkColor)));
    else
        colours.setColor(QPalette::Base, style()->standardPalette().color(QPalette::Base));
    setPalette(colours);
}

namespace {
bool IsPlainEnter(const QKeyEvent& event) {
    return (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter) &&
           event.modifiers() == Qt::NoModifier;
}
} // namespace

bool CColListCtrl::event(QEvent* event) {
    // Enter activates the row as a double click does, before the window's Edit key.
    if (event->type() == QEvent::ShortcutOverride &&
        IsPlainEnter(*static_cast<QKeyEvent*>(event)) && SelectedRow() >= 0) {
        // Accepting the override makes Qt send Enter on as an ordinary key press, which
        // keyPressEvent answers; otherwise a matching shortcut would take it.
        event->accept();
        return true;
    }
    return QTableView::event(event);
}

void CColListCtrl::keyPressEvent(QKeyEvent* event) {
    if (IsPlainEnter(*event) && SelectedRow() >= 0) {
        emit RowActivated(SelectedRow());
        return;
    }
    if (event->key() == Qt::Key_Delete && event->modifiers() == Qt::NoModifier) {
        emit DeleteRequested();
        return;
    }
    QTableView::keyPressEvent(event);
}

void CColListCtrl::showEvent(QShowEvent* event) {
    QTableView::showEvent(event);
    FitFirstShownSet();
}

void CColListCtrl::contextMenuEvent(QContextMenuEvent* event) {
    emit RowsMenuRequested(event->globalPos());
}
