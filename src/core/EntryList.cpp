/*
 * Makes, finds and sorts the reference entries of one list, whose type, fixed at construction,
 * decides which class CreateElement builds.
 */
#include "core/EntryList.h"

#include "core/Contact.h"
#include "core/Country.h"
#include "core/Currency.h"
#include "core/QualityLevel.h"

std::unique_ptr<CEntryBase> CEntryList::CreateElement() const {
    switch (m_type) {
    case EntryType::Currency:
        return std::make_unique<CCurrency>();
    case EntryType::Country:
        return std::make_unique<CCountry>();
    case EntryType::QualityLevel:
        return std::make_unique<CQualityLevel>();
    case EntryType::Contact:
        return std::make_unique<CContact>();
    }
    return nullptr;
}

const CFieldTable& CEntryList::Fields() const {
    // The table is the type's, not the entry's: it outlives the entry.
    return CreateElement()->Fields();
}

CEntryBase* CEntryList::FindByName(const QString& name) const {
    for (const auto& entry : m_elements)
        if (entry->GetTitle() == name)
            return entry.get();
    return nullptr;
}

std::optional<std::uint32_t> CEntryList::FindKeyByName(const QString& name) const {
    const CEntryBase* entry = FindByName(name);
    return entry ? std::optional(entry->GetKey()) : std::nullopt;
}

// The key order is copied only when a recorder is set, and the recorder hears of a sort only if
// that order changed.
void CEntryList::Sort(EntrySort criterion) {
    std::vector<std::uint32_t> before;
    if (m_recorder)
        before = KeyOrder();
    SortElements(criterion);
    if (m_recorder && before != KeyOrder())
        m_recorder->Reordered(std::move(before));
}

// Swaps each pair found out of order: C, A, B becomes A, C, B and then A, B, C. Entries that
// compare equal may change places. The first comparison that gives no order ends the sort.
void CEntryList::SortElements(EntrySort criterion) {
    const size_t n = m_elements.size();
    for (size_t i = 0; i + 1 < n; ++i) {
        for (size_t j = i + 1; j < n; ++j) {
            const std::optional<int> order = m_elements[i]->Compare(*m_elements[j], criterion);
            if (!order)
                return;
            if (*order > 0)
                std::swap(m_elements[i], m_elements[j]);
        }
    }
}
