#pragma once

#include "core/Outcome.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class CImportTable;
class CZipArchive;

// What a spreadsheet reader found beside the table: the names of the sheets and the
// one it read.
struct SSheetChoice {
    QStringList sheets;
    int sheet = 0;
};

// Spreadsheets of Excel (.xlsx) and LibreOffice Calc (.ods), told apart by the
// members of their ZIP: one sheet into a table, through the same mapping as a text
// table. Texts stay as typed; numbers come in the C form, dates in the ISO form and
// truth values as TRUE or FALSE.
namespace SpreadsheetReader {

// A member the reader inflates is at most this large.
// A spreadsheet of 100,000 rows that Calc saves holds some 340 MB of content.
inline constexpr qint64 kMaxMemberBytes = 1024LL * 1024 * 1024;
// The parts parsed whole (the shared texts, the styles, the workbook) at most this.
inline constexpr qint64 kMaxPartBytes = 128LL * 1024 * 1024;

enum class Kind { None, Xlsx, Ods };
Kind KindOf(const CZipArchive& archive);

// Reads the sheet (from 0; the first when not given or not there). A damaged archive,
// a ZIP that is no spreadsheet or a sheet without rows is the failure, with an empty
// table.
COutcome Read(const QString& path, std::optional<int> sheet, CImportTable& table,
              SSheetChoice* choice = nullptr);
COutcome ReadBytes(const QByteArray& bytes, std::optional<int> sheet, CImportTable& table,
                   SSheetChoice* choice = nullptr);
COutcome ReadArchive(const CZipArchive& archive, std::optional<int> sheet, CImportTable& table,
                     SSheetChoice* choice = nullptr);

} // namespace SpreadsheetReader

// The readers of the two kinds.
namespace XlsxReader {
COutcome Read(const CZipArchive& archive, std::optional<int> sheet, CImportTable& table,
              SSheetChoice& choice);
// The members by their names, each at most kMaxMemberBytes; nothing for a missing one.
using MemberLookup = std::function<std::optional<QByteArray>(const QByteArray& name)>;
COutcome Read(const MemberLookup& members, std::optional<int> sheet, CImportTable& table,
              SSheetChoice& choice);
} // namespace XlsxReader

namespace OdsReader {
COutcome Read(const CZipArchive& archive, std::optional<int> sheet, CImportTable& table,
              SSheetChoice& choice);
// content.xml itself.
COutcome ReadContent(QByteArray content, std::optional<int> sheet, CImportTable& table,
                     SSheetChoice& choice);
} // namespace OdsReader
