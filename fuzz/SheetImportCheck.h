#pragma once

#include "core/ItemList.h"
#include "core/Outcome.h"
#include "exchange/ImportItems.h"
#include "exchange/ImportMapping.h"
#include "exchange/ImportTable.h"

#include <cstdlib>

// What every spreadsheet target checks after a read: nothing kept of a sheet that was
// refused, and one coin per row of a sheet that was read.
inline int CheckSheetImport(const COutcome& read, const CImportTable& table) {
    if (!read) {
        if (table.RowCount() != 0 || table.ColumnCount() != 0)
            std::abort();
        return 0;
    }
    CItemList items(CollectibleKind::Coin);
    CImportMapping mapping(items, table);
    mapping.MatchByName();
    mapping.Warnings();
    ImportItems::Build(mapping, items);
    if (items.Count() != table.RowCount())
        std::abort();
    return 0;
}
