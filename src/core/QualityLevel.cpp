/*
 * Keeps a quality level's points and title together with a display name derived from both. The
 * setters and loading each rebuild that name, and the search, the full title and the owner name
 * read it. Points also give the level its own sort order.
 */
#include "core/QualityLevel.h"

#include "core/DocArchive.h"
#include "core/FieldAccess.h"
#include "core/ReferenceEntry.h"

#include <array>

namespace {
constexpr std::array<ReferenceEntry::SLayout, 2> kLayouts{{
    {1, true, false},
    {2, true, true},
}};
} // namespace

bool CQualityLevel::Serialize(CDocArchive& ar) {
    if (!CEntryBase::Serialize(ar))
        return false;
    // Storing picks the layout by whether there are images; the layout that comes back decides
    // below whether an image list follows.
    const auto layout = ReferenceEntry::IoLayout(ar, kLayouts, true, ImageCount() > 0);
    if (!layout)
        return false;
    ar.Io(m_points);
    if (layout->hasImages && !SerializeImages(ar))
        return false;
    // The display name is not in the archive, so it is built once title and points have been read.
    if (ar.IsLoading())
        RebuildDisplayName();
    return true;
}

const CFieldTable& CQualityLevel::Fields() const {
    using namespace FieldAccess;
    using enum FieldSearch;
    // The searched text is the display name, so a keyword can match the points as well as the
    // title.
    static constexpr SRecordField kOwnFields[] = {
        {.column = ColumnId::Quality, .access = kTitle},
        {.column = ColumnId::QualityMark,
         .access = {.text =
                        [](const CEntryBase& r) {
                            return QString::number(static_cast<const CQualityLevel&>(r).m_points);
                        }}},
        {.search = Contains, .access = Text<&CQualityLevel::m_displayName>()},
        {.column = ColumnId::Images, .search = Contains, .access = Pictures<CQualityLevel>()},
    };
    static const CFieldTable table{ReferenceEntry::CommonFields(), kOwnFields};
    return table;
}

// The base call goes first because the rebuild reads the new title.
void CQualityLevel::SetTitle(const QString& title) {
    CEntryBase::SetTitle(title);
    RebuildDisplayName();
}

void CQualityLevel::SetPoints(std::int32_t points) {
    m_points = points;
    RebuildDisplayName();
}

void CQualityLevel::RebuildDisplayName() {
    // Points 65 and title "Fine" give "65, Fine".
    m_displayName = QString::number(m_points) + ", " + m_title;
}

void CQualityLevel::GetInfoLines(QStringList& lines, int maxCount,
                                 const IRecordLookup* lookup) const {
    ReferenceEntry::AppendLine(
        lines, maxCount,
        QStringLiteral("Quality Level: %1, %2 points").arg(m_title, QString::number(m_points)));
    ReferenceEntry::AppendInfoTail(lines, maxCount, *this, lookup);
}

std::optional<int> CQualityLevel::Compare(const CEntryBase& other, EntrySort criterion) const {
    if (criterion != EntrySort::QualityPoints)
        return CEntryBase::Compare(other, criterion);
    // The cast needs the other entry to be a quality level as well.
    const auto otherPoints = static_cast<const CQualityLevel&>(other).m_points;
    // With 60 points here and 70 there the result is 1 - 0 = 1, which puts this level after the
    // other. Comparing instead of subtracting cannot overflow.
    return (otherPoints > m_points) - (otherPoints < m_points);
}
