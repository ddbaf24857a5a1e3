/*
 * Adds the command that writes one view of a document to a file whose extension picks the format.
 * The extension is checked during parsing; the run then opens the document, fills a list model
 * with the view and passes both to the exporter.
 */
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
            // The same lookup that names the format decides whether the path is accepted, so an
            // unsupported extension stops the command before the document is opened.
            return SaveViewFormatOf(PathArg(path)) == SaveViewFormat::None
                       ? "the file must end in .xml, .rtf, .xls, .htm, .html, .txt or .csv"
                       : std::string();
        },
        "OUT.xml|.rtf|.xls|.htm|.html|.txt|.csv");
}

int RunSaveView(const SCliContext& context, const QString& path, const QString& output,
                const SViewArgs& args) {
    InstallBrowseDatabases();
    const auto doc = OpenDocument(context, path);
    CListModel list(*doc);
    // Nothing is exported when the view cannot be shown; the command ends as a usage error.
    if (!ShowView(context, list, args))
        return kExitUsage;
    // A failure is reported once, as the command's error.
    doc->SetPrompts(nullptr);
    // A failed outcome tests false and carries its own message, which becomes the text of the
    // error. The row count below is printed only after a successful save.
    if (const COutcome saved = SaveView::Run(*doc, list, output); !saved)
        throw CCliError(saved.Message());
    PrintLine(context.out, QStringLiteral("Saved ") + RowsText(list));
    return kExitOk;
}
} // namespace

SCliCommand AddSaveViewCommand(CLI::App& app) {
    CLI::App* command = app.add_subcommand(
        "save-view", "Writes a view as the list shows it, in the format of OUT's extension "
                     "(.xml .rtf .xls .htm .html .txt .csv)");
    const auto file = AddFileArgument(*command);
    auto output = std::make_shared<std::string>();
    command->add_option("OUT", *output, "File to write")
        ->required()
        ->check(SaveViewFileValidator());
    const SViewArgs args = AddViewOptions(*command);
    return {command, [file, output, args](const SCliContext& context) {
                return RunSaveView(context, PathArg(*file), PathArg(*output), args);
            }};
}
