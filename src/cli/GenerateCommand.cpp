/*
 * Registers the generate command: the options fill a shared specification during parsing, and the
 * action builds a new document from it, saves it and prints the count.
 */
#include "cli/CliCommands.h"
#include "cli/CliDocument.h"
#include "cli/CliText.h"
#include "cli/CollectionGenerator.h"

#include <CLI/CLI.hpp>

SCliCommand AddGenerateCommand(CLI::App& app) {
    CLI::App* command = app.add_subcommand(
        "generate", "A synthetic collection for demos and benchmarks, the same for the same seed");
    const auto file = AddFileArgument(*command);
    const auto kind = AddKindOption(*command);
    // The options keep references into this object, so the action holds a share to keep it alive
    // beyond this function.
    auto spec = std::make_shared<SGenerateSpec>();
    command->add_option("--items", spec->items, "Number of items")
        ->required()
        ->check(CLI::NonNegativeNumber);
    command->add_option("--images-per-item", spec->imagesPerItem, "Pictures of each item")
        ->check(CLI::NonNegativeNumber);
    command->add_option("--seed", spec->seed, "Seed of the random numbers")->capture_default_str();
    return {command, [file, kind, spec](const SCliContext& context) {
                // The action works on a copy, as the kind is parsed separately and must be added
                // before generating.
                SGenerateSpec chosen = *spec;
                chosen.kind = *kind;
                CColDoc doc;
                GenerateCollection(doc, chosen);
                SaveDocument(doc, PathArg(*file));
                PrintLine(context.out,
                          QStringLiteral("Generated ") + Counted(chosen.items, "item", "items"));
                return kExitOk;
            }};
}
