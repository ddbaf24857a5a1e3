#include "browse/ListFilter.h"

#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

// Parses arbitrary text as the filter box's words and matches it against a row whose
// cells are parts of the same text: never a crash, and a parse of the parsed text
// keeps it.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString text =
        QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const CListFilter filter = CListFilter::Parse(text);
    if (filter.Text() != text)
        std::abort();
    const std::vector<QStringList> names{{QStringLiteral("Country")},
                                         {QStringLiteral("Year")},
                                         {QStringLiteral("Price")},
                                         {QStringLiteral("Mint"), QStringLiteral("Mint mark")}};
    const CFilterMatcher matcher(filter, names);
    // The row: the text's quarters as the four cells, folded as the list keeps them.
    QByteArray folded;
    std::vector<std::uint32_t> bounds;
    const qsizetype quarter = text.size() / 4;
    for (int cell = 0; cell < 4; ++cell) {
        bounds.push_back(static_cast<std::uint32_t>(folded.size()));
        const qsizetype from = cell * quarter;
        AppendFilterFolded(cell == 3 ? QStringView(text).sliced(from)
                                     : QStringView(text).sliced(from, quarter),
                           folded);
        folded += SFilterRow::kCellEnd;
    }
    bounds.push_back(static_cast<std::uint32_t>(folded.size()));
    const bool shown = matcher.Matches({folded, bounds});
    if (matcher.ShowsEveryRow() && !shown)
        std::abort();
    return 0;
}
