#include "cli/CliCommands.h"
#include "cli/CliDocument.h"
#include "cli/CliText.h"
#include "exchange/XmlImport.h"

#include <CLI/CLI.hpp>

namespace {
struct SImportArgs {
    std::string file;
    std::string input;
    bool keepZeroYear = false;
    std::string output;
};

int RunImport(const SCliContext& context, const SImportArgs& args) {
    const QString path = PathArg(args.file);
    const auto doc = OpenDocument(context, path);
    // A failure is reported once, as the command's error.
    doc->SetPrompts(nullptr);
    const int before = doc->Items().Count();
    if (const COutcome imported = XmlImport::Run(*doc, PathArg(args.input), !args.keepZeroYear);
        !imported)
        throw CCliError(imported.Message());
    SaveDocument(*doc, args.output.empty() ? path : PathArg(args.output));
    PrintLine(context.out, QStringLiteral("Imported ") +
                               Counted(doc->Items().Count() - before, "item", "items"));
    return kExitOk;
}
} // namespace

SCliCommand AddImportCommand(CLI::App& app) {
    CLI::App* command = app.add_subcommand(
        "import", "Adds the items of an XML export and saves the document, in place or to OUT");
    auto args = std::make_shared<SImportArgs>();
    command->add_option("FILE", args->file, "Vellumark document")->required();
    command->add_option("IN", args->input, "XML file written by Export")->required();
    command->add_flag("--keep-zero-year", args->keepZeroYear,
                      "Keep year 0 as a year instead of \"no year\"");
    command->add_option("-o,--output", args->output, "Where to save instead of FILE");
    return {command, [args](const SCliContext& context) { return RunImport(context, *args); }};
}
