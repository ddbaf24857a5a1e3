/*
 * Adds the command that searches a document and prints the matching rows. The parsed arguments
 * become search options, the search runs on the document, and a list model over the same document
 * is then filled with the search results view and printed.
 */
#include "browse/BrowseDatabases.h"
#include "browse/ListModel.h"
#include "cli/CliCommands.h"
#include "cli/CliDocument.h"
#include "cli/CliText.h"
#include "cli/CliView.h"
#include "search/Search.h"

#include <CLI/CLI.hpp>

#include <algorithm>

namespace {

struct SSearchArgs {
    std::string keyword;
    bool matchCase = false;
    // Empty: every list.
    std::vector<std::string> lists;
};

SSearchOptions OptionsOf(const SSearchArgs& args) {
    SSearchOptions options;
    options.matchCase = args.matchCase;
    // Without --in only the case setting is changed and the list choices keep their defaults.
    if (args.lists.empty())
        return options;
    const auto chosen = [&](const char* list) {
        return std::ranges::find(args.lists, list) != args.lists.end();
    };
    // Each choice is assigned, not just switched on, so lists left out are turned off. "--in
    // items,quality" searches items and quality levels and none of the other three.
    options.items = chosen("items");
    options.currencies = chosen("currencies");
    options.countries = chosen("countries");
    options.qualityLevels = chosen("quality");
    options.contacts = chosen("contacts");
    return options;
}

int RunSearch(const SCliContext& context, const QString& path, const SSearchArgs& args) {
    InstallBrowseDatabases();
    const auto doc = OpenDocument(context, path);
    // The search must come before the list is filled, since the results view shows what it found.
    // The keyword is decoded from the local 8-bit encoding.
    CSearch::Run(*doc, QString::fromLocal8Bit(args.keyword.c_str()), OptionsOf(args));
    CListModel list(*doc);
    list.ReadLayouts();
    list.Fill(ViewKind::SearchResults);
    PrintList(context.out, list);
    return kExitOk;
}

} // namespace

SCliCommand AddSearchCommand(CLI::App& app) {
    CLI::App* command = app.add_subcommand(
        "search", "Searches the document and prints the Search Results rows, tab-separated");
    const auto file = AddFileArgument(*command);
    auto args = std::make_shared<SSearchArgs>();
    command->add_option("KEYWORD", args->keyword, "The text to look for")->required();
    command->add_flag("--case", args->matchCase, "Match case");
    // The text is split at the commas first and each name is then checked by itself, with the case
    // counting.
    command
        ->add_option("--in", args->lists,
                     "The lists to search, comma-separated (default: every list)")
        ->delimiter(',')
        ->check(CLI::IsMember({"items", "currencies", "countries", "quality", "contacts"}));
    return {command, [file, args](const SCliContext& context) {
                return RunSearch(context, PathArg(*file), *args);
            }};
}
