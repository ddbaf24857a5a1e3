#pragma once

#include <QString>
#include <QStringView>

#include <vector>

// Where the columns of a rich-text table end on an A4 page, in twips. The columns
// keep their widths in the list (a pixel of the screen is 15 twips); a table wider
// than the upright page turns the page on its side, and a table wider than that is
// made narrower, but no column narrower than its longest word, which a word
// processor would otherwise break letter by letter.
class CRtfTableLayout {
public:
    static constexpr int kTwipsPerPixel = 15;
    // The table's text: 8 points.
    static constexpr int kFontHalfPoints = 16;
    // Space between a cell's borders and its text, on each side.
    static constexpr int kCellGap = 90;
    static constexpr int kPaperShortSide = 11906;
    static constexpr int kPaperLongSide = 16838;
    static constexpr int kMargin = 1134;

    explicit CRtfTableLayout(const std::vector<int>& pixelWidths);

    // Makes the column no narrower than the longest word of the text.
    void Fit(size_t column, QStringView text);

    bool Landscape() const;
    // The right edge of each column, from the left margin.
    std::vector<int> Boundaries() const;

private:
    // Each column as wide as the list shows it, or its longest word.
    std::vector<int> NaturalWidths() const;

    std::vector<int> m_widths;
    std::vector<int> m_least;
};

// The width of a text in twips in the table's font (Arial, or the metric-compatible
// Liberation Sans that stands in for it).
int RtfTextTwips(QStringView text);
