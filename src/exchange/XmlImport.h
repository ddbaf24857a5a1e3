#pragma once

#include "core/Outcome.h"
#include "core/Types.h"

#include <QByteArray>
#include <QString>

#include <optional>

#include <pugixml.hpp>

class CCollectible;
class CCollection;
class CColDoc;
class CItemList;
class IProgress;

// Fills a new item from the child elements of its XML element: each child that
// holds character data alone is offered to the item by its lower-cased name (an
// empty one only for a text field), then the pictures of the <Images> children are
// read. Always true.
bool ImportFromXml(CCollectible& item, const pugi::xml_node& element);

// The Import command: items from the XML form that Export writes.
namespace XmlImport {

// Parses the bytes of an import file (UTF-8, or the legacy code page when they are
// not valid UTF-8) and appends every item of the list's kind found in a
// "Collection" element. False, with nothing appended, when the bytes are not XML.
bool ReadItems(QByteArray bytes, CItemList& items, IProgress* progress = nullptr);

// Step 1: reads a file into a collection of the document's kind. A file that
// cannot be read or holds no item of the kind is reported through the document's
// prompts: an error for a file that is not XML, a notice for one without items.
COutcome ReadFile(CColDoc& doc, const QString& path, CCollection& imported);

// Step 2: moves the items to the end of the document (year 0 becoming "no year"
// when asked), marks it modified, plays the "Export" sound and refreshes the views.
void AddItems(CColDoc& doc, CCollection& imported, bool zeroYearAsUnknown);

// Both steps, without the preview in between.
COutcome Run(CColDoc& doc, const QString& path, bool zeroYearAsUnknown);

// The kind of the first item in the file; nothing for a file without items.
std::optional<CollectibleKind> KindOf(const QString& path);

} // namespace XmlImport
