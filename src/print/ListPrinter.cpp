#include "print/ListPrinter.h"

#include "browse/ListModel.h"

#include <QFontMetrics>
#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Where "Arial" and "Times New Roman" are not installed, their metric-compatible
// faces take their place, so the pages keep their layout.
const QStringList kSansFaces{u"Arial"_s, u"Liberation Sans"_s, u"Arimo"_s, u"Helvetica"_s,
                             u"Nimbus Sans"_s};
const QStringList kSerifFaces{u"Times New Roman"_s, u"Liberation Serif"_s, u"Tinos"_s, u"Times"_s,
                              u"Nimbus Roman"_s};

constexpr double kPointsPerInch = 72;
constexpr double kHundredthsMmPerInch = 2540;
constexpr QColor kColumnHeaderShade{232, 232, 232};
// Space between a cell's rules and its text, and the rules' width, in points.
constexpr double kCellPaddingPoints = 1.5;
constexpr double kLineWidthPoints = 0.25;

int PointsToDevice(double points, int dpi) {
    return std::max(1, qRound(points * dpi / kPointsPerInch));
}

// A point font sized in the device's units, so that it draws alike on the device and
// on a preview that scales the device's units to the screen.
QFont DeviceFont(const QStringList& faces, QFont::StyleHint hint, double points, int dpi) {
    QFont font;
    font.setFamilies(faces);
    font.setStyleHint(hint);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setPixelSize(PointsToDevice(points, dpi));
    return font;
}

int MillimetresToDevice(int millimetres, int dpi) {
    return qRound(millimetres * 100 * dpi / kHundredthsMmPerInch);
}

} // namespace

CListPrinter::CListPrinter(const CListModel& list, const QPaintDevice& device)
    : m_list(list), m_rowCount(list.RowCount()) {
    const ColumnSet& set = list.Columns();
    for (int position = 0; position < list.ColumnCount(); ++position) {
        const int dataColumn = list.DataColumn(position);
        const ColumnSpec& spec = set.Column(dataColumn);
        // Hidden columns print too, with the width they had when shown.
        m_columns.push_back({dataColumn, list.ColumnTitle(position), spec.width,
                             spec.rightAligned ? Qt::AlignRight : Qt::AlignLeft});
    }
    Paginate(device);
}

void CListPrinter::Paginate(const QPaintDevice& device) {
    const int dpiX = device.logicalDpiX();
    const int dpiY = device.logicalDpiY();
    m_cellFont = DeviceFont(kSansFaces, QFont::SansSerif, kCellPoints, dpiY);
    m_titleFont = m_cellFont;
    m_titleFont.setBold(true);
    m_headerFont = DeviceFont(kSansFaces, QFont::SansSerif, kHeaderPoints, dpiY);
    m_footerFont = DeviceFont(kSerifFaces, QFont::Serif, kFooterPoints, dpiY);
    m_cellPadding = PointsToDevice(kCellPaddingPoints, dpiX);
    m_lineWidth = PointsToDevice(kLineWidthPoints, dpiX);

    // Heights of a line of text, as the text "X" measures in each font.
    const QFontMetrics cell(m_cellFont);
    const QFontMetrics header(m_headerFont);
    const QFontMetrics footer(m_footerFont);
    m_rowHeight = cell.height() + 4;

    m_pageSize = QSize(device.width(), device.height());
    const int marginX = MillimetresToDevice(kMarginMm, dpiX);
    const int marginY = MillimetresToDevice(kMarginMm, dpiY);
    m_printable = QRect(QPoint(0, 0), m_pageSize).adjusted(marginX, marginY, -marginX, -marginY);

    // Integer arithmetic, so the last edge is the printable width exactly.
    qint64 total = 0;
    for (const SColumn& column : m_columns)
        total += column.width;
    m_edges.assign(1, 0);
    qint64 running = 0;
    for (const SColumn& column : m_columns) {
        running += column.width;
        m_edges.push_back(total > 0 ? static_cast<int>(running * m_printable.width() / total) : 0);
    }

    m_pageHeaderHeight = std::max(
        {header.height() + 4,
         header.boundingRect(m_printable, Qt::AlignRight | Qt::TextSingleLine, PageNumberText(1))
             .height(),
         header.boundingRect(m_printable, Qt::TextWordWrap, QString::fromLatin1(kHeaderTitle))
             .height()});
    const int footerHeight = footer.height() + 2;
    const int remaining = m_printable.height() - m_rowHeight - m_pageHeaderHeight - footerHeight;
    m_rowsPerPage = std::max(1, std::abs(remaining) / std::abs(m_rowHeight + 1) - 1);
    m_pageCount = std::max(1, (m_rowCount + m_rowsPerPage - 1) / m_rowsPerPage);
}

QString CListPrinter::PageNumberText(int page) const {
    return QString::asprintf(kPageNumberFormat, page, m_pageCount);
}

void CListPrinter::PrintPage(QPainter& painter, int page) const {
    painter.save();
    painter.setBackgroundMode(Qt::TransparentMode);
    painter.setPen(QPen(Qt::black, m_lineWidth));
    DrawPageHeader(painter, page);

    const int tableTop = m_printable.top() + m_pageHeaderHeight;
    const int pitch = m_rowHeight + 1;
    DrawColumnHeader(painter, tableTop);
    painter.setFont(m_cellFont);
    const QFontMetrics metrics(m_cellFont);
    const int first = (page - 1) * m_rowsPerPage;
    for (int i = 0; i < m_rowsPerPage; ++i)
        DrawRow(painter, metrics, first + i, tableTop + (i + 1) * pitch);
    const int bottom = tableTop + (m_rowsPerPage + 1) * pitch;
    painter.drawLine(m_printable.left(), bottom, m_printable.left() + m_edges.back(), bottom);

    painter.setFont(m_footerFont);
    painter.drawText(m_printable, Qt::AlignLeft | Qt::AlignBottom | Qt::TextSingleLine,
                     QString::fromLatin1(kFooterText));
    painter.restore();
}

void CListPrinter::DrawPageHeader(QPainter& painter, int page) const {
    painter.setFont(m_headerFont);
    const QRect header(m_printable.topLeft(), QSize(m_printable.width(), m_pageHeaderHeight));
    painter.drawText(header, Qt::AlignRight | Qt::AlignTop | Qt::TextSingleLine,
                     PageNumberText(page));
    painter.drawText(header, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                     QString::fromLatin1(kHeaderTitle));
}

void CListPrinter::DrawColumnHeader(QPainter& painter, int top) const {
    painter.setFont(m_titleFont);
    const QFontMetrics metrics(m_titleFont);
    const QRect row(m_printable.left(), top, m_edges.back(), m_rowHeight);
    painter.fillRect(row, kColumnHeaderShade);
    painter.drawRect(row);
    for (size_t c = 0; c < m_columns.size(); ++c) {
        const int left = m_printable.left() + m_edges[c];
        painter.drawRect(QRect(left, top, m_edges[c + 1] - m_edges[c], m_rowHeight));
        const QRect cell = CellRect(static_cast<int>(c), top);
        painter.drawText(cell, m_columns[c].alignment | Qt::AlignVCenter | Qt::TextSingleLine,
                         metrics.elidedText(m_columns[c].title, Qt::ElideRight, cell.width()));
    }
}

void CListPrinter::DrawRow(QPainter& painter, const QFontMetrics& metrics, int row, int top) const {
    const int pitch = m_rowHeight + 1;
    // The list may have lost rows since the job began; those print empty.
    const bool filled = row < m_rowCount && row < m_list.RowCount();
    for (size_t c = 0; c < m_columns.size(); ++c) {
        const int left = m_printable.left() + m_edges[c];
        painter.drawLine(left, top, left, top + pitch);
        painter.drawLine(left, top, m_printable.left() + m_edges[c + 1], top);
        if (!filled)
            continue;
        const QRect cell = CellRect(static_cast<int>(c), top);
        const QString text = m_list.CellOfDataColumn(row, m_columns[c].dataColumn).simplified();
        painter.drawText(cell, m_columns[c].alignment | Qt::AlignVCenter | Qt::TextSingleLine,
                         metrics.elidedText(text, Qt::ElideRight, cell.width()));
    }
    const int right = m_printable.left() + m_edges.back();
    painter.drawLine(right, top, right, top + pitch);
}

QRect CListPrinter::CellRect(int column, int top) const {
    const int left = m_printable.left() + m_edges[static_cast<size_t>(column)];
    const int right = m_printable.left() + m_edges[static_cast<size_t>(column) + 1];
    return QRect(left + m_cellPadding, top, std::max(0, right - left - 2 * m_cellPadding),
                 m_rowHeight);
}

bool CListPrinter::Print(QPagedPaintDevice& device, int first, int last,
                         const std::function<void()>& pagePrinted) const {
    first = std::max(first, 1);
    last = std::min(last, m_pageCount);
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    for (int page = first; page <= last; ++page) {
        if (page > first && !device.newPage())
            return false;
        PrintPage(painter, page);
        if (pagePrinted)
            pagePrinted();
    }
    return painter.end();
}
