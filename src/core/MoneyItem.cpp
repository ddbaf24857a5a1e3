/*
 * Holds what money items share: their info lines, the stored form of their value and issue data,
 * and the table describing those fields to cells, SQL, placeholders, columns, grouping and search.
 * The stored form is split in two parts, so a caller can place other data between them.
 */
#include "core/MoneyItem.h"

#include "core/DisplayFormats.h"
#include "core/DocArchive.h"
#include "core/FieldAccess.h"
#include "core/ReferenceEntry.h"

using namespace Qt::StringLiterals;

void CMoneyItem::GetInfoLines(QStringList& lines, int maxCount, const IRecordLookup*) const {
    ReferenceEntry::AppendLine(lines, maxCount, GetFullTitle());
    if (!GetQuality().isEmpty())
        ReferenceEntry::AppendLine(lines, maxCount, "Quality: "_L1 + GetQuality());
    AppendCommonInfoTail(lines, maxCount);
}

QString CMoneyItem::NominalText() const {
    return DisplayFormats::Number(m_nominal);
}

// The order of the Io calls is the stored layout, and reading and writing share it; swapping two
// lines would make existing data unreadable.
void CMoneyItem::SerializeValue(CDocArchive& ar) {
    ar.Io(m_inUse);
    ar.Io(m_nominal);
}

// The flag must be the same when writing and reading, or everything after the mint shifts.
void CMoneyItem::SerializeIssue(CDocArchive& ar, bool withMaterial) {
    ar.Io(m_regionalIssue);
    ar.Io(m_region);
    ar.Io(m_mint);
    if (withMaterial)
        ar.Io(m_material);
}

// Material counts too, even for an item stored without it.
bool CMoneyItem::HasPlainIssue() const {
    return m_regionalIssue == 0 && m_region.isEmpty() && m_mint.isEmpty() && m_material.isEmpty();
}

RecordFields CMoneyItem::MoneyFields() {
    using namespace FieldAccess;
    using enum FieldSearch;
    // Position in this array is not the output order; each output has its own rank. Mint, for
    // example, is at offset 1 among the cells but 3 in SQL. Within one rank base each offset is
    // used once, so a new field needs a free one. Static storage keeps the rows alive after the
    // call returns.
    static constexpr SRecordField kFields[] = {
        {.cell = {"Nominal"_L1, CellRank::kFamily + 0},
         .sql = {"NOMINAL"_L1, SqlRank::kFamily + 0},
         .placeholder = {"[nominal]"_L1, PlaceholderRank::kFamily + 0},
         .column = ColumnId::Nominal,
         .grouping = ViewKind::ByNominal,
         .search = Equals,
         .access = Number<&CMoneyItem::m_nominal, ExportKind::Nominal>()},
        {.cell = {"InUse"_L1, CellRank::kFamily + 4},
         .sql = {"IN_USE"_L1, SqlRank::kFamily + 5},
         .placeholder = {"[in_use]"_L1, PlaceholderRank::kFamily + 4},
         .column = ColumnId::Usage,
         .access = Flag<&CMoneyItem::m_inUse>()},
        // The SQL script has the flag among the money columns; the cell came later.
        {.cell = {"RegionalIssue"_L1, CellRank::kAddedFamily + 0},
         .sql = {"IS_REGIONAL"_L1, SqlRank::kFamily + 1},
         .access = Flag<&CMoneyItem::m_regionalIssue>()},
        {.cell = {"Region"_L1, CellRank::kFamily + 3},
         .sql = {"REGION"_L1, SqlRank::kFamily + 2},
         .placeholder = {"[region]"_L1, PlaceholderRank::kFamily + 3},
         .column = ColumnId::Region,
         .grouping = ViewKind::ByRegion,
         .search = Contains,
         .access = Text<&CMoneyItem::m_region>()},
        {.cell = {"Mint"_L1, CellRank::kFamily + 1},
         .sql = {"MINT"_L1, SqlRank::kFamily + 3},
         .placeholder = {"[mint]"_L1, PlaceholderRank::kFamily + 1},
         .column = ColumnId::Mint,
         .grouping = ViewKind::ByMint,
         .search = Contains,
         .access = Text<&CMoneyItem::m_mint>()},
        {.cell = {"Material"_L1, CellRank::kFamily + 2},
         .sql = {"MATERIAL"_L1, SqlRank::kFamily + 4},
         .placeholder = {"[material]"_L1, PlaceholderRank::kFamily + 2},
         .column = ColumnId::Material,
         .grouping = ViewKind::ByMaterial,
         .search = Contains,
         .access = Text<&CMoneyItem::m_material>()},
    };
    return kFields;
}
