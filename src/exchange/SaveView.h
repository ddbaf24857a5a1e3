#pragma once

#include "core/Outcome.h"
#include "exchange/ExportFormat.h"

#include <QString>

#include <cstdint>

class CColDoc;
class CListModel;

// The Save View command: the list as shown for the current view, its columns in
// display order (hidden ones included, but for the rich-text table and the web pages,
// which a person reads and which hold the columns shown) and its rows in their
// current order, in the format the file name chooses (.xml .rtf .xls .htm .html .txt
// .csv); or the columns shown as a table for spreadsheets (.xlsx, CSV for spreadsheets).
namespace SaveView {

// Writes the file, steps the document's progress once per row and plays the
// "SaveView" sound. A file that cannot be written is reported through the
// document's prompts and the message is the failure.
COutcome Run(CColDoc& doc, const CListModel& list, const QString& path);
// In the format given rather than the one of the file name (CSV for spreadsheets).
COutcome Run(CColDoc& doc, const CListModel& list, const QString& path, SaveViewFormat format);

// The file name the save dialog proposes: the "SaveViewFileFormat" pattern applied
// to a time, the default pattern's "My Collection" replaced by the collection's title.
QString DefaultFileName(std::int64_t secondsSince1970, const QString& title);

} // namespace SaveView
