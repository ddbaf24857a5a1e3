#include "exchange/RtfTableLayout.h"

#include <algorithm>
#include <array>
#include <numeric>

namespace {

// Advance widths of the printable ASCII characters, space to tilde, in thousandths of
// the font size: the metrics that Arial shares with Helvetica and Liberation Sans.
constexpr std::array<short, 95> kAsciiWidths{
    278, 278, 355, 556, 556, 889, 667, 191, 333, 333, 389, 584, 278, 333,  278, 278, 556, 556, 556,
    556, 556, 556, 556, 556, 556, 556, 278, 278, 584, 584, 584, 556, 1015, 667, 667, 722, 722, 667,
    611, 778, 722, 278, 500, 667, 556, 833, 722, 778, 667, 778, 722, 667,  611, 722, 667, 944, 667,
    667, 611, 278, 278, 278, 469, 556, 333, 556, 556, 500, 556, 556, 278,  556, 556, 222, 222, 500,
    222, 833, 556, 556, 556, 556, 333, 500, 278, 556, 500, 722, 500, 500,  500, 334, 260, 334, 584};
// Characters outside the table count as wide as the font size, which no letter of the
// font exceeds much.
constexpr int kOtherWidth = 1000;
constexpr int kTwipsPerPoint = 20;
// A cell's gaps and room for its borders beside its text.
constexpr int kCellRoom = 2 * CRtfTableLayout::kCellGap + 30;

int CharacterWidth(QChar c) {
    // An accented letter is as wide as its letter.
    if (c.unicode() >= 0x80 && c.decompositionTag() != QChar::NoDecomposition)
        c = c.decomposition().front();
    if (c.unicode() >= 0x20 && c.unicode() < 0x7f)
        return kAsciiWidths[c.unicode() - 0x20];
    return kOtherWidth;
}

int Sum(const std::vector<int>& widths) {
    return std::accumulate(widths.begin(), widths.end(), 0);
}

} // namespace

int RtfTextTwips(QStringView text) {
    int thousandths = 0;
    for (const QChar c : text)
        thousandths += CharacterWidth(c);
    constexpr int perThousand = CRtfTableLayout::kFontHalfPoints * kTwipsPerPoint / 2;
    return (thousandths * perThousand + 999) / 1000;
}

CRtfTableLayout::CRtfTableLayout(const std::vector<int>& pixelWidths)
    : m_least(pixelWidths.size(), kCellRoom) {
    for (const int pixels : pixelWidths)
        m_widths.push_back(pixels * kTwipsPerPixel);
}

void CRtfTableLayout::Fit(size_t column, QStringView text) {
    int& least = m_least[column];
    qsizetype start = 0;
    for (qsizetype i = 0; i <= text.size(); ++i)
        if (i == text.size() || text[i].isSpace()) {
            least = std::max(least, RtfTextTwips(text.sliced(start, i - start)) + kCellRoom);
            start = i + 1;
        }
}

std::vector<int> CRtfTableLayout::NaturalWidths() const {
    std::vector<int> widths;
    for (size_t i = 0; i < m_widths.size(); ++i)
        widths.push_back(std::max(m_widths[i], m_least[i]));
    return widths;
}

bool CRtfTableLayout::Landscape() const {
    return Sum(NaturalWidths()) > kPaperShortSide - 2 * kMargin;
}

std::vector<int> CRtfTableLayout::Boundaries() const {
    const std::vector<int> natural = NaturalWidths();
    const int page = (Landscape() ? kPaperLongSide : kPaperShortSide) - 2 * kMargin;
    std::vector<int> widths = natural;
    // The columns shrink in proportion to their widths; one that would shrink below
    // its longest word keeps the word's width, and the others share the page again.
    std::vector<bool> held(widths.size(), false);
    for (bool again = Sum(natural) > page; again;) {
        again = false;
        qint64 heldWidth = 0;
        qint64 shrinking = 0;
        for (size_t i = 0; i < widths.size(); ++i) {
            if (held[i])
                heldWidth += m_least[i];
            else
                shrinking += natural[i];
        }
        const qint64 room = std::max<qint64>(0, page - heldWidth);
        for (size_t i = 0; i < widths.size(); ++i) {
            if (held[i])
                continue;
            widths[i] = static_cast<int>(natural[i] * room / shrinking);
            if (widths[i] < m_least[i]) {
                widths[i] = m_least[i];
                held[i] = true;
                again = true;
            }
        }
    }
    std::vector<int> boundaries;
    int edge = 0;
    for (const int width : widths)
        boundaries.push_back(edge += width);
    return boundaries;
}
