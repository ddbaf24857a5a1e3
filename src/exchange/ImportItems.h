#pragma once

#include <cstdint>
#include <optional>

class CImportMapping;
class CItemList;
class IProgress;

// Turns the rows of an import table into items as a mapping says.
namespace ImportItems {

// Appends one item per row to the list: each target's cell read as its type (a blank
// cell leaves the field as it is, except a text field, which takes it), the columns
// meant for the comments added to them as "Title: value" lines, and the row's
// pictures. A custom field filled from a column takes the column's title as its name
// while it has its default name. Where no column fills the index and a first index is
// given, the items are numbered from it, as new items are.
void Build(const CImportMapping& mapping, CItemList& items,
           std::optional<std::uint32_t> firstIndex = std::nullopt, IProgress* progress = nullptr);

} // namespace ImportItems
