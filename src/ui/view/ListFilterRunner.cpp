/*
 * Drives the list model's filter pass in short slices on a single-shot timer of zero interval.
 * Apply and Resume take the first slice directly; Step then restarts the timer until the rows are
 * examined and, after Prepare, the compared texts are made. The source row to select again is
 * carried across slices, because shown row numbers change while sources identify the same row.
 */
#include "ui/view/ListFilterRunner.h"

#include "ui/view/ColListCtrl.h"
#include "ui/view/ListTableModel.h"

CListFilterRunner::CListFilterRunner(CListTableModel& model, CColListCtrl& list, QObject* parent)
    : QObject(parent), m_model(model), m_list(list) {
    m_timer.setSingleShot(true);
    m_timer.setInterval(0);
    connect(&m_timer, &QTimer::timeout, this, &CListFilterRunner::Step);
    // A column shown or hidden starts the pass again: it goes on once the views
    // have taken the reset.
    connect(&model, &QAbstractItemModel::modelReset, this, [this] {
        if (m_model.List().FilterPending())
            m_timer.start();
    });
}

void CListFilterRunner::Apply(CListFilter filter) {
    // A pass still looking for the row keeps looking for it.
    if (const int row = m_list.SelectedRow(); row >= 0)
        m_kept = m_model.List().RowSource(row);
    // The selected row is turned into its source before this call, since the new filter renumbers
    // the shown rows.
    m_model.SetFilter(std::move(filter));
    Step();
    emit RowsChanged();
}

void CListFilterRunner::Resume(std::optional<int> keptSource) {
    if (keptSource)
        m_kept = keptSource;
    Step();
    emit RowsChanged();
}

void CListFilterRunner::Finish() {
    m_timer.stop();
    if (!m_model.List().FilterPending())
        return;
    m_model.FinishFilter();
    SelectKept(true);
    emit RowsChanged();
}

void CListFilterRunner::Prepare() {
    m_preparing = true;
    if (!m_timer.isActive())
        m_timer.start();
}

void CListFilterRunner::Step() {
    m_timer.stop();
    const CListModel::Clock::time_point deadline = CListModel::Clock::now() + kStep;
    CListModel& list = m_model.List();
    const bool pending = list.FilterPending();
    // One deadline serves both jobs: if examining takes 3 of the 5 ms, making texts gets the
    // remaining 2.
    const bool done = !pending || list.ExamineRows(deadline);
    if (pending && ShowFound(done))
        emit RowsChanged();
    // Without a pending pass this still runs for a kept row, as when an unfiltered list is
    // refreshed.
    if (pending || m_kept)
        SelectKept(done);
    if (!done) {
        m_timer.start();
        return;
    }
    m_kept.reset();
    if (m_preparing && !m_model.List().PrepareFilterTexts(deadline)) {
        m_timer.start();
        return;
    }
    m_preparing = false;
}

bool CListFilterRunner::ShowFound(bool passDone) {
    const CListModel& list = m_model.List();
    const CListModel::Clock::time_point now = CListModel::Clock::now();
    // With 40 rows shown, each step shows its finds; with 100 shown 30 ms ago they wait, unless
    // the pass is over.
    if (!passDone && list.RowCount() >= kFirstRows && now - m_shown < kShowEvery)
        return false;
    m_model.ShowFoundRows();
    m_shown = now;
    return true;
}

void CListFilterRunner::SelectKept(bool passDone) {
    // A selection made while the pass runs wins over the kept row.
    if (m_list.SelectedRow() >= 0)
        return;
    const CListModel& list = m_model.List();
    if (m_kept) {
        if (const std::optional<int> row = list.RowOfSource(*m_kept)) {
            m_list.SelectRow(*row);
            m_kept.reset();
            return;
        }
    }
    if (passDone && list.RowCount() > 0)
        m_list.SelectRow(0);
}
