/*
 * Prints a list as a ruled table over as many pages as its rows and columns need. The constructor
 * fixes the row count, the column layout and the page division from one device's measures; Print
 * then draws pages through PrintPage, so it should get a device with the same measures. Columns
 * that do not fit side by side are split into bands, and each block of rows is printed once per
 * band before the next block begins. PrintPage first reads a page's cells, because their widths
 * decide the column edges that all later drawing uses.
 */
#include "print/ListPrinter.h"

#include "browse/ListModel.h"
#include "print/PrintFonts.h"

#include <QFontMetrics>
#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr double kHundredthsMmPerInch = 2540;
constexpr QColor kColumnHeaderShade{232, 232, 232};
// The rules' width, in points.
constexpr double kLineWidthPoints = 0.25;

// For example, 10 mm at 600 dpi is 10 * 100 * 600 / 2540 = 236.2, rounded to 236 device units.
int MillimetresToDevice(int millimetres, int dpi) {
    return qRound(millimetres * 100 * dpi / kHundredthsMmPerInch);
}

// A page less its margins, in the device's units.
QRect PrintableRect(QSize page, int dpiX, int dpiY) {
    const int marginX = MillimetresToDevice(CListPrinter::kMarginMm, dpiX);
    const int marginY = MillimetresToDevice(CListPrinter::kMarginMm, dpiY);
    return QRect(QPoint(0, 0), page).adjusted(marginX, marginY, -marginX, -marginY);
}

// One line of a cell's text, shortened with an ellipsis when wider than the cell.
void DrawCell(QPainter& painter, const QFontMetrics& metrics, const QRect& cell,
              Qt::Alignment alignment, const QString& text, int advance) {
    // The caller passes the text's measured width in advance, so only a shortened text has to be
    // measured again.
    if (text.isEmpty())
        return;
    QString shown = text;
    if (advance > cell.width()) {
        shown = metrics.elidedText(text, Qt::ElideRight, cell.width());
        advance = metrics.horizontalAdvance(shown);
    }
    const int x = alignment & Qt::AlignRight ? cell.left() + cell.width() - advance : cell.left();
    // drawText takes the baseline, not the top. For a cell 20 high with a font height of 16 and an
    // ascent of 12, it lies 2 + 12 = 14 below the cell's top.
    const int baseline = cell.top() + (cell.height() - metrics.height()) / 2 + metrics.ascent();
    painter.drawText(QPoint(x, baseline), shown);
}

} // namespace

// The members build on one another: the page size gives the printable area, whose width the layout
// needs, and Paginate needs them all. The row count is taken once, so the number of pages stays
// fixed even if the list changes later.
CListPrinter::CListPrinter(const CListModel& list, const QPaintDevice& device, PrintedColumns which)
    : m_list(list), m_rowCount(list.RowCount()), m_pageSize(device.width(), device.height()),
      m_printable(PrintableRect(m_pageSize, device.logicalDpiX(), device.logicalDpiY())),
      m_layout(list, which, device.logicalDpiX(), m_printable.width()) {
    Paginate(device);
}

// Tries the columns on an upright page and turns the page only when they do not fit there at full
// size. The trial uses a copy of the page layout, so the device itself is not changed.
QPageLayout::Orientation CListPrinter::Orientation(const CListModel& list, PrintedColumns which,
                                                   const QPagedPaintDevice& device) {
    if (which == PrintedColumns::All)
        return QPageLayout::Portrait;
    QPageLayout upright = device.pageLayout();
    upright.setOrientation(QPageLayout::Portrait);
    const int dpiX = device.logicalDpiX();
    const QRect printable =
        PrintableRect(upright.paintRectPixels(dpiX).size(), dpiX, device.logicalDpiY());
    return CPrintLayout(list, which, dpiX, printable.width()).FitsAtFullSize()
               ? QPageLayout::Portrait
               : QPageLayout::Landscape;
}

void CListPrinter::Paginate(const QPaintDevice& device) {
    const int dpiX = device.logicalDpiX();
    const int dpiY = device.logicalDpiY();
    m_headerFont = PrintFont(PrintFace::Sans, kHeaderPoints, dpiY);
    m_footerFont = PrintFont(PrintFace::Serif, kFooterPoints, dpiY);
    m_lineWidth = PointsToDevice(kLineWidthPoints, dpiX);

    // Heights of a line of text, as the text "X" measures in each font.
    const QFontMetrics cell(m_layout.CellFont());
    const QFontMetrics header(m_headerFont);
    const QFontMetrics footer(m_footerFont);
    m_rowHeight = cell.height() + 4;

    // The number and the title share this strip, so it takes the tallest of the plain line, the
    // page number and the title, which may wrap on a narrow page.
    m_pageHeaderHeight = std::max(
        {header.height() + 4,
         header.boundingRect(m_printable, Qt::AlignRight | Qt::TextSingleLine, PageNumberText(1))
             .height(),
         header.boundingRect(m_printable, Qt::TextWordWrap, QString::fromLatin1(kHeaderTitle))
             .height()});
    const int footerHeight = footer.height() + 2;
    const int remaining = m_printable.height() - m_rowHeight - m_pageHeaderHeight - footerHeight;
    // Each row takes its height plus one unit for the rule, and one row is held back as spare
    // room: 1000 units at a row height of 19 give 1000 / 20 - 1 = 49 rows. The minimum of 1 also
    // keeps the next division valid.
    m_rowsPerPage = std::max(1, std::abs(remaining) / std::abs(m_rowHeight + 1) - 1);
    // Rounded up: 101 rows at 49 per page need (101 + 48) / 49 = 3 pages. An empty list still gets
    // one page.
    const int rowPages = std::max(1, (m_rowCount + m_rowsPerPage - 1) / m_rowsPerPage);
    m_pageCount = rowPages * static_cast<int>(m_layout.Bands().size());
}

// Pages count from 1 and the bands change fastest: with two bands, pages 1 and 3 show the first,
// pages 2 and 4 the second. The layout must hold at least one band.
const CPrintLayout::SBand& CListPrinter::BandOf(int page) const {
    const auto& bands = m_layout.Bands();
    return bands[static_cast<size_t>(page - 1) % bands.size()];
}

// The integer division gives all bands of one block the same rows. With two bands and 49 rows per
// page, pages 3 and 4 both start at row 49, counted from 0.
int CListPrinter::FirstRow(int page) const {
    return (page - 1) / static_cast<int>(m_layout.Bands().size()) * m_rowsPerPage;
}

// The last block holds the remainder, such as 101 - 98 = 3 rows, and an empty list gives 0.
int CListPrinter::RowsOn(int page) const {
    return std::clamp(m_rowCount - FirstRow(page), 0, m_rowsPerPage);
}

QString CListPrinter::PageNumberText(int page) const {
    if (m_layout.Bands().size() == 1)
        return QString::asprintf(kPageNumberFormat, page, m_pageCount);
    const CPrintLayout::SBand& band = BandOf(page);
    return u"Page %1 of %2 \u00b7 columns %3\u2013%4"_s.arg(page)
        .arg(m_pageCount)
        .arg(band.firstPosition)
        .arg(band.lastPosition);
}

// Returns the cells row by row in one flat list: entry i belongs to row i / count and column i %
// count, and the advances run parallel to the texts. The widest advance of each column is gathered
// on the way, for PageWidths.
CListPrinter::SPageCells CListPrinter::ReadCells(const SPageColumns& columns, int page) const {
    const int first = FirstRow(page);
    // The list may have lost rows since the job began; those print empty.
    const int filled =
        std::clamp(std::min(m_rowCount, m_list.RowCount()) - first, 0, m_rowsPerPage);
    const QFontMetrics metrics(m_layout.CellFont());
    const size_t count = columns.columns.size();
    SPageCells cells{
        std::vector<QString>(static_cast<size_t>(filled) * count), {}, std::vector<int>(count, 0)};
    for (size_t cell = 0; cell < cells.texts.size(); ++cell) {
        QString& text = cells.texts[cell];
        const size_t column = cell % count;
        // Line breaks and runs of blanks become single spaces, as a cell is drawn on one line.
        text = m_list
                   .CellOfDataColumn(first + static_cast<int>(cell / count),
                                     columns.columns[column]->dataColumn)
                   .simplified();
        // Widths are remembered by text across pages, so a repeated value is measured once. This
        // holds only while every entry is measured in the cell font.
        auto known = m_advances.constFind(text);
        if (known == m_advances.cend())
            known = m_advances.insert(text, metrics.horizontalAdvance(text));
        cells.advances.push_back(*known);
        cells.widest[column] = std::max(cells.widest[column], *known);
    }
    return cells;
}

void CListPrinter::PrintPage(QPainter& painter, int page) const {
    const CPrintLayout::SBand& band = BandOf(page);
    SPageColumns columns;
    for (const int index : band.columns)
        columns.columns.push_back(&m_layout.Columns()[static_cast<size_t>(index)]);
    const SPageCells cells = ReadCells(columns, page);
    // Running sums from the left margin, one more than there are columns: widths 50 and 30 give
    // the edges 0, 50 and 80.
    columns.edges.assign(1, 0);
    for (const int width : m_layout.PageWidths(band, cells.widest))
        columns.edges.push_back(columns.edges.back() + width);

    painter.save();
    painter.setBackgroundMode(Qt::TransparentMode);
    painter.setPen(QPen(Qt::black, m_lineWidth));
    DrawPageHeader(painter, page);

    const int tableTop = m_printable.top() + m_pageHeaderHeight;
    const int pitch = m_rowHeight + 1;
    // The column header reports its own height, since a title on two lines pushes the rows down.
    const int rowsTop = tableTop + DrawColumnHeader(painter, columns, tableTop) + 1;
    const int bottom = rowsTop + m_rowsPerPage * pitch;
    // The rules: a line above each row and below the last, and the columns' edges
    // from the first row down. Rows past the end of the list stay empty.
    const int left = m_printable.left();
    for (int i = 0; i <= m_rowsPerPage; ++i)
        painter.drawLine(left, rowsTop + i * pitch, left + columns.edges.back(),
                         rowsTop + i * pitch);
    for (const int edge : columns.edges)
        painter.drawLine(left + edge, rowsTop, left + edge, bottom);
    // Drawing the column header left the title font set, so the cell font has to be chosen again.
    painter.setFont(m_layout.CellFont());
    const QFontMetrics metrics(m_layout.CellFont());
    const size_t count = columns.columns.size();
    for (size_t cell = 0; cell < cells.texts.size(); ++cell) {
        const size_t column = cell % count;
        const int top = rowsTop + static_cast<int>(cell / count) * pitch;
        DrawCell(painter, metrics, CellRect(columns, column, top, m_rowHeight),
                 columns.columns[column]->alignment, cells.texts[cell], cells.advances[cell]);
    }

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

// Draws the shaded title row at top and returns its height, from which PrintPage places the rows.
int CListPrinter::DrawColumnHeader(QPainter& painter, const SPageColumns& page, int top) const {
    painter.setFont(m_layout.TitleFont());
    const QFontMetrics metrics(m_layout.TitleFont());
    const bool squeezed = m_layout.SqueezesColumns();
    // A title wider than its column takes a second line, in the room that the
    // rows per page keep spare.
    int lines = 1;
    // Squeezed columns keep a single line and shorten their titles instead. Otherwise one title
    // that is too wide makes the whole row two lines high.
    if (!squeezed)
        for (size_t c = 0; c < page.columns.size(); ++c)
            if (metrics.horizontalAdvance(page.columns[c]->title) >
                CellRect(page, c, top, m_rowHeight).width())
                lines = 2;
    const int height = m_rowHeight + (lines - 1) * metrics.lineSpacing();
    const QRect row(m_printable.left(), top, page.edges.back(), height);
    painter.fillRect(row, kColumnHeaderShade);
    painter.drawRect(row);
    for (size_t c = 0; c < page.columns.size(); ++c) {
        const int left = m_printable.left() + page.edges[c];
        painter.drawRect(QRect(left, top, page.edges[c + 1] - page.edges[c], height));
        const QRect cell = CellRect(page, c, top, height);
        const QString& title = page.columns[c]->title;
        const Qt::Alignment alignment = page.columns[c]->alignment | Qt::AlignVCenter;
        if (squeezed)
            painter.drawText(cell, alignment | Qt::TextSingleLine,
                             metrics.elidedText(title, Qt::ElideRight, cell.width()));
        else
            painter.drawText(cell, alignment | Qt::TextWordWrap, title);
    }
    return height;
}

// The column's area less the padding on both sides. In a column narrower than its padding the
// width stops at 0 rather than turning negative.
QRect CListPrinter::CellRect(const SPageColumns& page, size_t column, int top, int height) const {
    const int left = m_printable.left() + page.edges[column];
    const int right = m_printable.left() + page.edges[column + 1];
    const int padding = m_layout.CellPadding();
    return QRect(left + padding, top, std::max(0, right - left - 2 * padding), height);
}

// Prints the pages from first to last, cut to those that exist, and calls pagePrinted after each
// one. False means that the device could not be started, advanced to a new page or finished.
bool CListPrinter::Print(QPagedPaintDevice& device, int first, int last,
                         const std::function<void()>& pagePrinted) const {
    first = std::max(first, 1);
    last = std::min(last, m_pageCount);
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    for (int page = first; page <= last; ++page) {
        // Beginning to paint already provides the first page, so a new one is asked for only
        // between pages; otherwise the output would open with a blank page.
        if (page > first && !device.newPage())
            return false;
        PrintPage(painter, page);
        if (pagePrinted)
            pagePrinted();
    }
    return painter.end();
}
