#include "core/Contact.h"

#include "core/CustomFieldValues.h"
#include "core/DocArchive.h"
#include "core/ReferenceEntry.h"

#include <algorithm>
#include <array>
#include <span>

namespace {
constexpr std::array<ReferenceEntry::SLayout, 1> kLayouts{{{1, true, true}}};

void IoTexts(CDocArchive& ar, std::span<QString> texts) {
    for (QString& text : texts)
        ar.Io(text);
}

bool AnyContains(std::span<const QString> texts, const QString& text, bool matchCase) {
    return std::ranges::any_of(
        texts, [&](const QString& field) { return ContainsText(field, text, matchCase); });
}
} // namespace

bool CContactDetails::Serialize(CDocArchive& ar) {
    std::uint8_t version = 1;
    ar.Io(version);
    if (version != 1)
        return false;
    IoTexts(ar, m_texts);
    return true;
}

bool CContactDetails::Matches(const QString& text, bool matchCase) const {
    return AnyContains(m_texts, text, matchCase);
}

bool CContact::Serialize(CDocArchive& ar) {
    if (!CEntryBase::Serialize(ar) || !ReferenceEntry::IoLayout(ar, kLayouts, true, true) ||
        !SerializeImages(ar) || !m_detailsA.Serialize(ar) || !m_detailsB.Serialize(ar))
        return false;
    IoTexts(ar, m_fields);
    return true;
}

bool CContact::Matches(const QString& text, bool matchCase) const {
    return CEntryBase::Matches(text, matchCase) || ImagesMatch(text, matchCase) ||
           m_detailsA.Matches(text, matchCase) || m_detailsB.Matches(text, matchCase) ||
           AnyContains(m_fields, text, matchCase);
}

void CContact::GetInfoLines(QStringList& lines, int maxCount, const IRecordLookup* lookup) const {
    ReferenceEntry::AppendLine(lines, maxCount, m_title);
    ReferenceEntry::AppendInfoTail(lines, maxCount, *this, lookup);
}
