#include "core/ItemList.h"
#include "exchange/CsvReader.h"
#include "exchange/ImportItems.h"
#include "exchange/ImportMapping.h"
#include "exchange/ImportTable.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

// Reads arbitrary bytes as a text table, detected and with the semicolon forced, and
// takes it through the mapping into coins: never a crash, nothing read from a table
// that was refused, one item per row.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    for (const SCsvOptions& options : {SCsvOptions{}, SCsvOptions{u';', {}, false}}) {
        CImportTable table;
        if (!CsvReader::Read(bytes, options, table)) {
            if (table.RowCount() != 0 || table.ColumnCount() != 0)
                std::abort();
            continue;
        }
        CItemList items(CollectibleKind::Coin);
        CImportMapping mapping(items, table);
        mapping.MatchByName();
        mapping.Warnings();
        ImportItems::Build(mapping, items);
        if (items.Count() != table.RowCount())
            std::abort();
    }
    return 0;
}
