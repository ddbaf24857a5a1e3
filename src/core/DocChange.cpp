/*
 * Records what one operation changes in a collection so that it can be undone and redone. The step
 * is built before the operation, attached while it runs, then detached and finished; after that
 * Revert and Replay take turns. List changes arrive through recorders, while options and names are
 * copied at the start and compared at the end.
 */
#include "core/DocChange.h"

namespace {

// Names of the items (0) or of an entry list (1 + its type).
template <class Collection> auto& NamesOf(Collection& collection, int list) {
    return list == 0 ? collection.Items().Names()
                     : collection.Entries(static_cast<EntryType>(list - 1)).Names();
}

} // namespace

CDocChange::CDocChange(const CCollection& collection, QString text)
    : m_text(std::move(text)), m_options(collection.Options()) {
    for (int list = 0; list < kNameLists; ++list)
        m_names[static_cast<size_t>(list)] = NamesOf(collection, list);
}

// The lists get the addresses of this step's members, so it must stay alive and in place until
// Detach.
void CDocChange::Attach(CCollection& collection) {
    collection.Items().SetRecorder(&m_items);
    for (int type = 0; type < kEntryTypeCount; ++type)
        collection.Entries(static_cast<EntryType>(type))
            .SetRecorder(&m_entries[static_cast<size_t>(type)]);
}

void CDocChange::Detach(CCollection& collection) {
    collection.Items().SetRecorder(nullptr);
    for (int type = 0; type < kEntryTypeCount; ++type)
        collection.Entries(static_cast<EntryType>(type)).SetRecorder(nullptr);
}

bool CDocChange::Finish(const CCollection& collection) {
    if (m_options && *m_options == collection.Options())
        m_options.reset();
    bool changed = m_options.has_value() || !m_items.IsEmpty();
    for (int list = 0; list < kNameLists; ++list) {
        std::optional<CCustomFieldNames>& names = m_names[static_cast<size_t>(list)];
        if (names && *names == NamesOf(collection, list))
            names.reset();
        // The loop does not stop at the first change, because every unchanged copy still has to be
        // dropped.
        changed = changed || names.has_value();
    }
    for (const CListChange<CEntryBase>& entries : m_entries)
        changed = changed || !entries.IsEmpty();
    return changed;
}

bool CDocChange::ChangesMembers(std::optional<EntryType> list) const {
    return list ? m_entries[static_cast<size_t>(*list)].ChangesMembers() : m_items.ChangesMembers();
}

// Each swap leaves the state just replaced in the step: with title A before and B after, undo puts
// A back and keeps B for redo. The flags are set but not cleared here, so one effect can gather
// several steps.
void CDocChange::SwapOptions(CCollection& collection, SHistoryEffect& effect) {
    if (m_options) {
        effect.titleChanged = effect.titleChanged || m_options->title != collection.Options().title;
        std::swap(*m_options, collection.Options());
    }
    for (int list = 0; list < kNameLists; ++list)
        if (std::optional<CCustomFieldNames>& names = m_names[static_cast<size_t>(list)]) {
            std::swap(*names, NamesOf(collection, list));
            effect.namesChanged = true;
        }
}

// Undo takes the parts in exactly the reverse order of Replay: options and names, entry lists from
// last to first, then items.
void CDocChange::Revert(CCollection& collection, SHistoryEffect& effect) {
    SwapOptions(collection, effect);
    for (int type = kEntryTypeCount - 1; type >= 0; --type)
        m_entries[static_cast<size_t>(type)].Revert(
            collection.Entries(static_cast<EntryType>(type)),
            effect.entries[static_cast<size_t>(type)]);
    m_items.Revert(collection.Items(), effect.items);
}

void CDocChange::Replay(CCollection& collection, SHistoryEffect& effect) {
    m_items.Replay(collection.Items(), effect.items);
    for (int type = 0; type < kEntryTypeCount; ++type)
        m_entries[static_cast<size_t>(type)].Replay(
            collection.Entries(static_cast<EntryType>(type)),
            effect.entries[static_cast<size_t>(type)]);
    SwapOptions(collection, effect);
}
