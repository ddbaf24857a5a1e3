#include "exchange/ExportFormat.h"

#include <array>
#include <utility>

using namespace Qt::StringLiterals;

ExportFormat ExportFormatOf(const QString& path) {
    static constexpr std::array<std::pair<QLatin1StringView, ExportFormat>, 5> kEndings{{
        {".xml"_L1, ExportFormat::Xml},
        {".xls"_L1, ExportFormat::Xls},
        {".txt"_L1, ExportFormat::Txt},
        {".csv"_L1, ExportFormat::Csv},
        {".sql"_L1, ExportFormat::Sql},
    }};
    const QString ending = path.right(4).toLower();
    for (const auto& [text, format] : kEndings)
        if (ending == text)
            return format;
    return ExportFormat::None;
}
