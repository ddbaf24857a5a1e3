#pragma once

#include "charts/Histogram.h"
#include "ui/view/SaveDialogs.h"

#include <QWidget>

#include <cstdint>

// The histogram of the By Year, By Century and By Income Year views, painted by
// CHistogram; its picture can be saved as a BMP file or copied.
class CHistogramWidget : public QWidget {
    Q_OBJECT
public:
    explicit CHistogramWidget(QWidget* parent = nullptr);

    const CHistogram& Chart() const { return m_chart; }
    void SetData(const SHistogramData& data);
    void Clear();
    // The context menu; off for a preview.
    void SetMenu(bool on);

    // The name a save proposes for a time (seconds since 1970): the income pattern
    // for By Income Year, the by-century pattern for By Year and By Century.
    QString ProposedFileName(std::int64_t secondsSince1970) const;
    // Asks for a file and writes the picture as shown as a BMP file.
    void SaveAs();
    void CopyToClipboard();
    void SetSaveDialogs(SSaveDialogs dialogs) { m_dialogs = std::move(dialogs); }

signals:
    // A right click (global position) while the chart has its menu.
    void MenuRequested(const QPoint& globalPos);

protected:
    void paintEvent(QPaintEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void Changed();
    // A pixel copy of the area as shown.
    QImage Picture();

    CHistogram m_chart;
    SSaveDialogs m_dialogs;
};
