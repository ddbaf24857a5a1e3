#include "cli/ImportOptions.h"

#include "cli/CliApp.h"
#include "cli/CliText.h"
#include "exchange/OpenNumismatReader.h"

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

std::vector<std::string> StatusKeys() {
    std::vector<std::string> keys;
    for (const QString& status : OpenNumismatReader::Statuses())
        keys.push_back(status.toStdString());
    return keys;
}

// A sheet by its name, else by its number from 1.
std::optional<int> SheetIndex(const QStringList& sheets, const QString& name) {
    if (const qsizetype found = sheets.indexOf(name); found >= 0)
        return static_cast<int>(found);
    bool isNumber = false;
    const int number = name.toInt(&isNumber);
    if (isNumber && number >= 1 && number <= sheets.size())
        return number - 1;
    return std::nullopt;
}

} // namespace

SImportRequest SImportArgs::Request() const {
    SImportRequest request;
    for (const std::string& map : maps) {
        const QString text = QString::fromLocal8Bit(map.c_str());
        const qsizetype equals = text.indexOf(u'=');
        if (equals <= 0)
            throw CCliError(QStringLiteral("--map takes FIELD=COLUMN, not %1").arg(text));
        request.pairs.emplace_back(text.left(equals).trimmed(), text.mid(equals + 1).trimmed());
    }
    if (!separator.empty())
        request.csv.separator = SeparatorNames().at(separator);
    if (!encoding.empty())
        request.csv.encoding = QString::fromLocal8Bit(encoding.c_str());
    if (!header.empty())
        request.csv.header = header == "yes";
    request.zeroYearAsUnknown = !keepZeroYear;
    if (!statuses.empty()) {
        request.keptValues.emplace();
        for (const std::string& status : statuses)
            request.keptValues->append(QString::fromStdString(status));
    }
    if (!dateOrder.empty())
        request.dateOrder = dateOrder == "month-first" ? DateOrder::MonthDay : DateOrder::DayMonth;
    return request;
}

SImportSource ReadImportSource(const QString& path, ImportType type, const SImportArgs& args,
                               SImportRequest& request) {
    SImportSource source;
    const auto read = [&] {
        if (const COutcome outcome = FileImport::ReadSource(path, type, request.csv, source);
            !outcome)
            throw CCliError(outcome.Message());
    };
    read();
    if (args.sheet.empty() || type != ImportType::Spreadsheet)
        return source;
    const QString name = QString::fromLocal8Bit(args.sheet.c_str());
    const QStringList& sheets = source.sheets.sheets;
    const std::optional<int> sheet = SheetIndex(sheets, name);
    if (!sheet)
        throw CCliUsageError(
            QStringLiteral("The spreadsheet has no sheet \"%1\"; its sheets: \"%2\"")
                .arg(name, sheets.join(QStringLiteral("\", \""))));
    // The first sheet was read to learn the names.
    if (*sheet != source.sheets.sheet) {
        request.csv.sheet = *sheet;
        read();
    }
    return source;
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
    command.add_option("--sheet", args->sheet,
                       "Sheet of a spreadsheet (.xlsx, .ods) to read, by its name or number "
                       "from 1, instead of the first");
    command
        .add_option("--statuses", args->statuses,
                    "STATUS,...: the statuses of an OpenNumismat file whose coins come in "
                    "(default: owned,ordered,sale,duplicate,replacement)")
        ->delimiter(',')
        ->check(CLI::IsMember(StatusKeys()));
    command
        .add_option("--date-order", args->dateOrder,
                    "Whether dates of numbers alone give the day or the month first, instead of "
                    "the order found from their values")
        ->check(CLI::IsMember({"day-first", "month-first"}));
    return args;
}

void PrintNotes(std::ostream& err, const QStringList& notes) {
    for (const QString& note : notes)
        PrintLine(err, QStringLiteral("Note: ") + OneLine(note));
}

void PrintSummary(std::ostream& err, const SImportSummary& summary, CollectibleKind kind) {
    SImportSummary shown = summary;
    shown.pictureNotes.clear();
    for (const QString& line : shown.Lines(kind))
        PrintLine(err, QStringLiteral("Summary: ") + OneLine(line));
}
