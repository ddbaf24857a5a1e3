#include "print/PrintLayout.h"

#include "browse/ListModel.h"
#include "print/PrintFonts.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <optional>
#include <utility>

namespace {

// Space between a cell's rules and its text.
constexpr double kCellPaddingPoints = 1.5;
// The sizes tried from full size down to the smallest readable one.
constexpr int kScaleSteps = 8;

double ScaleAt(int step) {
    constexpr double smallest = CPrintLayout::kSmallestCellPoints / CPrintLayout::kCellPoints;
    return 1 - step * (1 - smallest) / kScaleSteps;
}

int Ceil(double value) {
    return static_cast<int>(std::ceil(value));
}

// The narrowest width that holds the text on at most two lines broken between words.
double TwoLineWidth(const QFontMetricsF& metrics, const QString& text) {
    const QStringList words = text.split(u' ', Qt::SkipEmptyParts);
    double best = metrics.horizontalAdvance(text);
    for (qsizetype split = 1; split < words.size(); ++split)
        best = std::min(best, std::max(metrics.horizontalAdvance(words.first(split).join(u' ')),
                                       metrics.horizontalAdvance(words.sliced(split).join(u' '))));
    return best;
}

int WidthOf(const std::vector<int>& widths, const std::vector<int>& columns) {
    int total = 0;
    for (const int column : columns)
        total += widths[static_cast<size_t>(column)];
    return total;
}

// Shares an amount among columns in proportion to their weights, each at most its
// weight; rounded up, the shares cover the amount, rounded down they stay within it.
std::vector<int> Share(qint64 amount, const std::vector<int>& weights, bool roundUp) {
    const qint64 total = std::accumulate(weights.begin(), weights.end(), qint64{0});
    std::vector<int> shares(weights.size(), 0);
    if (total <= 0)
        return shares;
    amount = std::min(amount, total);
    for (size_t i = 0; i < weights.size(); ++i)
        shares[i] = static_cast<int>((amount * weights[i] + (roundUp ? total - 1 : 0)) / total);
    return shares;
}

} // namespace

CPrintLayout::CPrintLayout(const CListModel& list, PrintedColumns which, int dpi,
                           int printableWidth)
    : m_printableWidth(printableWidth), m_fixedWidths(which == PrintedColumns::All) {
    CollectColumns(list, which);
    if (m_fixedWidths)
        ShareThePageWidth(dpi);
    else
        LayOut(dpi);
}

void CPrintLayout::CollectColumns(const CListModel& list, PrintedColumns which) {
    if (list.CurrentSetIndex() < 0)
        return;
    const ColumnSet& set = list.Columns();
    const auto add = [this, &set](int dataColumn, int position) {
        const ColumnSpec& spec = set.Column(dataColumn);
        m_columns.push_back({dataColumn, spec.title,
                             spec.rightAligned ? Qt::AlignRight : Qt::AlignLeft,
                             spec.numeric || spec.rightAligned, position, 0, 0});
        m_screenWidths.push_back(spec.width);
        return static_cast<int>(m_columns.size()) - 1;
    };
    if (which == PrintedColumns::All) {
        for (int dataColumn = 0; dataColumn < set.Count(); ++dataColumn)
            m_printed.push_back(add(dataColumn, dataColumn + 1));
        return;
    }
    for (int position = 0; position < list.ColumnCount(); ++position) {
        const int dataColumn = list.DataColumn(position);
        if (set.Column(dataColumn).visible)
            m_printed.push_back(add(dataColumn, static_cast<int>(m_printed.size()) + 1));
    }
    const auto printedIndex = [this](int dataColumn) -> std::optional<int> {
        for (const int index : m_printed)
            if (m_columns[static_cast<size_t>(index)].dataColumn == dataColumn)
                return index;
        return std::nullopt;
    };
    // Bands repeat the row number, hidden or not, so that their rows can be matched.
    if (const std::optional<int> number = set.Find(ColumnId::Number)) {
        const std::optional<int> printed = printedIndex(*number);
        m_keys.push_back(printed ? *printed : add(*number, 0));
    }
    if (const std::optional<int> title = set.Find(ColumnId::Title))
        if (const std::optional<int> index = printedIndex(*title))
            m_keys.push_back(*index);
}

// Every column in data order, the running sums of their widths scaled to the page.
void CPrintLayout::ShareThePageWidth(int dpi) {
    SScaled scaled = Measure(1, dpi);
    const qint64 total = std::accumulate(m_screenWidths.begin(), m_screenWidths.end(), qint64{0});
    qint64 running = 0;
    int edge = 0;
    for (size_t i = 0; i < m_screenWidths.size(); ++i) {
        running += m_screenWidths[i];
        // Integer arithmetic, so the last edge is the printable width exactly.
        const int next = total > 0 ? static_cast<int>(running * m_printableWidth / total) : 0;
        scaled.widths[i] = next - edge;
        scaled.minWidths[i] = 0;
        edge = next;
    }
    Apply(std::move(scaled), {SingleBand()});
}

// The largest size at which the columns fit across the page, down to the smallest
// readable one; below that, bands at the largest size that needs no more bands than
// the smallest.
void CPrintLayout::LayOut(int dpi) {
    std::vector<SScaled> sizes;
    for (int step = 0; step <= kScaleSteps; ++step)
        sizes.push_back(Measure(ScaleAt(step), dpi));
    for (SScaled& scaled : sizes)
        if (WidthOf(scaled.widths, m_printed) <= m_printableWidth) {
            Apply(std::move(scaled), {SingleBand()});
            return;
        }
    const size_t fewest = Pack(sizes.back()).size();
    for (SScaled& scaled : sizes) {
        std::vector<SBand> bands = Pack(scaled);
        if (bands.size() <= fewest) {
            Apply(std::move(scaled), std::move(bands));
            return;
        }
    }
}

CPrintLayout::SScaled CPrintLayout::Measure(double scale, int dpi) const {
    SScaled scaled{scale, PrintFont(PrintFace::Sans, kCellPoints * scale, dpi), {}, 0, {}, {}};
    scaled.titleFont = scaled.cellFont;
    scaled.titleFont.setBold(true);
    scaled.padding = PointsToDevice(kCellPaddingPoints, dpi);
    const QFontMetricsF titles(scaled.titleFont);
    for (size_t i = 0; i < m_columns.size(); ++i) {
        const int least = Ceil(TwoLineWidth(titles, m_columns[i].title)) + 2 * scaled.padding;
        const int width = qRound(m_screenWidths[i] * dpi / kScreenDpi * scale);
        scaled.widths.push_back(std::max(width, least));
        scaled.minWidths.push_back(least);
    }
    return scaled;
}

CPrintLayout::SBand CPrintLayout::SingleBand() const {
    return {m_printed, m_printed.empty() ? 0 : 1, static_cast<int>(m_printed.size())};
}

std::vector<CPrintLayout::SBand> CPrintLayout::Pack(const SScaled& scaled) const {
    const int keysWidth = WidthOf(scaled.widths, m_keys);
    std::vector<SBand> bands;
    SBand band;
    int used = 0;
    for (const int index : m_printed) {
        if (std::ranges::find(m_keys, index) != m_keys.end())
            continue;
        const int width = scaled.widths[static_cast<size_t>(index)];
        if (!band.columns.empty() && used + width > m_printableWidth)
            bands.push_back(std::exchange(band, SBand{}));
        if (band.columns.empty()) {
            band.columns = m_keys;
            used = keysWidth;
        }
        band.columns.push_back(index);
        band.lastPosition = m_columns[static_cast<size_t>(index)].position;
        used += width;
    }
    if (!band.columns.empty())
        bands.push_back(std::move(band));
    if (bands.empty())
        bands.push_back(SingleBand());
    // The bands' ranges of places follow one another from the first to the last, the
    // repeated columns counted where the list shows them.
    int next = 1;
    for (SBand& each : bands) {
        each.firstPosition = next;
        next = each.lastPosition + 1;
    }
    bands.back().lastPosition = static_cast<int>(m_printed.size());
    return bands;
}

void CPrintLayout::Apply(SScaled scaled, std::vector<SBand> bands) {
    m_scale = scaled.scale;
    m_cellFont = std::move(scaled.cellFont);
    m_titleFont = std::move(scaled.titleFont);
    m_padding = scaled.padding;
    for (size_t i = 0; i < m_columns.size(); ++i) {
        m_columns[i].width = scaled.widths[i];
        m_columns[i].minWidth = scaled.minWidths[i];
    }
    m_bands = std::move(bands);
}

std::vector<int> CPrintLayout::PageWidths(const SBand& band,
                                          std::span<const int> widestTexts) const {
    std::vector<int> widths;
    for (const int index : band.columns)
        widths.push_back(m_columns[static_cast<size_t>(index)].width);
    if (m_fixedWidths)
        return widths;
    const auto column = [this, &band](size_t i) -> const SColumn& {
        return m_columns[static_cast<size_t>(band.columns[i])];
    };
    std::vector<int> wanted;
    for (size_t i = 0; i < widths.size(); ++i) {
        wanted.push_back(widestTexts[i] > 0 ? widestTexts[i] + 2 * m_padding : 0);
        if (column(i).number)
            widths[i] = std::max(widths[i], wanted[i]);
    }
    const int over = std::accumulate(widths.begin(), widths.end(), 0) - m_printableWidth;
    // Text columns give way to the numbers, down to their titles' width, or share the
    // room left over as their texts need it.
    std::vector<int> weights(widths.size(), 0);
    for (size_t i = 0; i < widths.size(); ++i)
        if (!column(i).number)
            weights[i] =
                over > 0 ? widths[i] - column(i).minWidth : std::max(0, wanted[i] - widths[i]);
    const std::vector<int> shares = Share(over > 0 ? over : -over, weights, over > 0);
    for (size_t i = 0; i < widths.size(); ++i)
        widths[i] += over > 0 ? -shares[i] : shares[i];
    return widths;
}
