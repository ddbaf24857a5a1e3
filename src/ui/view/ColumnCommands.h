#pragma once

#include <QObject>

class CColDoc;
class CColMainFrame;
class CColView;

// The commands that act on the list's columns: each column's show or hide, and the
// header's menu of them.
class CColumnCommands : public QObject {
    Q_OBJECT
public:
    CColumnCommands(CColDoc& doc, CColMainFrame& frame);

    void ShowHeaderMenu(const QPoint& globalPos);

private:
    CColDoc& m_doc;
    CColMainFrame& m_frame;
    CColView& m_view;
};
