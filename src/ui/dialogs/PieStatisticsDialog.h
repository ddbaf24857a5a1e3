#pragma once

#include <QDialog>

class CListModel;

// The groups of the current grouping view as a pie, beside their list.
class CPieStatisticsDialog : public QDialog {
    Q_OBJECT
public:
    CPieStatisticsDialog(const CListModel& list, QWidget* parent = nullptr);
};
