#pragma once

#include "core/Outcome.h"

#include <QString>

#include <cstdint>

class CColDoc;
class CListModel;

// The Save View command: the list as shown for the current view, its columns in
// display order (hidden ones included, but for the rich-text table, which a word
// processor lays out on a page and holds the columns shown) and its rows in their
// current order, in the format the file name chooses (.xml .rtf .xls .htm .html .txt
// .csv).
namespace SaveView {

// Writes the file, steps the document's progress once per row and plays the
// "SaveView" sound. A file that cannot be written is reported through the
// document's prompts and the message is the failure.
COutcome Run(CColDoc& doc, const CListModel& list, const QString& path);

// The file name the save dialog proposes: the "SaveViewFileFormat" pattern applied
// to a time.
QString DefaultFileName(std::int64_t secondsSince1970);

} // namespace SaveView
