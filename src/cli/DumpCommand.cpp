/*
 * Registers the dump command, whose action opens the given file and writes it as JSON to the
 * context's output, then reports success.
 */
#include "cli/CliCommands.h"
#include "cli/CliDocument.h"
#include "cli/CliText.h"
#include "cli/DocJson.h"

#include <CLI/CLI.hpp>

SCliCommand AddDumpCommand(CLI::App& app) {
    CLI::App* command = app.add_subcommand("dump", "The whole document as JSON on stdout");
    const auto file = AddFileArgument(*command);
    return {command, [file](const SCliContext& context) {
                WriteDocumentJson(*OpenDocument(context, PathArg(*file)), context.out);
                return kExitOk;
            }};
}
