/*
 * Joins the field parts of a record kind into one table and indexes it for the exports, the
 * search, the templates and the list. The constructor does all the sorting and indexing;
 * afterwards the lookups only read. Most indexes hold pointers into the joined vector, so it must
 * not change once they are built.
 */
#include "core/RecordField.h"

#include <algorithm>

// The accessor for the chosen mode must be set, as it is called without a check; a field with mode
// None never matches.
bool SRecordField::Matches(const CEntryBase& record, const QString& keyword, bool matchCase) const {
    switch (search) {
    case FieldSearch::Contains:
        return access.contains(record, keyword, matchCase);
    case FieldSearch::Equals:
        return access.equals(record, keyword);
    case FieldSearch::None:
        break;
    }
    return false;
}

CFieldTable::CFieldTable(std::initializer_list<RecordFields> parts) {
    for (const RecordFields part : parts)
        m_fields.insert(m_fields.end(), part.begin(), part.end());
    // The first part's length marks where the kind's own fields begin.
    m_sharedCount = parts.size() > 0 ? parts.begin()->size() : 0;
    std::vector<const SRecordField*> placeholders;
    // Addresses are taken only now that every part has been copied in; growing the vector later
    // would leave them dangling.
    for (const SRecordField& field : m_fields) {
        if (!field.cell.tag.isEmpty() || !field.sql.name.isEmpty())
            m_exported.push_back(&field);
        if (field.search != FieldSearch::None)
            m_searched.push_back(&field);
        if (!field.placeholder.name.isEmpty())
            placeholders.push_back(&field);
        // The first field to claim a column keeps it, so an earlier part wins over a later one.
        // Groupings follow the same rule.
        if (field.column && !m_ofColumn[ColumnSlot(*field.column)])
            m_ofColumn[ColumnSlot(*field.column)] = &field;
        if (field.grouping && !m_ofGrouping[static_cast<std::size_t>(*field.grouping)])
            m_ofGrouping[static_cast<std::size_t>(*field.grouping)] = &field;
    }
    // Equal ranks keep their table order. A field with only an SQL column is placed by its cell
    // rank too.
    std::stable_sort(
        m_exported.begin(), m_exported.end(),
        [](const SRecordField* a, const SRecordField* b) { return a->cell.rank < b->cell.rank; });
    std::stable_sort(placeholders.begin(), placeholders.end(),
                     [](const SRecordField* a, const SRecordField* b) {
                         return a->placeholder.rank < b->placeholder.rank;
                     });
    // Ranks below 100 go to the common list and the rest to the kind's. Since the input is sorted,
    // both lists stay in rank order.
    for (const SRecordField* field : placeholders) {
        const SPlaceholder placeholder{field->placeholder.name, field->access.text,
                                       field->placeholder.breaksAsHtml};
        (field->placeholder.rank < PlaceholderRank::kFamily ? m_commonPlaceholders
                                                            : m_kindPlaceholders)
            .push_back(placeholder);
    }
}

const SRecordField* CFieldTable::OfImportTag(QStringView lowerTag) const {
    if (lowerTag.isEmpty())
        return nullptr;
    // Length and first letter rule out nearly every field before the full comparison;
    // an import asks this for every cell it reads.
    const QChar first = lowerTag.front();
    // The tag is not empty here, so the size test also rules out fields without a cell before
    // front() is called. Fields without a read function are passed over.
    for (const SRecordField& field : m_fields)
        if (field.access.read && field.cell.tag.size() == lowerTag.size() &&
            QChar(field.cell.tag.front()).toLower() == first &&
            lowerTag.compare(field.cell.tag, Qt::CaseInsensitive) == 0)
            return &field;
    return nullptr;
}

bool CFieldTable::AnyMatches(const CEntryBase& record, const QString& keyword,
                             bool matchCase) const {
    // Stops at the first match; with no searched fields the answer is false.
    return std::any_of(m_searched.begin(), m_searched.end(), [&](const SRecordField* field) {
        return field->Matches(record, keyword, matchCase);
    });
}

// Unlike the import lookup, this also finds fields that have no read function.
const SRecordField* CFieldTable::OfCell(QLatin1StringView tag) const {
    for (const SRecordField& field : m_fields)
        if (field.cell.tag == tag)
            return &field;
    return nullptr;
}
