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

    // The request they make; a --map without "=" throws CCliError.
    SImportRequest Request() const;
};

std::shared_ptr<SImportArgs> AddImportOptions(CLI::App& command);
// The reader's notes and the mapping's warnings, one line each on stderr.
void PrintNotes(std::ostream& err, const QStringList& notes);
