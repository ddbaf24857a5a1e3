#pragma once

#include "charts/Histogram.h"

#include <QWidget>

// The histogram of the settings page: three fixed bars drawn with an appearance
// that is not stored yet.
class CHistogramPreview : public QWidget {
    Q_OBJECT
public:
    explicit CHistogramPreview(QWidget* parent = nullptr);

    const SHistogramLook& Look() const { return m_histogram.Look(); }
    void SetLook(const SHistogramLook& look);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    CHistogram m_histogram;
};
