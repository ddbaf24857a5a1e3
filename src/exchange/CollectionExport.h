#pragma once

#include "core/Outcome.h"
#include "exchange/ExportFormat.h"

#include <QString>

#include <cstdint>

class CColDoc;

// The Export command: every item of the document, field by field, in the format
// the file name chooses (.xml .xls .txt .csv .sql), inside the format's frame; or a
// table for spreadsheets (.xlsx, CSV for spreadsheets).
namespace CollectionExport {

// Writes the file, steps the document's progress once per item and plays the
// "Export" sound. A file that cannot be written is reported through the
// document's prompts ("Unable to create specified file:" and the path) and that
// message is the failure.
COutcome Run(CColDoc& doc, const QString& path);
// In the format given rather than the one of the file name (CSV for spreadsheets).
COutcome Run(CColDoc& doc, const QString& path, ExportFormat format);

// The file name the save dialog proposes: the "ExportFileFormat" pattern applied
// to a time, the default pattern's "My Collection" replaced by the collection's title.
QString DefaultFileName(std::int64_t secondsSince1970, const QString& title);

} // namespace CollectionExport
