#include "SheetImportCheck.h"
#include "exchange/ImportTable.h"
#include "exchange/SpreadsheetReader.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>

// Reads arbitrary bytes as the content of a LibreOffice Calc spreadsheet (a ZIP is read
// as it is), and takes the table through the mapping into coins: never a crash,
// nothing read from a sheet that was refused, one item per row.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    CImportTable table;
    SSheetChoice choice;
    const COutcome read = bytes.startsWith("PK")
                              ? SpreadsheetReader::ReadBytes(bytes, std::nullopt, table)
                              : OdsReader::ReadContent(bytes, std::nullopt, table, choice);
    return CheckSheetImport(read, table);
}
