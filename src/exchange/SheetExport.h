#pragma once

#include "core/Outcome.h"

#include <QString>

class CColDoc;
class CListModel;

// What a spreadsheet should get from a collection and from a view, in an Excel
// workbook (.xlsx) or as CSV for spreadsheets.
namespace SheetExport {

enum class Format { Xlsx, Csv };

// Every item with every field but the pictures, under the titles the list gives the
// fields; then, in a workbook, one sheet per list of reference entries that has any.
// Reports a file that cannot be written as the other exports do, and plays "Export".
COutcome Collection(CColDoc& doc, const QString& path, Format format);

// The columns the list shows and its rows in their order; the cells of number, year
// and date columns as numbers and dates when their texts read as such. Plays "SaveView".
COutcome View(CColDoc& doc, const CListModel& list, const QString& path, Format format);

} // namespace SheetExport
