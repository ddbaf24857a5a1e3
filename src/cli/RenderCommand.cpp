/*
 * Adds the command that fills an HTML template with one item and writes the page. The run checks
 * the template, opens the document, looks the item up by its index and saves the filled page as
 * UTF-8. Each failure seen here is thrown as a command error.
 */
#include "cli/CliCommands.h"
#include "cli/CliDocument.h"
#include "cli/CliText.h"
#include "exchange/ViewTemplates.h"

#include <QFileInfo>
#include <QSaveFile>

#include <CLI/CLI.hpp>

#include <cstdint>

namespace {

// The index is the number stored in the item, not its place in the list, so the items are walked
// in order and the first match wins. The reference belongs to the document and must not outlive
// it.
const CCollectible& ItemWithIndex(const CColDoc& doc, std::uint32_t index) {
    const CItemList& items = doc.Items();
    for (int i = 0; i < items.Count(); ++i)
        if (items.At(i)->GetIndex() == index)
            return *items.At(i);
    throw CCliError(QStringLiteral("No item has the index %1").arg(index));
}

int RunRender(const SCliContext& context, const QString& path, const QString& templatePath,
              std::uint32_t index, const QString& output) {
    // The program shows an empty page for a template it cannot read; a script
    // deserves to know.
    if (!QFileInfo(templatePath).isReadable())
        throw CCliError(QStringLiteral("Unable to read the template ") + templatePath);
    const auto doc = OpenDocument(context, path);
    const QString page = ViewTemplates::Fill(templatePath, ItemWithIndex(*doc, index), *doc);
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failure
    // part way leaves an existing page as it was.
    QSaveFile file(output);
    if (!file.open(QIODevice::WriteOnly) || file.write(page.toUtf8()) < 0 || !file.commit())
        throw CCliError(QStringLiteral("Unable to create specified file:\n") + output);
    return kExitOk;
}

} // namespace

SCliCommand AddRenderCommand(CLI::App& app) {
    CLI::App* command = app.add_subcommand(
        "render", "Fills an HTML view template with the first item of the given index");
    const auto file = AddFileArgument(*command);
    auto templatePath = std::make_shared<std::string>();
    command->add_option("TEMPLATE", *templatePath, "The view template (.html)")->required();
    auto index = std::make_shared<std::uint32_t>(0);
    command->add_option("--index", *index, "The item's index")->required();
    auto output = std::make_shared<std::string>();
    command->add_option("-o", *output, "The page to write")->required();
    return {command, [file, templatePath, index, output](const SCliContext& context) {
                return RunRender(context, PathArg(*file), PathArg(*templatePath), *index,
                                 PathArg(*output));
            }};
}
