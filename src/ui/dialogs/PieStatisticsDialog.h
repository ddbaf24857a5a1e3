#pragma once

#include <QDialog>

#include <vector>

class CListModel;
class CPieChartWidget;
class QTableWidget;

// The whole degrees of the slices for the rows' shares in percent: each share
// times 3.6 cut to a whole number, at least 1; the last slice takes what the
// others leave of the circle.
std::vector<int> PieSliceAngles(const std::vector<double>& percentages);

// The groups of the current grouping view as a pie, beside their list.
class CPieStatisticsDialog : public QDialog {
    Q_OBJECT
public:
    CPieStatisticsDialog(const CListModel& list, QWidget* parent = nullptr);

    CPieChartWidget& Pie() { return *m_pie; }
    const QTableWidget& Groups() const { return *m_groups; }

private:
    CPieChartWidget* m_pie;
    QTableWidget* m_groups;
};
