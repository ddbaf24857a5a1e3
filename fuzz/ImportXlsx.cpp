#include "SheetImportCheck.h"
#include "exchange/ImportTable.h"
#include "exchange/SpreadsheetReader.h"

#include <QByteArray>
#include <QList>

#include <cstddef>
#include <cstdint>

namespace {
// The members of a workbook, in the order the input gives them, split at NUL bytes; a
// ZIP is read as it is.
constexpr const char* kMembers[] = {"xl/worksheets/sheet1.xml", "xl/sharedStrings.xml",
                                    "xl/styles.xml", "xl/workbook.xml"};
const QByteArray kWorkbook = "<workbook><workbookPr/><sheets><sheet name=\"Coins\"/></sheets>"
                             "</workbook>";
} // namespace

// Reads arbitrary bytes as an Excel workbook, and takes the table through the mapping
// into coins: never a crash, nothing read from a workbook that was refused, one item
// per row.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    CImportTable table;
    COutcome read;
    if (bytes.startsWith("PK")) {
        read = SpreadsheetReader::ReadBytes(bytes, std::nullopt, table);
    } else {
        const QList<QByteArray> parts = bytes.split('\0');
        SSheetChoice choice;
        read = XlsxReader::Read(
            [&](const QByteArray& name) -> std::optional<QByteArray> {
                for (qsizetype i = 0; i < static_cast<qsizetype>(std::size(kMembers)); ++i)
                    if (name == kMembers[i])
                        return i < parts.size()            ? parts[i]
                               : name == "xl/workbook.xml" ? kWorkbook
                                                           : std::optional<QByteArray>();
                return std::nullopt;
            },
            std::nullopt, table, choice);
    }
    return CheckSheetImport(read, table);
}
