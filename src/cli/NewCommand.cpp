/*
 * Creates a document of the chosen kind, applies a title and owner if given, and saves it to the
 * path. It is done in memory, so the file is written only by the last step.
 */
#include "cli/CliCommands.h"
#include "cli/CliDocument.h"
#include "cli/CliText.h"

#include <CLI/CLI.hpp>

SCliCommand AddNewCommand(CLI::App& app) {
    CLI::App* command =
        app.add_subcommand("new", "A new collection, seeded as the new-document settings say");
    const auto file = AddFileArgument(*command);
    const auto kind = AddKindOption(*command);
    const auto title = AddTextOption(*command, "--title", "Title of the collection");
    const auto owner = AddTextOption(*command, "--owner", "Owner of the collection");
    return {command, [file, kind, title, owner](const SCliContext&) {
                CColDoc doc;
                doc.NewDocument(*kind);
                // Comes after NewDocument(), whose seeded title and owner remain where the option
                // was not given.
                doc.Options().title = title->value_or(doc.Options().title);
                doc.Options().owner = owner->value_or(doc.Options().owner);
                SaveDocument(doc, PathArg(*file));
                return kExitOk;
            }};
}
