#pragma once

#include "core/CustomFieldValues.h"

#include <array>
#include <cstdint>

// Names of a list's five custom fields, with the page flag and the five field flags.
class CCustomFieldNames : public CCustomFieldValues {
public:
    CCustomFieldNames() { Reset(); }

    // The names (present byte and five strings), then the flags (marker and six integers).
    bool Serialize(CDocArchive& ar) override;
    // The names only: on loading, a present byte of 0 keeps the current names.
    bool SerializeNames(CDocArchive& ar) { return CCustomFieldValues::Serialize(ar); }
    // Marker 1, page flag, field flags 1 to 5.
    bool SerializeFlags(CDocArchive& ar);
    // "Field 1" to "Field 5", every flag 1.
    void Reset();

    bool GetPageFlag() const { return m_pageFlag != 0; }
    void SetPageFlag(bool on) { m_pageFlag = on ? 1 : 0; }
    bool GetFieldFlag(int i) const { return m_fieldFlags[static_cast<size_t>(i)] != 0; }
    void SetFieldFlag(int i, bool on) { m_fieldFlags[static_cast<size_t>(i)] = on ? 1 : 0; }
    std::int32_t RawPageFlag() const { return m_pageFlag; }
    std::int32_t RawFieldFlag(int i) const { return m_fieldFlags[static_cast<size_t>(i)]; }

    bool operator==(const CCustomFieldNames& other) const = default;

private:
    std::int32_t m_pageFlag = 1;
    std::array<std::int32_t, kCount> m_fieldFlags{};
};
