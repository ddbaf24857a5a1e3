#include "core/CustomFieldNames.h"

#include "core/DocArchive.h"

bool CCustomFieldNames::Serialize(CDocArchive& ar) {
    return SerializeNames(ar) && SerializeFlags(ar);
}

bool CCustomFieldNames::SerializeFlags(CDocArchive& ar) {
    std::uint8_t marker = 1;
    ar.Io(marker);
    // Only loading can fail here, and it leaves the flags unchanged.
    if (marker != 1)
        return false;
    ar.Io(m_pageFlag);
    for (std::int32_t& flag : m_fieldFlags)
        ar.Io(flag);
    return true;
}

void CCustomFieldNames::Reset() {
    for (int i = 0; i < kCount; ++i)
        SetCustomField(i, QStringLiteral("Field %1").arg(i + 1));
    m_pageFlag = 1;
    m_fieldFlags.fill(1);
}
