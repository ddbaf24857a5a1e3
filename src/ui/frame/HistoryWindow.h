#pragma once

#include "core/Interfaces.h"

#include <QDockWidget>
#include <QUndoStack>

class CColDoc;
class QUndoView;

// The History window: the document's steps in a QUndoView. The document keeps the
// steps; the window's QUndoStack only mirrors them as rows (its commands do
// nothing), and choosing a row moves the document to that step.
class CHistoryWindow : public QDockWidget, public IDocObserver {
    Q_OBJECT
public:
    explicit CHistoryWindow(CColDoc& doc, QWidget* parent = nullptr);
    ~CHistoryWindow() override;

    void OnUpdate(UpdateHint hint) override;
    QUndoView& Rows() { return *m_view; }
    // The text of the row before the first step.
    QString FirstRowText() const;

private:
    // Rows again when steps came or went; otherwise only the position and the clean mark.
    void Sync();
    void Rebuild();
    void MarkClean();
    void OnIndexChanged(int index);

    CColDoc& m_doc;
    QUndoStack m_rows;
    QUndoView* m_view;
    int m_droppedShown = 0;
    // While the rows follow the document, their moves are not the user's.
    bool m_following = false;
};
