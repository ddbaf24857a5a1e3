#include "core/ItemList.h"
#include "exchange/ImportItems.h"
#include "exchange/ImportMapping.h"
#include "exchange/ImportTable.h"
#include "exchange/TellicoReader.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

// Reads arbitrary bytes as Tellico's XML and takes what it read through the mapping
// into items of its kind: never a crash, nothing read from a file that was refused,
// one item per entry.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    CImportTable table;
    CollectibleKind kind = CollectibleKind::Coin;
    if (!TellicoReader::ReadXml(bytes, {}, table, kind)) {
        if (table.RowCount() != 0 || table.ColumnCount() != 0)
            std::abort();
        return 0;
    }
    CItemList items(kind);
    CImportMapping mapping(items, table);
    mapping.MatchByName();
    mapping.Warnings();
    ImportItems::Build(mapping, items);
    if (items.Count() != table.RowCount())
        std::abort();
    return 0;
}
