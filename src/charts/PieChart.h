#pragma once

#include <QColor>
#include <QImage>
#include <QSize>
#include <QString>

#include <vector>

class QPaintDevice;

struct SPieSlice {
    QColor colour;
    QColor textColour;
    int angle = 0; // whole degrees
    QString label; // a legend row when not empty
};

// A pie of slices drawn around a circle from a start angle, with an optional title
// and a legend of the labelled slices.
class CPieChart {
public:
    // Degrees counter-clockwise from three o'clock.
    int StartAngle() const { return m_startAngle; }
    void SetStartAngle(int degrees);
    // Dragging: the start angle moves one degree per pixel of horizontal movement.
    void Rotate(int dx) { SetStartAngle(m_startAngle + dx); }

    void SetTitle(const QString& title) { m_title = title; }
    void AddSlice(const SPieSlice& slice) { m_slices.push_back(slice); }

    void Paint(QPaintDevice& device) const;
    QImage Render(QSize size) const;

private:
    int m_startAngle = 0;
    QString m_title;
    std::vector<SPieSlice> m_slices;
};
