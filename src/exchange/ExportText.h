#pragma once

#include <QString>
#include <QStringView>

#include <cstdint>

// Values as the export formats write them: one escaping function per format and
// the number forms of the C library's "%d" and "%f", independent of the locale.
namespace ExportText {

// XML and HTML content and attribute values: &, <, >, " and ' become references, so
// that a value cannot end an attribute in either kind of quotes. A carriage return
// becomes "&#13;" so that a reader's line-end normalisation keeps it, and the
// other control characters XML 1.0 has no place for become character references.
void AppendMarkup(QString& out, QStringView text);
// Rich-text content: backslash and braces escaped, line breaks as \line, tabs as
// \tab, other characters beyond ASCII as \uN? (N the signed UTF-16 unit).
void AppendRtf(QString& out, QStringView text);
// A valid XML element name for a text: a text of symbols alone is named by their
// words ("#" gives "No", "%" gives "Percent"); otherwise each run of characters a
// name cannot hold becomes "_", and a name that cannot start as it is gets a
// leading "_".
void AppendXmlName(QString& out, QStringView text);
// A field of the semicolon list, quoted (quotes doubled) when it holds ";", a
// quote or a line break.
void AppendCsv(QString& out, QStringView text);
// A MariaDB string literal between double quotes, or NULL for an empty text.
void AppendSql(QString& out, QStringView text);

// Appends the parts one after the other, without a temporary string.
template <class... Parts> void AppendAll(QString& out, const Parts&... parts) {
    (out += ... += parts);
}

void AppendInteger(QString& out, std::int64_t value);

// A file name from a date pattern (strftime conventions): the "My Collection" of the
// default patterns becomes the collection's title, with the characters a file name
// cannot hold replaced.
QString FileNameFromPattern(const QString& pattern, std::int64_t secondsSince1970,
                            const QString& title);
// Six decimals, as "%f", of the value's shortest decimal (DisplayFormats::CFixedText).
void AppendFixed(QString& out, float value);

} // namespace ExportText
