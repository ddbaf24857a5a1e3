#pragma once

#include <QFont>
#include <QString>

#include <span>
#include <vector>

class CListModel;

// Which columns of the list a printout holds.
enum class PrintedColumns {
    // The columns the list shows, in their on-screen order, at their on-screen widths.
    Shown,
    // Every column of the set in data order, hidden ones too, sharing the page width.
    All,
};

// How the columns of a printed list share the page width: which columns print, the
// size of the text, each column's width, and the bands of columns that follow one
// another on further pages when the columns do not fit across one page.
class CPrintLayout {
public:
    static constexpr double kCellPoints = 8;
    // Below this the cell text is no longer easy to read; the table splits into bands.
    static constexpr double kSmallestCellPoints = 7;
    // A column prints as wide as a screen of this resolution shows it.
    static constexpr double kScreenDpi = 96;

    struct SColumn {
        int dataColumn;
        QString title;
        Qt::Alignment alignment;
        // A number is never cut: its column widens to the widest number on the page.
        bool number;
        // Place among the printed columns, from 1; 0 for the "#" column that bands
        // repeat although the list hides it.
        int position;
        // In device units at the layout's scale.
        int width;
        // The narrowest width that shows the title whole on at most two lines.
        int minWidth;
    };

    // Columns (indexes into Columns()) that print side by side on one page. Every
    // band but a single one starts with the "#" and the Title column.
    struct SBand {
        std::vector<int> columns;
        // The places among the printed columns that the band stands for: the bands'
        // ranges follow one another from the first place to the last.
        int firstPosition = 0;
        int lastPosition = 0;
    };

    // Lays the list's columns out across a printable width in the units of a device
    // of the given resolution.
    CPrintLayout(const CListModel& list, PrintedColumns which, int dpi, int printableWidth);

    // The columns fit across the page without being made smaller.
    bool FitsAtFullSize() const { return m_scale == 1 && m_bands.size() == 1; }
    // Every column of the set squeezed into the page width, texts cut to fit.
    bool SqueezesColumns() const { return m_fixedWidths; }
    double Scale() const { return m_scale; }
    const QFont& CellFont() const { return m_cellFont; }
    const QFont& TitleFont() const { return m_titleFont; }
    // Space between a cell's rules and its text.
    int CellPadding() const { return m_padding; }
    const std::vector<SColumn>& Columns() const { return m_columns; }
    const std::vector<SBand>& Bands() const { return m_bands; }

    // The widths of a band's columns on a page whose widest texts, one per column of
    // the band in the cell font, are these: numbers widen their columns, other text
    // columns share what room is left; the widths keep within the printable width as
    // long as the titles allow.
    std::vector<int> PageWidths(const SBand& band, std::span<const int> widestTexts) const;

private:
    struct SScaled {
        double scale;
        QFont cellFont;
        QFont titleFont;
        int padding;
        std::vector<int> widths;
        std::vector<int> minWidths;
    };

    void CollectColumns(const CListModel& list, PrintedColumns which);
    void ShareThePageWidth(int dpi);
    void LayOut(int dpi);
    SScaled Measure(double scale, int dpi) const;
    // Every printed column on one page.
    SBand SingleBand() const;
    // The printed columns as bands, each within the printable width where it can be.
    std::vector<SBand> Pack(const SScaled& scaled) const;
    void Apply(SScaled scaled, std::vector<SBand> bands);

    std::vector<SColumn> m_columns;
    // The columns of a single band: every column but a hidden "#".
    std::vector<int> m_printed;
    // The columns every band repeats.
    std::vector<int> m_keys;
    std::vector<int> m_screenWidths;
    int m_printableWidth;
    // Every column of the set sharing the page width, as the list's widths divide it.
    bool m_fixedWidths;
    double m_scale = 1;
    QFont m_cellFont;
    QFont m_titleFont;
    int m_padding = 0;
    std::vector<SBand> m_bands;
};
