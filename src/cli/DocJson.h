#pragma once

#include <ostream>

class CColDoc;

// Writes the whole document as JSON: header, custom field names, the items and
// the four reference lists in list order.
void WriteDocumentJson(const CColDoc& doc, std::ostream& out);
