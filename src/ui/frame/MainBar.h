#pragma once

#include "ui/commands/CommandId.h"

#include <QStringList>
#include <QWidget>

// The band along the bottom of the main window: Open and Save at the left,
// Settings, Help and Exit at the right, and between them three lines about the
// selected entry.
class CMainBar : public QWidget {
    Q_OBJECT
public:
    explicit CMainBar(QWidget* parent = nullptr);

    // Repaints only when the lines changed; empty lines hide the box.
    void SetInfoLines(const QStringList& lines);
    const QStringList& InfoLines() const { return m_lines; }
    // Save is active only while the document is modified.
    void SetModified(bool modified);

signals:
    void CommandRequested(CommandId id);
    // The prompt of the button under the pointer; empty when it left the buttons.
    void HintChanged(const QString& hint);
    void MenuRequested(const QPoint& globalPos);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QStringList m_lines;
    bool m_modified = false;
};
