#pragma once

#include "core/RecordField.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <span>

class CDocArchive;
class CEntryBase;
class IRecordLookup;

// Parts shared by the four reference entries (countries, currencies, quality
// levels, contacts).
namespace ReferenceEntry {

// One version of an entry's own block: whether its fields and the image list follow.
struct SLayout {
    std::uint8_t version;
    bool hasFields;
    bool hasImages;
};

// Storing: writes the version of the layout that carries what the entry holds.
// Loading: reads a version and returns its layout; nullopt for an unknown one.
std::optional<SLayout> IoLayout(CDocArchive& ar, std::span<const SLayout> layouts, bool hasFields,
                                bool hasImages);

// The fields every entry lists: its comments and custom fields.
RecordFields CommonFields();

// Appends the line unless maxCount lines are already filled.
void AppendLine(QStringList& lines, int maxCount, const QString& line);

// The lines that end every entry's info: the comments as one line (when there are
// any) and how many items use the entry (when a lookup knows and it is not 0).
void AppendInfoTail(QStringList& lines, int maxCount, const CEntryBase& entry,
                    const IRecordLookup* lookup);

} // namespace ReferenceEntry
