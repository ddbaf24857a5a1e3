#pragma once

#include "core/ColumnId.h"

#include <QString>
#include <QStringList>

#include <vector>

class CFieldTable;
class ColumnSet;
struct SRecordField;

// One text of a row that the filter searches: a field of the row's record, or a
// column that holds no field (the items of a country, a statistic). "field:" takes
// any of its names.
struct SFilterField {
    // Nothing for a column's cell.
    const SRecordField* field = nullptr;
    ColumnId column = ColumnId::Number;
    QStringList names;

    bool operator==(const SFilterField& other) const {
        return field == other.field && column == other.column;
    }
};

// What a list whose rows are records of the table (none for other rows) and whose
// columns are the set searches: every field that has a text, then every column of the
// set that is no field, shown or hidden ("#" never). The moment a record was made is
// no field of its sheet and is left out. A field is named by its column's
// title in the set and in the column menu, by its export name and by its label on
// the edit sheet.
std::vector<SFilterField> FilterFields(const CFieldTable* fields, const ColumnSet& set);
