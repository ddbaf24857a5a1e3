#include "browse/FilterFields.h"

#include "browse/ColumnSet.h"
#include "core/RecordField.h"

#include <QLatin1StringView>

using namespace Qt::StringLiterals;

namespace {

// The labels of the item sheets that name a field other than its export name does.
struct SSheetLabel {
    QLatin1StringView cell;
    QLatin1StringView label;
};

constexpr SSheetLabel kSheetLabels[] = {
    {"Currency"_L1, "Currency name"_L1},
    {"Year"_L1, "Emmission year"_L1},
    {"InUse"_L1, "Coin in use"_L1},
    {"InUse"_L1, "Banknote in use"_L1},
    {"ReversRotation"_L1, "Rotation of revers"_L1},
    {"Price"_L1, "I've pay for it"_L1},
    {"RealPrice"_L1, "I know real price of it"_L1},
    {"Quality"_L1, "Quality levels"_L1},
    {"AuthorSignature"_L1, "with author signature?"_L1},
    {"SouvenirSheet"_L1, "In souvenir sheet"_L1},
};

// "Custom Field &1" as the menu shows it.
QString MenuTitle(const char* menuText) {
    return QString::fromLatin1(menuText).remove(u'&');
}

// The titles of a column: in the set, which names the custom fields, and in the menu.
void AddColumnNames(const ColumnSet& set, ColumnId column, QStringList& names) {
    if (const std::optional<int> index = set.Find(column))
        names << set.Column(*index).title;
    const SColumnKind& kind = ColumnKindOf(column);
    if (kind.title && *kind.title)
        names << QString::fromLatin1(kind.title);
    names << MenuTitle(kind.menuText);
}

SFilterField FieldOfRecord(const SRecordField& field, const ColumnSet& set) {
    SFilterField searched{&field, field.column.value_or(ColumnId::Number), {}};
    if (field.column)
        AddColumnNames(set, *field.column, searched.names);
    if (!field.cell.tag.isEmpty()) {
        searched.names << QString(field.cell.tag);
        for (const SSheetLabel& label : kSheetLabels)
            if (label.cell == field.cell.tag)
                searched.names << QString(label.label);
    }
    searched.names.removeAll(QString());
    searched.names.removeDuplicates();
    return searched;
}

} // namespace

std::vector<SFilterField> FilterFields(const CFieldTable* fields, const ColumnSet& set) {
    std::vector<SFilterField> searched;
    if (fields)
        for (const SRecordField& field : fields->Fields())
            if ((field.access.text || field.listText) && field.cell.tag != "Created"_L1)
                searched.push_back(FieldOfRecord(field, set));
    for (int index = 0; index < set.Count(); ++index) {
        const ColumnId column = set.Column(index).id;
        if (column == ColumnId::Number || (fields && fields->OfColumn(column)))
            continue;
        SFilterField cell{nullptr, column, {}};
        AddColumnNames(set, column, cell.names);
        cell.names.removeAll(QString());
        cell.names.removeDuplicates();
        searched.push_back(std::move(cell));
    }
    return searched;
}
