#pragma once

#include "browse/Statistics.h"

#include <QImage>
#include <QSize>

class QPaintDevice;

// Appearance of the histogram, from section "Histogram" of the settings.
struct SHistogramLook {
    bool gradient = true;
    int depthX = 10;
    int depthY = 10;
    int lineSpacing = 20; // 0: no grid lines
};

// A bar's label as it fits below a bar of that width: a bar narrower than 24
// pixels shows 1985 as '85, one narrower than 14 pixels as '5.
QString HistogramBarLabel(const QString& label, int barWidth);

// The pseudo-three-dimensional bar or area chart of the By year, By century and
// By income year views.
class CHistogram {
public:
    // Takes the bars, axis labels and flags of a view and reads the appearance settings.
    void SetData(const SHistogramData& data);
    // Removes all bars and empties the axis labels; the flags stay.
    void Clear();
    const SHistogramData& Data() const { return m_data; }
    const SHistogramLook& Look() const { return m_look; }
    // An appearance not yet stored, as the settings page previews it.
    void SetLook(const SHistogramLook& look) { m_look = look; }

    // With the menu flag (on initially) the control has a context menu and draws
    // only a top edge line; without it, a full frame.
    void SetMenu(bool on) { m_menu = on; }
    bool HasMenu() const { return m_menu; }

    void Paint(QPaintDevice& device) const;
    QImage Render(QSize size) const;

private:
    SHistogramData m_data;
    SHistogramLook m_look;
    bool m_menu = true;
};
