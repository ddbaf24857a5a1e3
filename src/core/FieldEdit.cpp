#include "core/FieldEdit.h"

#include "core/Collection.h"

#include <QHash>
#include <QSet>

namespace {

// The records of a list by key, found in one pass: an edit may touch thousands.
template <class List> QHash<std::uint32_t, CEntryBase*> RecordsByKey(const List& list) {
    QHash<std::uint32_t, CEntryBase*> records;
    records.reserve(list.Count());
    for (int i = 0; i < list.Count(); ++i)
        records.insert(list.At(i)->GetKey(), list.At(i));
    return records;
}

} // namespace

int CFieldChanges::RecordCount() const {
    // A record with several changed fields counts once: keys 4, 4 and 9 give 2.
    QSet<std::uint32_t> keys;
    for (const SFieldChange& change : m_changes)
        keys.insert(change.key);
    return static_cast<int>(keys.size());
}

void CFieldChanges::Apply(CCollection& collection) const {
    const auto records =
        m_list ? RecordsByKey(collection.Entries(*m_list)) : RecordsByKey(collection.Items());
    for (const SFieldChange& change : m_changes)
        if (CEntryBase* record = records.value(change.key))
            change.field->set(*record, change.after);
}

void CFieldChanges::Revert(CCollection& collection) const {
    const auto records =
        m_list ? RecordsByKey(collection.Entries(*m_list)) : RecordsByKey(collection.Items());
    // std::views::reverse does not build with clang over this libstdc++.
    for (auto change = m_changes.rbegin(); change != m_changes.rend(); ++change)
        if (CEntryBase* record = records.value(change->key))
            change->field->set(*record, change->before);
}
