#pragma once

#include <QFont>
#include <QRect>
#include <QString>

#include <functional>
#include <vector>

class CListModel;
class QFontMetrics;
class QPagedPaintDevice;
class QPaintDevice;
class QPainter;

// Prints the main list as a ruled table under a page header, with a footer. It
// copies the row count and the column layout when it is made and paginates for one
// device; the cell texts are read from the list as each page is drawn, so any page
// is drawn without laying out the others.
class CListPrinter {
public:
    static constexpr int kMarginMm = 10;
    static constexpr double kCellPoints = 8;
    static constexpr double kHeaderPoints = 12;
    static constexpr double kFooterPoints = 6;
    static constexpr const char* kPageNumberFormat = "%d of %d";
    static constexpr const char* kHeaderTitle = "Vellumark";
    static constexpr const char* kFooterText = "Vellumark";

    // Paginates the list for the device the pages go to (a printer, a PDF writer).
    CListPrinter(const CListModel& list, const QPaintDevice& device);

    int RowCount() const { return m_rowCount; }
    int RowsPerPage() const { return m_rowsPerPage; }
    int PageCount() const { return m_pageCount; }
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
    struct SColumn {
        int dataColumn;
        QString title;
        int width;
        Qt::Alignment alignment;
    };

    void Paginate(const QPaintDevice& device);
    void DrawPageHeader(QPainter& painter, int page) const;
    void DrawColumnHeader(QPainter& painter, int top) const;
    void DrawRow(QPainter& painter, const QFontMetrics& metrics, int row, int top) const;
    QRect CellRect(int column, int top) const;
    QString PageNumberText(int page) const;

    const CListModel& m_list;
    int m_rowCount;
    std::vector<SColumn> m_columns;
    // Left edge of each column and the right edge of the last, from the printable left.
    std::vector<int> m_edges;
    QFont m_cellFont;
    QFont m_titleFont;
    QFont m_headerFont;
    QFont m_footerFont;
    QSize m_pageSize;
    QRect m_printable;
    int m_rowHeight = 0;
    int m_pageHeaderHeight = 0;
    int m_cellPadding = 0;
    int m_lineWidth = 0;
    int m_rowsPerPage = 1;
    int m_pageCount = 1;
};
