/*
 * Draws three fixed bars through the shared histogram class, so a change of look can be judged
 * before it is stored.
 */
#include "ui/dialogs/settings/HistogramPreview.h"

#include "ui/dialogs/settings/PaintedAreasAccessible.h"

namespace {

SHistogramData PreviewData() {
    SHistogramData data;
    data.bars = {
        {QStringLiteral("1900"), 10}, {QStringLiteral("1901"), 30}, {QStringLiteral("1902"), 20}};
    return data;
}

} // namespace

CHistogramPreview::CHistogramPreview(QWidget* parent) : QWidget(parent) {
    InstallPaintedAreasAccessible();
    setAccessibleName(tr("Histogram preview"));
    // Repeats the values of PreviewData() in words; the two must change together.
    setAccessibleDescription(tr("Bars 1900: 10, 1901: 30, 1902: 20"));
    // Qt no longer clears the background, so Paint() has to cover the whole widget.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_histogram.SetMenu(false);
    m_histogram.SetData(PreviewData());
}

void CHistogramPreview::SetLook(const SHistogramLook& look) {
    m_histogram.SetLook(look);
    update();
}

QSize CHistogramPreview::sizeHint() const {
    return {320, 170};
}

void CHistogramPreview::paintEvent(QPaintEvent*) {
    m_histogram.Paint(*this);
}
