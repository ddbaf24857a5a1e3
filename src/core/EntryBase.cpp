/*
 * Holds what all stored records share: reading and writing the common block, text search,
 * comparison for sorting and an empty field table as the default. Derived records build on these
 * methods and add their own fields.
 */
#include "core/EntryBase.h"

#include "core/DisplayFormats.h"
#include "core/DocArchive.h"

#include <QDateTime>

std::int64_t NowSeconds() {
    return QDateTime::currentSecsSinceEpoch();
}

CEntryBase::CEntryBase() : m_created(NowSeconds()) {}

bool CEntryBase::Serialize(CDocArchive& ar) {
    ar.StepProgress();
    // This choice matters for writing: records without comments take the shorter form 4. When
    // reading, Io replaces it with the stored number, which then selects the layout.
    std::uint8_t version = m_comments.isEmpty() ? 4 : 5;
    ar.Io(version);
    switch (version) {
    case 2:
        ar.Io(m_key);
        ar.Io(m_title);
        ar.Io(m_comments);
        ar.IoTime(m_created);
        break;
    case 3:
        ar.Io(m_key);
        ar.Io(m_title);
        ar.IoTime(m_created);
        break;
    case 4:
        ar.Io(m_title);
        ar.IoTime(m_created);
        break;
    case 5:
        ar.Io(m_title);
        ar.IoTime(m_created);
        ar.Io(m_comments);
        break;
    // An unknown version stops before the custom fields, since the layout of what follows is not
    // known.
    default:
        return false;
    }
    return CCustomFieldValues::Serialize(ar);
}

bool CEntryBase::Matches(const QString& text, bool matchCase) const {
    return CCustomFieldValues::Matches(text, matchCase) || ContainsText(m_title, text, matchCase) ||
           ContainsText(m_comments, text, matchCase) ||
           ContainsText(DisplayFormats::Date(m_created), text, matchCase) ||
           Fields().AnyMatches(*this, text, matchCase);
}

// The key and date criteria answer 1 or 0, not a negative number: key 3 against 7 gives 1, 7
// against 3 gives 0. Callers may therefore test only for a positive result.
std::optional<int> CEntryBase::Compare(const CEntryBase& other, EntrySort criterion) const {
    switch (criterion) {
    case EntrySort::KeyDescending:
        return m_key < other.m_key ? 1 : 0;
    case EntrySort::Name:
        return m_title.compare(other.m_title);
    case EntrySort::Comments:
        return m_comments.compare(other.m_comments);
    case EntrySort::CreatedNewestFirst:
        return m_created < other.m_created ? 1 : 0;
    case EntrySort::CountryExists:
    case EntrySort::QualityPoints:
        break;
    }
    return std::nullopt;
}

const CFieldTable& CEntryBase::Fields() const {
    static const CFieldTable kNoFields{};
    return kNoFields;
}
