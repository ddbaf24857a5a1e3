#include "cli/CliCommands.h"
#include "cli/CliDocument.h"
#include "cli/CliText.h"
#include "cli/CollectionGenerator.h"

#include <CLI/CLI.hpp>

#include <QStringList>

#include <optional>
#include <utility>

namespace {

// "1600x1200"; nothing for another text or a side out of range.
std::optional<std::pair<int, int>> SizeOf(const std::string& text) {
    constexpr int kSmallest = 16;
    constexpr int kLargest = 8000;
    const QStringList sides = QString::fromStdString(text).toLower().split(u'x');
    if (sides.size() != 2)
        return std::nullopt;
    bool wideOk = false;
    bool highOk = false;
    const int width = sides[0].toInt(&wideOk);
    const int height = sides[1].toInt(&highOk);
    if (!wideOk || !highOk || width < kSmallest || height < kSmallest || width > kLargest ||
        height > kLargest)
        return std::nullopt;
    return std::pair{width, height};
}

} // namespace

SCliCommand AddGenerateCommand(CLI::App& app) {
    CLI::App* command = app.add_subcommand(
        "generate", "A synthetic collection for demos and benchmarks, the same for the same seed");
    const auto file = AddFileArgument(*command);
    const auto kind = AddKindOption(*command);
    auto spec = std::make_shared<SGenerateSpec>();
    command->add_option("--items", spec->items, "Number of items")
        ->required()
        ->check(CLI::NonNegativeNumber);
    command->add_option("--images-per-item", spec->imagesPerItem, "Pictures of each item")
        ->check(CLI::NonNegativeNumber);
    auto pictureSize = std::make_shared<std::string>();
    command
        ->add_option("--picture-size", *pictureSize,
                     "Photographs of this size in pixels, such as 1600x1200, as JPEG")
        ->check([](const std::string& text) {
            return SizeOf(text) ? std::string() : std::string("expected WIDTHxHEIGHT, 16 to 8000");
        });
    command->add_option("--seed", spec->seed, "Seed of the random numbers")->capture_default_str();
    return {command, [file, kind, spec, pictureSize](const SCliContext& context) {
                SGenerateSpec chosen = *spec;
                chosen.kind = *kind;
                if (const auto size = SizeOf(*pictureSize)) {
                    chosen.pictureWidth = size->first;
                    chosen.pictureHeight = size->second;
                }
                CColDoc doc;
                GenerateCollection(doc, chosen);
                SaveDocument(doc, PathArg(*file));
                PrintLine(context.out,
                          QStringLiteral("Generated ") + Counted(chosen.items, "item", "items"));
                return kExitOk;
            }};
}
