#pragma once

#include <QString>

// The formats of a whole-collection export, chosen by the file name. Xlsx is an Excel
// workbook; SheetCsv, "CSV for spreadsheets", ends in ".csv" as the semicolon list does
// and is chosen by the file type or an option.
enum class ExportFormat { None, Xml, Xls, Txt, Csv, Sql, Xlsx, SheetCsv };

// By the last four characters of the path, lower-cased; None for any other ending.
// A ".csv" path is CSV for spreadsheets when sheetCsv says so.
ExportFormat ExportFormatOf(const QString& path, bool sheetCsv = false);

// The formats of Save View; ".htm" is the simple web page, "html" the styled one.
enum class SaveViewFormat { None, Xml, Rtf, Xls, SimpleHtml, StyledHtml, Txt, Csv, Xlsx, SheetCsv };

// As ExportFormatOf.
SaveViewFormat SaveViewFormatOf(const QString& path, bool sheetCsv = false);
