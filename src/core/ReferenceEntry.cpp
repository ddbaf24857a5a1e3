/*
 * Reads and writes the layout version that opens an entry's own block, and builds the field list
 * and info lines that entries share. IoLayout matches a table of layouts in opposite directions:
 * by version when loading, by content when storing. The info helpers append to the caller's list
 * and stop at its line limit, so the order of calls decides which lines survive.
 */
#include "core/ReferenceEntry.h"

#include "core/DisplayFormats.h"
#include "core/DocArchive.h"
#include "core/EntryBase.h"
#include "core/FieldAccess.h"
#include "core/KindNames.h"
#include "core/RecordLookup.h"

#include <algorithm>

namespace ReferenceEntry {

std::optional<SLayout> IoLayout(CDocArchive& ar, std::span<const SLayout> layouts, bool hasFields,
                                bool hasImages) {
    if (ar.IsLoading()) {
        // The version byte is consumed even when no layout matches.
        const auto found = std::ranges::find(layouts, ar.ReadByte(), &SLayout::version);
        return found == layouts.end() ? std::nullopt : std::optional(*found);
    }
    // The first match wins, so of two layouts with the same flags the earlier is written. Without
    // a match nothing is written.
    const auto found = std::ranges::find_if(layouts, [&](const SLayout& layout) {
        return layout.hasFields == hasFields && layout.hasImages == hasImages;
    });
    if (found == layouts.end())
        return std::nullopt;
    ar.WriteByte(found->version);
    return *found;
}

RecordFields CommonFields() {
    using namespace FieldAccess;
    static constexpr SRecordField kFields[] = {
        {.column = ColumnId::Comments, .access = kComments, .listText = &CommentsList},
        {.column = ColumnId::Custom1, .access = CustomField<0>()},
        {.column = ColumnId::Custom2, .access = CustomField<1>()},
        {.column = ColumnId::Custom3, .access = CustomField<2>()},
        {.column = ColumnId::Custom4, .access = CustomField<3>()},
        {.column = ColumnId::Custom5, .access = CustomField<4>()},
    };
    return kFields;
}

void AppendLine(QStringList& lines, int maxCount, const QString& line) {
    if (lines.size() < maxCount)
        lines.append(line);
}

void AppendInfoTail(QStringList& lines, int maxCount, const CEntryBase& entry,
                    const IRecordLookup* lookup) {
    // Comments come first: with one slot left, they take it and the usage line is dropped.
    if (!entry.GetComments().isEmpty())
        AppendLine(lines, maxCount,
                   "Comments: " + DisplayFormats::CommentsLine(entry.GetComments()));
    if (!lookup)
        return;
    const int count = lookup->UsageCount(entry);
    if (count == 0)
        return;
    // One item gives the singular noun, two or more the plural.
    const QString noun = KindName(static_cast<int>(lookup->Kind()), count != 1, false);
    AppendLine(lines, maxCount, QStringLiteral("%1 %2").arg(QString::number(count), noun));
}

} // namespace ReferenceEntry
