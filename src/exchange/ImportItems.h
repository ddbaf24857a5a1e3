#pragma once

#include "core/Types.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

class CImportMapping;
class CItemList;
class IProgress;

// What an import did with the values of its table, for the words after it.
struct SImportSummary {
    int items = 0;
    // Values that went into the comments: kept as written beside the value read
    // (approximate years, partial dates), not readable as their field's type, and the
    // values of the columns meant for the comments.
    int asWritten = 0;
    int unreadable = 0;
    int commentColumns = 0;
    // Values of columns that are not imported, by column title.
    std::vector<std::pair<QString, int>> notImported;
    // Rows left out by the row choice (OpenNumismat's status), by value.
    std::vector<std::pair<QString, int>> leftOut;
    int pictures = 0;
    // The pictures named by file that could not be added.
    QStringList pictureNotes;

    int ToComments() const { return asWritten + unreadable + commentColumns; }
    // In words, one line each: the items added, the values that went into the comments,
    // the values dropped and why, the rows left out, the pictures.
    QStringList Lines(CollectibleKind kind) const;
};

// Turns the rows of an import table into items as a mapping says.
namespace ImportItems {

// Appends one item per row that the mapping keeps to the list: each target's cell read
// as its type (a blank cell leaves the field as it is, except a text field, which takes
// it, and a date, which becomes unknown: 0), the text of a value that is not readable or
// is approximate added to the comments, the columns meant for the comments added to them
// as "Title: value" lines, the pictures the row names by file and the row's own
// pictures. A custom field filled from a column takes the column's title as its name
// while it has its default name. Where no column fills the index and a first index is
// given, the items are numbered from it, as new items are.
SImportSummary Build(const CImportMapping& mapping, CItemList& items,
                     std::optional<std::uint32_t> firstIndex = std::nullopt,
                     IProgress* progress = nullptr);

} // namespace ImportItems
