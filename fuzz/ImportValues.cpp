#include "exchange/ImportValues.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

// Reads arbitrary text as the import's numbers, years, dates and flags: never a crash,
// and a number is always in the C form its field's reader takes.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString cell =
        QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    for (const bool decimalComma : {false, true}) {
        if (const std::optional<QString> number = ImportValues::Number(cell, decimalComma)) {
            bool ok = false;
            number->toDouble(&ok);
            if (!ok)
                std::abort();
        }
    }
    ImportValues::Year(cell);
    ImportValues::Date(cell);
    ImportValues::Flag(cell);
    ImportValues::UsesDecimalComma(1, [&cell](int) { return QStringView(cell); });
    return 0;
}
