#include "exchange/ExportFormat.h"

#include <array>
#include <utility>

using namespace Qt::StringLiterals;

namespace {
template <class Format, std::size_t N>
Format FormatOfEnding(const QString& path,
                      const std::array<std::pair<QLatin1StringView, Format>, N>& endings) {
    // Four characters include the dot of ".xml" but not that of ".html": "List.HTML" is looked up
    // as "html". A path shorter than four characters is taken whole and matches no entry.
    const QString ending = path.right(4).toLower();
    for (const auto& [text, format] : endings)
        if (ending == text)
            return format;
    // An enumeration used with this template needs a None member.
    return Format::None;
}
} // namespace

ExportFormat ExportFormatOf(const QString& path, bool sheetCsv) {
    static constexpr std::array<std::pair<QLatin1StringView, ExportFormat>, 6> kEndings{{
        {".xml"_L1, ExportFormat::Xml},
        {".xls"_L1, ExportFormat::Xls},
        {".txt"_L1, ExportFormat::Txt},
        {".csv"_L1, ExportFormat::Csv},
        {".sql"_L1, ExportFormat::Sql},
        {"xlsx"_L1, ExportFormat::Xlsx},
    }};
    const ExportFormat format = FormatOfEnding(path, kEndings);
    return format == ExportFormat::Csv && sheetCsv ? ExportFormat::SheetCsv : format;
}

SaveViewFormat SaveViewFormatOf(const QString& path, bool sheetCsv) {
    static constexpr std::array<std::pair<QLatin1StringView, SaveViewFormat>, 8> kEndings{{
        {".xml"_L1, SaveViewFormat::Xml},
        {".rtf"_L1, SaveViewFormat::Rtf},
        {".xls"_L1, SaveViewFormat::Xls},
        {".htm"_L1, SaveViewFormat::SimpleHtml},
        {"html"_L1, SaveViewFormat::StyledHtml},
        {".txt"_L1, SaveViewFormat::Txt},
        {".csv"_L1, SaveViewFormat::Csv},
        {"xlsx"_L1, SaveViewFormat::Xlsx},
    }};
    const SaveViewFormat format = FormatOfEnding(path, kEndings);
    return format == SaveViewFormat::Csv && sheetCsv ? SaveViewFormat::SheetCsv : format;
}
