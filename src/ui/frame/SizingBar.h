#pragma once

#include <QDockWidget>

class QMainWindow;

// The dock of the collection tree. It keeps one size per state, so floating it and
// docking it back, or moving it from the side to the top, gives each state its own
// size again: a width docked at the left or right, a height docked at the top or
// bottom, and a floating size.
class CSizingBar : public QDockWidget {
    Q_OBJECT
public:
    static constexpr int kMinimumDocked = 32;
    static constexpr int kInitialWidth = 229;
    static constexpr int kInitialHeight = 409;
    static constexpr QSize kFloatingSize{220, 400};

    CSizingBar(const QString& title, QMainWindow& frame);

    // Docks the bar at a side of the frame with that side's stored size.
    void DockAt(Qt::DockWidgetArea area);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void ApplySize();

    QMainWindow& m_frame;
    Qt::DockWidgetArea m_area = Qt::LeftDockWidgetArea;
    int m_width = kInitialWidth;
    int m_height = kInitialHeight;
    QSize m_floating = kFloatingSize;
    // While the bar sizes itself, its resizes are not the user's.
    bool m_applying = false;
};
