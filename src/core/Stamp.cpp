/*
 * Stores a stamp, describes it in info lines and publishes its fields for lists, SQL, title
 * patterns and search. Serialize runs one sequence for both directions, with the version deciding
 * whether the two texts take part. The field table is built once and shared by all stamps, and
 * title patterns rely on its fixed address.
 */
#include "core/Stamp.h"

#include "core/DisplayFormats.h"
#include "core/DocArchive.h"
#include "core/FieldAccess.h"
#include "core/ReferenceEntry.h"

using namespace Qt::StringLiterals;

bool CStamp::Serialize(CDocArchive& ar) {
    // The base part comes first in the stream, so the stamp's version can only be read after it.
    if (!CCollectible::Serialize(ar))
        return false;
    // Both texts must be empty: a topic alone already gives version 2, and the empty postmark is
    // then written too.
    const bool compact = m_topic.isEmpty() && m_postmark.isEmpty();
    // When loading, the 0 is only a start value that the next call replaces with the stored
    // version.
    std::uint8_t version = !ar.IsStoring() ? 0 : compact ? 1 : 2;
    ar.Io(version);
    if (version != 1 && version != 2)
        return false;
    ar.Io(m_nominal);
    ar.Io(m_souvenirSheet);
    // Loading version 1 leaves both texts as they are, which is empty in a new stamp.
    if (version == 2) {
        ar.Io(m_topic);
        ar.Io(m_postmark);
    }
    return true;
}

void CStamp::GetInfoLines(QStringList& lines, int maxCount, const IRecordLookup*) const {
    // The order is also a priority, since AppendLine drops whatever comes after maxCount lines.
    ReferenceEntry::AppendLine(lines, maxCount, GetFullTitle());
    if (!GetQuality().isEmpty())
        ReferenceEntry::AppendLine(lines, maxCount, "Quality: "_L1 + GetQuality());
    AppendCommentsLine(lines, maxCount);
    ReferenceEntry::AppendLine(lines, maxCount,
                               IsSouvenirSheet() ? u"This stamp is placed in souvenir sheet"_s
                                                 : u"This stamp without souvenir sheet"_s);
    AppendIncomeLine(lines, maxCount);
}

const CFieldTable& CStamp::Fields() const {
    using namespace FieldAccess;
    using enum FieldSearch;
    // Ranks are set per use: the souvenir sheet is second among the cells but last among the
    // placeholders.
    static constexpr SRecordField kStampFields[] = {
        {.cell = {"Nominal"_L1, CellRank::kOwn + 0},
         .sql = {"NOMINAL"_L1, SqlRank::kOwn + 0},
         .placeholder = {"[nominal]"_L1, PlaceholderRank::kOwn + 0},
         .column = ColumnId::Nominal,
         .grouping = ViewKind::ByNominal,
         .search = Equals,
         .access = Number<&CStamp::m_nominal, ExportKind::Nominal>()},
        {.cell = {"SouvenirSheet"_L1, CellRank::kOwn + 1},
         .sql = {"IN_SOUVENIR_SHEET"_L1, SqlRank::kOwn + 1},
         .placeholder = {"[souvenir_sheet]"_L1, PlaceholderRank::kOwn + 3},
         .access = Flag<&CStamp::m_souvenirSheet>()},
        {.cell = {"Topic"_L1, CellRank::kOwn + 2},
         .sql = {"TOPIC"_L1, SqlRank::kOwn + 2},
         .placeholder = {"[topic]"_L1, PlaceholderRank::kOwn + 1},
         .column = ColumnId::Topic,
         .search = Contains,
         .access = Text<&CStamp::m_topic>()},
        {.cell = {"Postmark"_L1, CellRank::kOwn + 3},
         .sql = {"POSTMARK"_L1, SqlRank::kOwn + 3},
         .placeholder = {"[postmark]"_L1, PlaceholderRank::kOwn + 2},
         .column = ColumnId::Postmark,
         .search = Contains,
         .access = Text<&CStamp::m_postmark>()},
    };
    static const CFieldTable table{CommonFields(), kStampFields};
    return table;
}

QString CStamp::NominalText() const {
    return DisplayFormats::Number(m_nominal);
}
