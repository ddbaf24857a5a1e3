#pragma once

#include <QString>

// The formats of a whole-collection export, chosen by the file name.
enum class ExportFormat { None, Xml, Xls, Txt, Csv, Sql };

// By the last four characters of the path, lower-cased; None for any other ending.
ExportFormat ExportFormatOf(const QString& path);

// The formats of Save View; ".htm" is the simple web page, "html" the styled one.
enum class SaveViewFormat { None, Xml, Rtf, Xls, SimpleHtml, StyledHtml, Txt, Csv };

// By the last four characters of the path, lower-cased; None for any other ending.
SaveViewFormat SaveViewFormatOf(const QString& path);
