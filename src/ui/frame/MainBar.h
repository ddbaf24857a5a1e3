#pragma once

#include "ui/commands/CommandId.h"

#include <QStringList>
#include <QWidget>

#include <optional>

// The buttons of the main bar, from left to right.
enum class MainBarButton { Open, Save, Settings, Help, Exit };
inline constexpr int kMainBarButtonCount = 5;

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

    // The buttons' picture and caption area, in the bar's coordinates.
    QRect ButtonRect(MainBarButton button) const;
    QString ButtonCaption(MainBarButton button) const;
    // The status text of a button: its command's prompt and hot-key.
    QString ButtonHint(MainBarButton button) const;
    bool IsButtonActive(MainBarButton button) const;
    // Runs an active button's command, as a click does.
    void Press(MainBarButton button);
    // The information box; empty while no line has text.
    QRect InfoBoxRect() const;

signals:
    void CommandRequested(CommandId id);
    // The prompt of the button under the pointer; empty when it left the buttons.
    void HintChanged(const QString& hint);
    void MenuRequested(const QPoint& globalPos);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    std::optional<MainBarButton> ButtonAt(const QPoint& pos) const;
    void SetHovered(std::optional<MainBarButton> button);
    void UpdateCursor();
    int SlotWidth() const;
    void PaintButton(QPainter& painter, MainBarButton button) const;
    void PaintInfoBox(QPainter& painter) const;

    QStringList m_lines;
    bool m_modified = false;
    std::optional<MainBarButton> m_hovered;
    std::optional<MainBarButton> m_pressed;
};
