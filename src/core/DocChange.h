#pragma once

#include "core/Collection.h"
#include "core/ListChange.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

// What playing a step back or forth touched: the elements it brought back or
// changed, per list, and whether the title or the custom field names changed.
struct SHistoryEffect {
    std::vector<std::uint32_t> items;
    std::array<std::vector<std::uint32_t>, kEntryTypeCount> entries;
    bool titleChanged = false;
    bool namesChanged = false;
};

// One step of the history: everything one operation changed in a collection. While
// it is attached, the lists tell it every change; the options and the custom field
// names are compared with their state at the start. Undo and redo are the same
// swap of the recorded states.
class CDocChange {
public:
    CDocChange(const CCollection& collection, QString text);

    const QString& Text() const { return m_text; }
    void SetText(QString text) { m_text = std::move(text); }

    // The lists of the collection tell the step their changes until detached.
    void Attach(CCollection& collection);
    void Detach(CCollection& collection);
    // Ends the recording: keeps the options and names only when they changed. False
    // when the step changed nothing.
    bool Finish(const CCollection& collection);

    // Elements came into or went out of the items (no type) or an entry list.
    bool ChangesMembers(std::optional<EntryType> list) const;

    void Revert(CCollection& collection, SHistoryEffect& effect);
    void Replay(CCollection& collection, SHistoryEffect& effect);

private:
    static constexpr int kNameLists = 1 + kEntryTypeCount;
    // Options and names trade places with the ones held.
    void SwapOptions(CCollection& collection, SHistoryEffect& effect);

    QString m_text;
    CListChange<CCollectible> m_items;
    std::array<CListChange<CEntryBase>, kEntryTypeCount> m_entries;
    // While recording, the state at the start; afterwards the other state, when it differs.
    std::optional<DocOptions> m_options;
    std::array<std::optional<CCustomFieldNames>, kNameLists> m_names;
};
