#pragma once

#include "core/Outcome.h"

#include <QString>

#include <cstdint>

class CColDoc;

// The Export command: every item of the document, field by field, in the format
// the file name chooses (.xml .xls .txt .csv .sql), inside the format's frame.
namespace CollectionExport {

// Writes the file, steps the document's progress once per item and plays the
// "Export" sound. A file that cannot be written is reported through the
// document's prompts ("Unable to create specified file:" and the path) and that
// message is the failure.
COutcome Run(CColDoc& doc, const QString& path);

// The file name the save dialog proposes: the "ExportFileFormat" pattern applied
// to a time.
QString DefaultFileName(std::int64_t secondsSince1970);

} // namespace CollectionExport
