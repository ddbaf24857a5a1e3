/*
 * Holds the fixed text around the rows of a spreadsheet export: a writer puts out kPrologue, then
 * its complete table rows, then kEpilogue.
 */
#pragma once

#include <QLatin1StringView>

// The frame of the HTML table that spreadsheet programs read as a workbook.
namespace XlsFrame {

// Ends inside the open table, so only whole rows may follow. It binds the x prefix used by the
// cells' x:num and x:str attributes.
inline constexpr QLatin1StringView kPrologue{
    "<html xmlns:o=\"urn:schemas-microsoft-com:office:office\"\r\n"
    "xmlns:x=\"urn:schemas-microsoft-com:office:excel\"\r\n"
    "xmlns=\"http://www.w3.org/TR/REC-html40\">\r\n"
    "\r\n"
    "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\" "
    "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd\">\r\n"
    "<html>\r\n"
    "<head>\r\n"
    "\t<meta http-equiv=\"Content-type\" content=\"text/html;charset=utf-8\" />\r\n"
    "<style id=\"Classeur1_16681_Styles\">\r\n"
    "</style>\r\n"
    "\r\n"
    "</head>\r\n"
    "<body>\r\n"
    "\r\n"
    "<div id=\"Classeur1_16681\" align=center x:publishsource=\"Excel\">\r\n"
    "\r\n"
    "<table border=0 cellpadding=0 cellspacing=0 width=100% style='border-collapse: "
    "collapse'> \r\n"};

// Closes what the prologue leaves open, innermost first: table, div, body, html.
inline constexpr QLatin1StringView kEpilogue{"</table>\r\n"
                                             "</div>\r\n"
                                             "</body>\r\n"
                                             "</html>\r\n"};

} // namespace XlsFrame
