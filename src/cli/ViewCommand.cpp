/*
 * Adds the command that prints one view of a document as text. It opens the document, fills a list
 * model with the view the options choose and prints that model, saving nothing.
 */
#include "browse/BrowseDatabases.h"
#include "browse/ListModel.h"
#include "cli/CliCommands.h"
#include "cli/CliDocument.h"
#include "cli/CliText.h"
#include "cli/CliView.h"

#include <CLI/CLI.hpp>

namespace {

int RunView(const SCliContext& context, const QString& path, const SViewArgs& args) {
    InstallBrowseDatabases();
    const auto doc = OpenDocument(context, path);
    CListModel list(*doc);
    // When the view cannot be shown, the command returns the usage code without printing the list.
    if (!ShowView(context, list, args))
        return kExitUsage;
    PrintList(context.out, list);
    return kExitOk;
}

} // namespace

SCliCommand AddViewCommand(CLI::App& app) {
    CLI::App* command = app.add_subcommand(
        "view", "A view's header and rows as tab-separated text, as Save View writes them");
    const auto file = AddFileArgument(*command);
    const SViewArgs args = AddViewOptions(*command, "collection");
    return {command, [file, args](const SCliContext& context) {
                return RunView(context, PathArg(*file), args);
            }};
}
