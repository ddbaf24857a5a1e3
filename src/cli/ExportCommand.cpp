/*
 * Registers the export command: the output name is checked while the arguments are parsed, and the
 * action then opens the collection, exports it and prints the item count. Failures leave the
 * action as a CCliError.
 */
#include "cli/CliCommands.h"
#include "cli/CliDocument.h"
#include "cli/CliText.h"
#include "exchange/CollectionExport.h"
#include "exchange/ExportFormat.h"

#include <CLI/CLI.hpp>

namespace {
CLI::Validator ExportFileValidator() {
    // By the CLI11 convention an empty string accepts the value and other text is the error shown.
    // The second argument is the description for the help.
    return CLI::Validator(
        [](std::string& path) -> std::string {
            return ExportFormatOf(PathArg(path)) == ExportFormat::None
                       ? "the export file must end in .xml, .xls, .txt, .csv or .sql"
                       : std::string();
        },
        "OUT.xml|.xls|.txt|.csv|.sql");
}
} // namespace

SCliCommand AddExportCommand(CLI::App& app) {
    CLI::App* command = app.add_subcommand(
        "export", "Writes every item in the format of OUT's extension (.xml .xls .txt .csv .sql)");
    const auto file = AddFileArgument(*command);
    // Shared with the action, since parsing fills the string and the action reads it after this
    // function has returned.
    auto output = std::make_shared<std::string>();
    command->add_option("OUT", *output, "Export file")->required()->check(ExportFileValidator());
    return {command, [file, output](const SCliContext& context) {
                const auto doc = OpenDocument(context, PathArg(*file));
                // The program offers Export only for a collection with items.
                if (doc->Items().IsEmpty())
                    throw CCliError(QStringLiteral("The collection holds no items to export"));
                // A failure is reported once, as the command's error.
                doc->SetPrompts(nullptr);
                if (const COutcome exported = CollectionExport::Run(*doc, PathArg(*output));
                    !exported)
                    throw CCliError(exported.Message());
                PrintLine(context.out, QStringLiteral("Exported ") +
                                           Counted(doc->Items().Count(), "item", "items"));
                return kExitOk;
            }};
}
