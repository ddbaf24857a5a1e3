#pragma once

#include "charts/PieChart.h"

#include <QWidget>

#include <optional>

// A pie chart painted by CPieChart; dragging with the left button turns it.
class CPieChartWidget : public QWidget {
    Q_OBJECT
public:
    explicit CPieChartWidget(QWidget* parent = nullptr);

    const CPieChart& Chart() const { return m_chart; }
    void SetTitle(const QString& title);
    void AddSlice(const SPieSlice& slice);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    CPieChart m_chart;
    // The x of the last drag position; none while not dragging.
    std::optional<int> m_dragX;
};
