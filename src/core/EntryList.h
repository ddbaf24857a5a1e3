#pragma once

#include "core/EntryBase.h"
#include "core/RecordList.h"

// The reference entry types a document keeps.
enum class EntryType { Currency, Country, QualityLevel, Contact };
constexpr int kEntryTypeCount = 4;

// A list of reference entries of one type.
class CEntryList : public CRecordList<CEntryBase> {
public:
    explicit CEntryList(EntryType type) : m_type(type) {}

    EntryType Type() const { return m_type; }
    std::unique_ptr<CEntryBase> CreateElement() const override;
    // The fields of the list's type, also while the list is empty.
    const CFieldTable& Fields() const;

    // Key of the first entry whose title equals the text exactly; nothing when none.
    std::optional<std::uint32_t> FindKeyByName(const QString& name) const;
    // First entry whose title equals the text exactly; nullptr when none.
    CEntryBase* FindByName(const QString& name) const;
    // Exchange sort by a criterion; a criterion the entries do not handle changes nothing.
    void Sort(EntrySort criterion);

private:
    void SortElements(EntrySort criterion);

    EntryType m_type;
};
