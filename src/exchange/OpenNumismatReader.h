#pragma once

#include "core/Outcome.h"

#include <QString>
#include <QStringList>

class CImportTable;

// OpenNumismat's collection files (.db): SQLite, opened read-only and without locks,
// so that the program that owns the file is never written to or kept waiting. The
// rows of the coins table become the table's rows: the columns the import knows by
// OpenNumismat's names (some completed from their neighbours: the mint mark joins
// the mint, the native year stands in for a missing year), the catalogue price that
// matches the grade, the others for the comments; the pictures come from the photos
// table.
namespace OpenNumismatReader {

// A file that is no SQLite database, a database of another program, a schema too old
// to read or a collection protected by a password is the failure, with an empty table.
COutcome Read(const QString& path, CImportTable& table);

// The keys of the status column, and those whose rows come in unless the user chooses.
const QStringList& Statuses();
const QStringList& KeptStatuses();

} // namespace OpenNumismatReader
