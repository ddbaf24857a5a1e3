#pragma once

#include "core/ExportField.h"
#include "core/Types.h"

#include <QString>

// The MariaDB script form of a whole-collection export: one table per kind.
namespace SqlScript {

// The comment block and the table's DROP and CREATE statements.
void WriteTable(QString& out, CollectibleKind kind, const ExportFieldList& fields,
                const QString& collectionTitle);
// One INSERT statement on one line.
void WriteInsert(QString& out, CollectibleKind kind, const ExportFieldList& fields);

} // namespace SqlScript
