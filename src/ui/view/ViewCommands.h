#pragma once

#include <QObject>

class CColDoc;
class CColMainFrame;

// The commands that act on the current view: the switches to the root view and the
// four lists, and the pie chart of a grouping.
class CViewCommands : public QObject {
    Q_OBJECT
public:
    CViewCommands(CColDoc& doc, CColMainFrame& frame);

    void ShowPieChart();

private:
    CColDoc& m_doc;
    CColMainFrame& m_frame;
};
