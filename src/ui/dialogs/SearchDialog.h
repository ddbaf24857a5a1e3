#pragma once

#include "search/Search.h"

#include <QDialog>

class CColDoc;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QProgressBar;
class QPushButton;

// The Search dialog: a keyword with its history, the lists to look in and "Match
// case". Find stores the choices, runs the search with the dialog's progress bar and
// closes; Cancel closes, or stops a search that is running.
class CSearchDialog : public QDialog, private ISearchMonitor {
    Q_OBJECT
public:
    explicit CSearchDialog(CColDoc& doc, QWidget* parent = nullptr);

    bool IsSearching() const { return m_searching; }

public slots:
    // While a search runs, closing only asks it to stop.
    void done(int result) override;

private:
    void Find();
    void UpdateFindButton();
    SSearchOptions Options() const;
    QStringList DropDown() const;

    void Start(int range) override;
    void Step() override;
    void End() override;
    bool StopRequested() override;

    CColDoc& m_doc;
    QComboBox* m_keyword;
    QGroupBox* m_options;
    QCheckBox* m_items;
    QCheckBox* m_currencies;
    QCheckBox* m_countries;
    QCheckBox* m_qualityLevels;
    QCheckBox* m_contacts;
    QCheckBox* m_matchCase;
    QProgressBar* m_progress;
    QPushButton* m_find;
    QPushButton* m_cancel;
    bool m_searching = false;
    bool m_searched = false;
    bool m_stopRequested = false;
    int m_steps = 0;
    // Painting the bar at every record would cost more than the search.
    int m_paintEvery = 1;
};
