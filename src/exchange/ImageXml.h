#pragma once

#include <QString>

#include <pugixml.hpp>

class CItemImageList;

// The XML form of a record's pictures: an <Images> block with the Base64 of the
// bytes kept verbatim, so an export and its import give the same bytes.
namespace ImageXml {

// Writes the block; nothing when the list is empty.
void Write(QString& out, const CItemImageList& images);
// Appends the pictures of one <Images> element. A picture without title, data or
// a known type, or with data that is not Base64, is skipped.
void Read(const pugi::xml_node& imagesElement, CItemImageList& images);

} // namespace ImageXml
