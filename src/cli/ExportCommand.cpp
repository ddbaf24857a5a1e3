#include "cli/CliCommands.h"
#include "cli/CliDocument.h"
#include "cli/CliText.h"
#include "exchange/CollectionExport.h"
#include "exchange/ExportFormat.h"

#include <CLI/CLI.hpp>

namespace {
CLI::Validator ExportFileValidator() {
    return CLI::Validator(
        [](std::string& path) -> std::string {
            return ExportFormatOf(PathArg(path)) == ExportFormat::None
                       ? "the export file must end in .xml, .xls, .txt, .csv, .sql or .xlsx"
                       : std::string();
        },
        "OUT.xml|.xls|.txt|.csv|.sql|.xlsx");
}
} // namespace

SCliCommand AddExportCommand(CLI::App& app) {
    CLI::App* command = app.add_subcommand(
        "export",
        "Writes every item in the format of OUT's extension (.xml .xls .txt .csv .sql .xlsx)");
    const auto file = AddFileArgument(*command);
    auto output = std::make_shared<std::string>();
    command->add_option("OUT", *output, "Export file")->required()->check(ExportFileValidator());
    auto sheetCsv = std::make_shared<bool>(false);
    command->add_flag("--sheet-csv", *sheetCsv,
                      "A .csv is CSV for spreadsheets (UTF-8, commas, a header row, ISO dates, "
                      "plain numbers) rather than the semicolon list");
    return {command, [file, output, sheetCsv](const SCliContext& context) {
                const auto doc = OpenDocument(context, PathArg(*file));
                // The program offers Export only for a collection with items.
                if (doc->Items().IsEmpty())
                    throw CCliError(QStringLiteral("The collection holds no items to export"));
                // A failure is reported once, as the command's error.
                doc->SetPrompts(nullptr);
                if (const COutcome exported = CollectionExport::Run(
                        *doc, PathArg(*output), ExportFormatOf(PathArg(*output), *sheetCsv));
                    !exported)
                    throw CCliError(exported.Message());
                PrintLine(context.out, QStringLiteral("Exported ") +
                                           Counted(doc->Items().Count(), "item", "items"));
                return kExitOk;
            }};
}
