#pragma once

#include "print/PrintLayout.h"

#include <QFont>
#include <QHash>
#include <QPageLayout>
#include <QRect>
#include <QString>

#include <functional>
#include <vector>

class CListModel;
class QPagedPaintDevice;
class QPaintDevice;
class QPainter;

// Prints the main list as a ruled table under a page header, with a footer. It
// copies the row count and the column layout when it is made and paginates for one
// device; the cell texts are read from the list as each page is drawn, so any page
// is drawn without laying out the others. Columns too wide for one page print in
// bands: the pages of a block of rows follow one another band by band.
class CListPrinter {
public:
    static constexpr int kMarginMm = 10;
    static constexpr double kHeaderPoints = 12;
    static constexpr double kFooterPoints = 6;
    static constexpr const char* kPageNumberFormat = "%d of %d";
    static constexpr const char* kHeaderTitle = "Vellumark";
    static constexpr const char* kFooterText = "Vellumark";

    // Paginates the list for the device the pages go to (a printer, a PDF writer).
    CListPrinter(const CListModel& list, const QPaintDevice& device,
                 PrintedColumns which = PrintedColumns::Shown);

    // Landscape when the columns are wider than the device's page upright.
    static QPageLayout::Orientation Orientation(const CListModel& list, PrintedColumns which,
                                                const QPagedPaintDevice& device);

    int RowCount() const { return m_rowCount; }
    int RowsPerPage() const { return m_rowsPerPage; }
    int PageCount() const { return m_pageCount; }
    const CPrintLayout& Layout() const { return m_layout; }
    // The first row (from 0) that a page holds, and how many; none on the pages of
    // empty ruled rows that an empty list prints.
    int FirstRow(int page) const;
    int RowsOn(int page) const;
    // The device's page in its units, which PrintPage draws in.
    QSize PageSize() const { return m_pageSize; }

    // Draws page 1..PageCount() in the device's units.
    void PrintPage(QPainter& painter, int page) const;
    // Prints the pages first..last, kept within the pages there are, onto the device
    // paginated for; pagePrinted follows each page. False when the device cannot be
    // painted on.
    bool Print(QPagedPaintDevice& device, int first, int last,
               const std::function<void()>& pagePrinted = {}) const;

private:
    // One page's columns: each's place in the layout and its left edge, and the
    // right edge of the last, from the printable left.
    struct SPageColumns {
        std::vector<const CPrintLayout::SColumn*> columns;
        std::vector<int> edges;
    };

    // A page's cell texts, row by row, with their widths in the cell font and the
    // widest of each column.
    struct SPageCells {
        std::vector<QString> texts;
        std::vector<int> advances;
        std::vector<int> widest;
    };

    void Paginate(const QPaintDevice& device);
    SPageCells ReadCells(const SPageColumns& columns, int page) const;
    const CPrintLayout::SBand& BandOf(int page) const;
    void DrawPageHeader(QPainter& painter, int page) const;
    // Draws the column header row and answers its height.
    int DrawColumnHeader(QPainter& painter, const SPageColumns& page, int top) const;
    QRect CellRect(const SPageColumns& page, size_t column, int top, int height) const;
    QString PageNumberText(int page) const;

    const CListModel& m_list;
    int m_rowCount;
    QSize m_pageSize;
    QRect m_printable;
    CPrintLayout m_layout;
    QFont m_headerFont;
    QFont m_footerFont;
    int m_rowHeight = 0;
    int m_pageHeaderHeight = 0;
    int m_lineWidth = 0;
    int m_rowsPerPage = 1;
    int m_pageCount = 1;
    // The widths of the cell texts measured so far: most texts recur from row to row.
    mutable QHash<QString, int> m_advances;
};
