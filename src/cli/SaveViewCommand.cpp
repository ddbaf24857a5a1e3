#include "browse/BrowseDatabases.h"
#include "browse/ListModel.h"
#include "cli/CliCommands.h"
#include "cli/CliDocument.h"
#include "cli/CliText.h"
#include "cli/CliView.h"
#include "exchange/ExportFormat.h"
#include "exchange/SaveView.h"

#include <CLI/CLI.hpp>

namespace {
CLI::Validator SaveViewFileValidator() {
    return CLI::Validator(
        [](std::string& path) -> std::string {
            return SaveViewFormatOf(PathArg(path)) == SaveViewFormat::None
                       ? "the file must end in .xml, .rtf, .xls, .htm, .html, .txt, .csv or .xlsx"
                       : std::string();
        },
        "OUT.xml|.rtf|.xls|.htm|.html|.txt|.csv|.xlsx");
}

int RunSaveView(const SCliContext& context, const QString& path, const QString& output,
                bool sheetCsv, const SViewArgs& args) {
    InstallBrowseDatabases();
    const auto doc = OpenDocument(context, path);
    CListModel list(*doc);
    if (!ShowView(context, list, args))
        return kExitUsage;
    // A failure is reported once, as the command's error.
    doc->SetPrompts(nullptr);
    if (const COutcome saved =
            SaveView::Run(*doc, list, output, SaveViewFormatOf(output, sheetCsv));
        !saved)
        throw CCliError(saved.Message());
    PrintLine(context.out, QStringLiteral("Saved ") + RowsText(list));
    return kExitOk;
}
} // namespace

SCliCommand AddSaveViewCommand(CLI::App& app) {
    CLI::App* command = app.add_subcommand(
        "save-view", "Writes a view as the list shows it, in the format of OUT's extension "
                     "(.xml .rtf .xls .htm .html .txt .csv .xlsx)");
    const auto file = AddFileArgument(*command);
    auto output = std::make_shared<std::string>();
    command->add_option("OUT", *output, "File to write")
        ->required()
        ->check(SaveViewFileValidator());
    auto sheetCsv = std::make_shared<bool>(false);
    command->add_flag("--sheet-csv", *sheetCsv,
                      "A .csv is CSV for spreadsheets (UTF-8, commas, a header row, ISO dates, "
                      "plain numbers) of the shown columns rather than the semicolon list");
    const SViewArgs args = AddViewOptions(*command);
    return {command, [file, output, sheetCsv, args](const SCliContext& context) {
                return RunSaveView(context, PathArg(*file), PathArg(*output), *sheetCsv, args);
            }};
}
