#pragma once

#include "core/Outcome.h"
#include "core/Types.h"
#include "exchange/CsvReader.h"
#include "exchange/ImportItems.h"
#include "exchange/ImportTable.h"
#include "exchange/ImportValues.h"
#include "exchange/SpreadsheetReader.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

class CColDoc;
class CCollection;
class CImportMapping;

// The files Import reads, told apart by their content rather than their name.
enum class ImportType {
    VellumarkXml, // the XML form of Export
    Csv,          // a text table: CSV, TSV, Save View's text
    Tellico,      // a Tellico data file, ZIP or XML
    OpenNumismat, // an OpenNumismat collection, SQLite
    Spreadsheet,  // an Excel or LibreOffice Calc workbook (.xlsx, .ods)
};

// A file of another program or a spreadsheet, read into a table for the mapping.
struct SImportSource {
    ImportType type = ImportType::Csv;
    CImportTable table;
    // The kind the file holds, when it says (Tellico, OpenNumismat).
    std::optional<CollectibleKind> kind;
    // How a text table was read.
    SCsvFormat csv;
    // A spreadsheet's sheets and the one read.
    SSheetChoice sheets;
};

// What the command line asks beside the file: the text table's format and field-column
// pairs (an empty column leaves the field unfilled) over the matching by name, the
// values of the row choice whose rows come in (rows naming none always do) and the
// order of the numbers of every date column, over the file's and the found ones.
struct SImportRequest {
    SCsvOptions csv;
    std::vector<std::pair<QString, QString>> pairs;
    bool zeroYearAsUnknown = true;
    std::optional<QStringList> keptValues;
    std::optional<DateOrder> dateOrder;
};

// Import of every type the program reads: the readers, the mapping and the adding.
namespace FileImport {

ImportType TypeOf(const QString& path);
// The file dialog's filters for all of them, the first offering every type.
QStringList FileFilters();

// Reads a file that is not Vellumark's XML. The failure says why, with nothing read.
COutcome ReadSource(const QString& path, ImportType type, const SCsvOptions& csv,
                    SImportSource& source);
// Whether a collection of the kind takes the items of the source; the failure says why.
COutcome CheckKind(CollectibleKind kind, const SImportSource& source);

// About how many bytes the pictures of a table take in a collection file, where each
// item keeps its own copy of a picture that many items share while reading.
qint64 PictureBytes(const CImportTable& table);
// Whether the collection with the table's items still fits into the free space; the
// failure says how large it would become. Before the items are made.
COutcome CheckRoom(const CImportTable& table, qint64 freeBytes);
// The same for the disk where the document is kept (the home folder while it has no file).
COutcome CheckRoom(const CColDoc& doc, const CImportTable& table);
// What the user reads when the memory ran out while a file was imported.
QString TooLargeMessage(const QString& path);

// Applies the pairs, the kept values and the date order of a request to a mapping
// matched by name; the failure names the field or column that is not there.
COutcome ApplyPairs(CImportMapping& mapping, const SImportRequest& request);

// Moves the imported items to the end of the document as the XML import does; then
// the custom field names that the import gave and that the document had left at their
// defaults, the title of the imported collection where the document is empty and has
// the default one, and the entries that the new items name (countries, currencies, quality levels,
// contacts); a new quality level named by a known grading scale gets its points.
void AddItems(CColDoc& doc, CCollection& imported, bool zeroYearAsUnknown);
// The countries a mapping matches a file's names against: the document's and the
// built-in ones.
QStringList KnownCountries(const CColDoc& doc);
// Where imported items are numbered from when their file gives no index: after the
// document's items, as the automatic index of new items does; none while that is off.
std::optional<std::uint32_t> FirstIndex(const CColDoc& doc);

// The whole import without a window: read, matched by name and the request's pairs,
// built and added. The reader's notes and the mapping's warnings go to notes, what the
// import did to the summary when one is asked for. A failure is reported through the
// document's prompts as well.
COutcome Run(CColDoc& doc, const QString& path, const SImportRequest& request, QStringList& notes,
             SImportSummary* summary = nullptr);
// The same from a source already read (the command line's convert reads it first to
// learn its kind).
COutcome Run(CColDoc& doc, SImportSource& source, const SImportRequest& request, QStringList& notes,
             SImportSummary* summary = nullptr);

} // namespace FileImport
