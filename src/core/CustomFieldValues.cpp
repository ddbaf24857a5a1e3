#include "core/CustomFieldValues.h"

#include "core/DocArchive.h"

bool ContainsText(const QString& field, const QString& text, bool matchCase) {
    return field.contains(text, matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive);
}

bool CCustomFieldValues::AllEmpty() const {
    for (const QString& value : m_values)
        if (!value.isEmpty())
            return false;
    return true;
}

bool CCustomFieldValues::Serialize(CDocArchive& ar) {
    if (ar.IsStoring()) {
        if (AllEmpty()) {
            ar.WriteByte(0);
            return true;
        }
        ar.WriteByte(1);
    } else {
        const std::uint8_t marker = ar.ReadByte();
        if (marker == 0)
            return true;
        if (marker != 1)
            return false;
    }
    for (QString& value : m_values)
        ar.Io(value);
    return true;
}

bool CCustomFieldValues::Matches(const QString& text, bool matchCase) const {
    for (const QString& value : m_values)
        if (ContainsText(value, text, matchCase))
            return true;
    return false;
}
