#pragma once

#include "browse/ListModel.h"

#include <QObject>
#include <QTimer>

#include <chrono>
#include <optional>

class CColListCtrl;
class CListTableModel;

// Runs the main list's filter in steps of a few milliseconds between the window's
// events, so that typing never waits for a long list; a new filter ends the pass in
// progress. The first screen of rows found is shown at once, the rest in a few
// larger pieces, so that the window is not painted after every step. The selected
// row stays selected while the filter shows it.
class CListFilterRunner : public QObject {
    Q_OBJECT
public:
    // A third of a frame, so that a step with the painting after it stays inside one.
    static constexpr std::chrono::milliseconds kStep{5};
    // Rows shown as soon as found: more than a screen holds.
    static constexpr int kFirstRows = 100;
    // How often the rest is shown while the pass runs.
    static constexpr std::chrono::milliseconds kShowEvery{100};

    CListFilterRunner(CListTableModel& model, CColListCtrl& list, QObject* parent = nullptr);

    // A filter from the box: the first step runs at once, the rest between events.
    void Apply(CListFilter filter);
    // A refresh of the list started the filter's pass again; the row of a source (from
    // before the refresh) is selected again when found.
    void Resume(std::optional<int> keptSource = std::nullopt);
    // Runs the pass to its end now.
    void Finish();
    // Makes the texts the filter compares while nothing else runs, so that the first
    // keystroke finds them.
    void Prepare();

signals:
    // The filter changed or found rows: counters follow.
    void RowsChanged();

private:
    void Step();
    // Shows the rows found since; true when it showed any.
    bool ShowFound(bool passDone);
    // Selects the kept row once found, else the first row when the pass is over.
    void SelectKept(bool passDone);

    CListTableModel& m_model;
    CColListCtrl& m_list;
    QTimer m_timer;
    CListModel::Clock::time_point m_shown;
    std::optional<int> m_kept;
    bool m_preparing = false;
};
