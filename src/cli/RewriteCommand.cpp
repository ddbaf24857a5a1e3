/*
 * Adds the command that loads a document and saves it again without changing it in between.
 */
#include "cli/CliCommands.h"
#include "cli/CliDocument.h"
#include "cli/CliText.h"

#include <CLI/CLI.hpp>

SCliCommand AddRewriteCommand(CLI::App& app) {
    CLI::App* command =
        app.add_subcommand("rewrite", "Loads and saves the document, in place or to OUT");
    const auto file = AddFileArgument(*command);
    auto output = std::make_shared<std::string>();
    command->add_option("-o,--output", *output, "Where to save instead of FILE");
    return {command, [file, output](const SCliContext& context) {
                const QString path = PathArg(*file);
                const auto doc = OpenDocument(context, path);
                // Without an output path the document goes back over the file it was read from.
                // With one, the save goes to that path instead.
                SaveDocument(*doc, output->empty() ? path : PathArg(*output));
                return kExitOk;
            }};
}
