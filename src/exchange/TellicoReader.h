#pragma once

#include "core/Outcome.h"
#include "core/Types.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

class CImportTable;

// Tellico's data files (.tc): a ZIP holding tellico.xml and the pictures under
// images/, or the bare XML. Coin, stamp and book collections are read; each field
// becomes a column named as Tellico names it, its further fields going into the
// comments, and the pictures of its image fields become the rows' pictures.
namespace TellicoReader {

// The bytes of a picture the XML names by its id, from the archive or beside the
// file; nothing when it is not there.
using PictureLookup = std::function<std::optional<QByteArray>(const QString& id)>;

// The kind a Tellico collection type is read as: 8 coins, 9 stamps, 2 books.
std::optional<CollectibleKind> KindOfType(int type);

// Reads a file, ZIP or XML whatever its name. A file that is neither, a damaged
// archive, XML that is not Tellico's or a collection of another type is the failure,
// with an empty table.
COutcome Read(const QString& path, CImportTable& table, CollectibleKind& kind);

// Reads the XML itself; pictures that it does not carry as Base64 come from lookup.
COutcome ReadXml(QByteArray xml, const PictureLookup& lookup, CImportTable& table,
                 CollectibleKind& kind);

} // namespace TellicoReader
