#pragma once

#include <QLatin1StringView>
#include <QString>
#include <QStringView>

#include <span>

// What other programs and spreadsheets call the fields: the two peers' field names
// (Tellico's names and English titles, OpenNumismat's columns) and common words, by
// the export tag of the field they fill. The tags themselves, the list's column
// titles and the custom field names come from the field tables and the document.
namespace ImportFieldNames {

// The names known for a field tag besides the tag; none for an unknown tag.
std::span<const QStringView> PeerNames(QLatin1StringView tag);

// A name as the matching compares it: letters and digits only, in lower case, so
// that "Pur. Price", "pur_price" and "PURPRICE" are one name.
QString Normalized(QStringView name);

} // namespace ImportFieldNames
