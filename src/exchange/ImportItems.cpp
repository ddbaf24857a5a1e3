/*
 * Builds one item per table row from the field assignments of a mapping. Build first works out
 * what holds for all rows: the filled fields with their readers, the columns destined for the
 * comments and the names of custom fields. Then it goes through the rows, fills the fields, adds
 * comment lines and pictures, and hands each finished item to the list.
 */
#include "exchange/ImportItems.h"

#include "browse/ColumnSet.h"
#include "core/Collectible.h"
#include "core/CustomFieldNames.h"
#include "core/Interfaces.h"
#include "core/ItemList.h"
#include "core/RecordField.h"
#include "exchange/ImportMapping.h"

#include <vector>

using namespace Qt::StringLiterals;

namespace ImportItems {

namespace {

// Line breaks as the records keep them: CR LF.
QString WithRecordLineBreaks(QStringView cell) {
    if (!cell.contains(u'\n') && !cell.contains(u'\r'))
        return cell.toString();
    QString text;
    text.reserve(cell.size() + 8);
    for (qsizetype i = 0; i < cell.size(); ++i) {
        // A lone CR and a lone LF each become one break. CR LF is taken as a pair; without
        // skipping its LF, one break would turn into two.
        if (cell[i] == u'\r') {
            text += "\r\n"_L1;
            if (i + 1 < cell.size() && cell[i + 1] == u'\n')
                ++i;
        } else if (cell[i] == u'\n') {
            text += "\r\n"_L1;
        } else {
            text += cell[i];
        }
    }
    return text;
}

// A custom field that a column fills is named after it unless the user named it.
void NameCustomFields(const CImportMapping& mapping, CItemList& items) {
    const CCustomFieldNames defaults;
    for (const CImportMapping::STarget& target : mapping.Targets()) {
        if (!target.column || !target.field->column)
            continue;
        const std::optional<int> custom = CustomFieldOf(*target.field->column);
        if (custom && items.Names().GetCustomField(*custom) == defaults.GetCustomField(*custom))
            items.Names().SetCustomField(*custom,
                                         mapping.Table().Columns()[*target.column].Title());
    }
}

} // namespace

void Build(const CImportMapping& mapping, CItemList& items, std::optional<std::uint32_t> firstIndex,
           IProgress* progress) {
    const CImportTable& table = mapping.Table();
    struct SFill {
        const SRecordField* field;
        int column;
        CCellReader reader;
    };
    std::vector<SFill> fills;
    for (int t = 0; t < static_cast<int>(mapping.Targets().size()); ++t) {
        const CImportMapping::STarget& target = mapping.Targets()[static_cast<std::size_t>(t)];
        if (!target.column)
            continue;
        // The reader is made once per column because ReaderFor may go through all rows to settle
        // the decimal sign.
        fills.push_back({target.field, *target.column, mapping.ReaderFor(t)});
        // An index column switches the numbering off for all rows, even those whose index cell is
        // blank.
        if (target.field->column == ColumnId::Index)
            firstIndex.reset();
    }
    std::vector<int> toComments;
    for (const int column : mapping.UnusedColumns())
        if (mapping.ToComments(column))
            toComments.push_back(column);
    NameCustomFields(mapping, items);

    if (progress)
        progress->Start(table.RowCount());
    for (int row = 0; row < table.RowCount(); ++row) {
        std::unique_ptr<CCollectible> item = items.CreateElement();
        if (firstIndex)
            item->SetIndex(*firstIndex + static_cast<std::uint32_t>(row));
        for (const SFill& fill : fills) {
            const QStringView cell = table.Cell(row, fill.column);
            // Text is stored even when blank and so replaces what a new item starts with. For
            // other types a blank or unreadable cell leaves the starting value.
            if (fill.reader.Type() == ImportValueType::Text)
                fill.field->access.read(*item, WithRecordLineBreaks(cell));
            else if (fill.reader.IsBlank(cell))
                continue;
            else if (const std::optional<QString> value = fill.reader.Read(cell))
                fill.field->access.read(*item, *value);
        }
        // Has to follow the fills, since a column may have filled the comments itself. Comments of
        // "Rare" and a leftover column Album with A3 give "Rare", a line break and "Album: A3".
        QStringList lines;
        for (const int column : toComments)
            if (const QStringView cell = table.Cell(row, column); !cell.trimmed().isEmpty())
                lines << table.Columns()[column].Title() + ": "_L1 + WithRecordLineBreaks(cell);
        if (!lines.isEmpty()) {
            if (!item->GetComments().isEmpty())
                lines.prepend(item->GetComments());
            item->SetComments(lines.join("\r\n"_L1));
        }
        for (const CItemImage& picture : table.Pictures(row))
            item->AppendImage(picture);
        // Ownership passes to the list and item is empty afterwards, so this comes last.
        items.Append(std::move(item));
        if (progress)
            progress->Step();
    }
    if (progress)
        progress->End();
}

} // namespace ImportItems
