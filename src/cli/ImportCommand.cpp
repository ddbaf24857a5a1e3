#include "cli/CliCommands.h"
#include "cli/CliDocument.h"
#include "cli/CliText.h"
#include "cli/ImportOptions.h"

#include <CLI/CLI.hpp>

namespace {
struct SImportFiles {
    std::string file;
    std::string input;
    std::string output;
};

int RunImport(const SCliContext& context, const SImportFiles& files, const SImportArgs& args) {
    SImportRequest request = args.Request();
    const QString path = PathArg(files.file);
    const QString input = PathArg(files.input);
    const auto doc = OpenDocument(context, path);
    // A failure is reported once, as the command's error.
    doc->SetPrompts(nullptr);
    const int before = doc->Items().Count();
    QStringList notes;
    SImportSummary summary;
    const ImportType type = FileImport::TypeOf(input);
    COutcome imported;
    if (type == ImportType::VellumarkXml) {
        imported = FileImport::Run(*doc, input, request, notes);
    } else {
        SImportSource source = ReadImportSource(input, type, args, request);
        imported = FileImport::Run(*doc, source, request, notes, &summary);
    }
    if (!imported)
        throw CCliError(imported.Message());
    PrintNotes(context.err, notes);
    if (type != ImportType::VellumarkXml)
        PrintSummary(context.err, summary, doc->Kind());
    SaveDocument(*doc, files.output.empty() ? path : PathArg(files.output));
    PrintLine(context.out, QStringLiteral("Imported ") +
                               Counted(doc->Items().Count() - before, "item", "items"));
    return kExitOk;
}
} // namespace

SCliCommand AddImportCommand(CLI::App& app) {
    CLI::App* command = app.add_subcommand(
        "import", "Adds the items of a file (Vellumark's XML, CSV or TSV, an .xlsx or .ods "
                  "spreadsheet, Tellico, OpenNumismat; the type is told by the content), says "
                  "what came in and saves the document, in place or to OUT");
    auto files = std::make_shared<SImportFiles>();
    command->add_option("FILE", files->file, "Vellumark document")->required();
    command->add_option("IN", files->input, "File to import")->required();
    command->add_option("-o,--output", files->output, "Where to save instead of FILE");
    const auto args = AddImportOptions(*command);
    return {command, [files, args](const SCliContext& context) {
                return RunImport(context, *files, *args);
            }};
}
