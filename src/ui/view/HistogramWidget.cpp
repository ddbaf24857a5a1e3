/*
 * Hosts the chart in a widget, which draws itself through the chart and saves or copies what it
 * draws. New or cleared data passes through Changed, which keeps the screen reader text and the
 * painted picture in step. Saving and copying both take their pixels from Picture.
 */
#include "ui/view/HistogramWidget.h"

#include "core/AppSettings.h"
#include "core/DisplayFormats.h"
#include "ui/view/AccessibleRole.h"
#include "ui/view/WaitCursor.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QDateTime>
#include <QGuiApplication>
#include <QImageWriter>

namespace {

// Only marked for translation here; tr() translates it when the dialog is opened.
const char* const kBmpFilter = QT_TRANSLATE_NOOP("CHistogramWidget", "Color Bitmap, BMP (*.bmp)");
const QString kBmpSuffix = QStringLiteral("bmp");

// "1985: 3 items; 1990: 5 items" for screen readers.
QString Describe(const SHistogramData& data) {
    if (data.bars.empty())
        return QObject::tr("No data in view.");
    QStringList bars;
    for (const SHistogramBar& bar : data.bars)
        bars << QStringLiteral("%1: %2").arg(bar.label).arg(bar.value);
    return bars.join(QStringLiteral("; "));
}

} // namespace

CHistogramWidget::CHistogramWidget(QWidget* parent)
    : QWidget(parent), m_dialogs(StandardSaveDialogs()) {
    setObjectName(QStringLiteral("histogram"));
    SetAccessibleRole(*this, QAccessible::Chart);
    setAccessibleName(tr("Histogram"));
    // Qt no longer fills the background first, so the chart's painting has to cover the area
    // itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    Changed();
}

void CHistogramWidget::SetData(const SHistogramData& data) {
    m_chart.SetData(data);
    Changed();
}

void CHistogramWidget::Clear() {
    m_chart.Clear();
    Changed();
}

// The data stay the same, so a repaint is enough and the description is left alone.
void CHistogramWidget::SetMenu(bool on) {
    m_chart.SetMenu(on);
    update();
}

void CHistogramWidget::Changed() {
    setAccessibleDescription(Describe(m_chart.Data()));
    update();
}

QString CHistogramWidget::ProposedFileName(std::int64_t secondsSince1970) const {
    const QString pattern =
        CAppSettings::Read(m_chart.Data().income ? Settings::SaveIncomeImageFileFormat
                                                 : Settings::SaveStatisticsByCenturyFileFormat);
    return DisplayFormats::FormatTime(pattern, secondsSince1970);
}

void CHistogramWidget::SaveAs() {
    const QString path = m_dialogs.chooseFile(
        window(), {tr("Save As"), ProposedFileName(QDateTime::currentSecsSinceEpoch()),
                   tr(kBmpFilter), kBmpSuffix});
    // An empty path means that the dialog was cancelled, which is no error.
    if (path.isEmpty())
        return;
    bool written = false;
    {
        // The inner block ends the wait cursor before an error message can open.
        CWaitCursor wait;
        // RGB888 has no alpha channel, so the picture goes to the writer as plain 24-bit colour.
        const QImage picture = Picture().convertToFormat(QImage::Format_RGB888);
        QImageWriter writer(path, "bmp");
        written = !picture.isNull() && writer.write(picture);
    }
    if (!written)
        m_dialogs.showError(window(), tr("Unable to create image!"));
}

void CHistogramWidget::CopyToClipboard() {
    QGuiApplication::clipboard()->setImage(Picture());
}

QImage CHistogramWidget::Picture() {
    // grab() renders the widget afresh through paintEvent, so the picture has the widget's present
    // size and needs no earlier painting.
    return grab().toImage();
}

void CHistogramWidget::paintEvent(QPaintEvent*) {
    m_chart.Paint(*this);
}

void CHistogramWidget::contextMenuEvent(QContextMenuEvent* event) {
    if (m_chart.HasMenu())
        emit MenuRequested(event->globalPos());
}
