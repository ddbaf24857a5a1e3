/*
 * Declares the table-reading options on a command and turns their raw texts into an import
 * request. AddImportOptions binds the options to a shared struct, and Request() runs after
 * parsing, relying on the checks made there. An option left out stays empty and keeps the default
 * that the request was built with.
 */
#include "cli/ImportOptions.h"

#include "cli/CliApp.h"
#include "cli/CliText.h"

#include <CLI/CLI.hpp>

#include <map>

namespace {

// The separators by the names a shell passes easily.
const std::map<std::string, QChar>& SeparatorNames() {
    // A tab can arrive as a word, as a real tab or as a backslash followed by t, depending on how
    // it was quoted.
    static const std::map<std::string, QChar> names{
        {",", u','},    {"comma", u','}, {";", u';'}, {"semicolon", u';'}, {"tab", u'\t'},
        {"\\t", u'\t'}, {"\t", u'\t'},   {"|", u'|'}, {"pipe", u'|'}};
    return names;
}

// Built from the map itself, so the names the parser accepts are the ones Request() can look up.
std::vector<std::string> SeparatorKeys() {
    std::vector<std::string> keys;
    for (const auto& [name, separator] : SeparatorNames())
        keys.push_back(name);
    return keys;
}

} // namespace

SImportRequest SImportArgs::Request() const {
    SImportRequest request;
    for (const std::string& map : maps) {
        const QString text = QString::fromLocal8Bit(map.c_str());
        const qsizetype equals = text.indexOf(u'=');
        // This is -1 without a "=" and 0 with nothing before it. The split is at the first "=":
        // title=a=b asks for the column a=b, and title= gives an empty column.
        if (equals <= 0)
            throw CCliError(QStringLiteral("--map takes FIELD=COLUMN, not %1").arg(text));
        request.pairs.emplace_back(text.left(equals).trimmed(), text.mid(equals + 1).trimmed());
    }
    // The lookup with at() relies on the IsMember check having refused unknown names during
    // parsing.
    if (!separator.empty())
        request.csv.separator = SeparatorNames().at(separator);
    if (!encoding.empty())
        request.csv.encoding = QString::fromLocal8Bit(encoding.c_str());
    if (!header.empty())
        request.csv.header = header == "yes";
    request.zeroYearAsUnknown = !keepZeroYear;
    return request;
}

std::shared_ptr<SImportArgs> AddImportOptions(CLI::App& command) {
    auto args = std::make_shared<SImportArgs>();
    command.add_option("--map", args->maps,
                       "FIELD=COLUMN: the column (name or number) that fills a field, over the "
                       "matching by name; FIELD= leaves the field unfilled");
    command.add_option("--separator", args->separator, "Separator of a text table")
        ->check(CLI::IsMember(SeparatorKeys()));
    command.add_option("--encoding", args->encoding,
                       "Encoding of a text table (UTF-8, UTF-16LE, UTF-16BE, windows-1252, ...)");
    command.add_option("--header", args->header, "Whether the first row names the columns")
        ->check(CLI::IsMember({"yes", "no"}));
    command.add_flag("--keep-zero-year", args->keepZeroYear,
                     "Keep year 0 as a year instead of \"no year\"");
    return args;
}

void PrintNotes(std::ostream& err, const QStringList& notes) {
    for (const QString& note : notes)
        PrintLine(err, QStringLiteral("Note: ") + OneLine(note));
}
