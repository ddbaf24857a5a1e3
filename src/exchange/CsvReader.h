#pragma once

#include "core/Outcome.h"

#include <QByteArray>
#include <QChar>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

class CImportTable;

// What the reader took a CSV or TSV file for: detected, or as the user said.
struct SCsvFormat {
    QChar separator = u',';
    // "UTF-8", "UTF-16LE", "UTF-16BE" or a single-byte code page ("windows-1252").
    QString encoding = QStringLiteral("UTF-8");
    // The first row names the columns.
    bool header = true;
};

// The choices the user made; the others are detected.
struct SCsvOptions {
    std::optional<QChar> separator;
    std::optional<QString> encoding;
    std::optional<bool> header;
    // The sheet of a spreadsheet, from 0.
    std::optional<int> sheet;
};

// Tables as spreadsheets write them (RFC 4180: separators, quotes and line breaks
// inside quoted cells), Vellumark's own CSV export and Save View among them.
namespace CsvReader {

// The separators it detects, preferred in this order when two fit equally well.
inline constexpr std::array<char16_t, 4> kSeparators{u',', u';', u'\t', u'|'};
// The encodings offered beside the detected one.
QStringList Encodings();

// Fills the table from the bytes: the columns named by the header row, or "Column 1",
// "Column 2" without one (their names then stay empty). A file that holds no text
// table (binary data, an unknown encoding, no row) is the failure, with an empty table.
// The bytes are let go once decoded: a table takes about twice the file's size, and
// three times while it is decoded.
COutcome Read(QByteArray bytes, const SCsvOptions& options, CImportTable& table,
              SCsvFormat* used = nullptr);

} // namespace CsvReader
