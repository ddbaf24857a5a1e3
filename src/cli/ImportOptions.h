#pragma once

#include "exchange/FileImport.h"

#include <QStringList>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace CLI {
class App;
}

// The options of import and convert that say how to read a table and which column
// fills which field.
struct SImportArgs {
    std::vector<std::string> maps;
    std::string separator;
    std::string encoding;
    std::string header;
    bool keepZeroYear = false;
    std::string sheet;
    std::vector<std::string> statuses;
    std::string dateOrder;

    // The request they make; a --map without "=" throws CCliError.
    SImportRequest Request() const;
};

// Reads a file that is not Vellumark's XML as the request says, the sheet of a
// spreadsheet chosen by --sheet. A sheet the file has not throws CCliUsageError naming
// its sheets, a failure to read CCliError.
SImportSource ReadImportSource(const QString& path, ImportType type, const SImportArgs& args,
                               SImportRequest& request);

std::shared_ptr<SImportArgs> AddImportOptions(CLI::App& command);
// The reader's notes and the mapping's warnings, one line each on stderr.
void PrintNotes(std::ostream& err, const QStringList& notes);
// What the import did, as the window says it after an import, one line each on stderr;
// the missing pictures are among the notes.
void PrintSummary(std::ostream& err, const SImportSummary& summary, CollectibleKind kind);
