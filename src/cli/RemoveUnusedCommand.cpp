/*
 * Adds the command that drops the entries no item names from one list of the document, then saves
 * it. A table ties each flag to its entry type and wording, and the flag given leaves a pointer to
 * its row for the run that follows.
 */
#include "cli/CliCommands.h"
#include "cli/CliDocument.h"
#include "cli/CliText.h"

#include <CLI/CLI.hpp>

#include <array>

namespace {

struct SUnusedList {
    const char* flag;
    EntryType type;
    const char* singular;
    const char* plural;
};

constexpr std::array<SUnusedList, 3> kLists{{
    {"--countries", EntryType::Country, "country", "countries"},
    {"--currencies", EntryType::Currency, "currency", "currencies"},
    {"--quality", EntryType::QualityLevel, "quality level", "quality levels"},
}};

int RunRemoveUnused(const SCliContext& context, const QString& path, const SUnusedList& list) {
    const auto doc = OpenDocument(context, path);
    const int before = doc->Entries(list.type).Count();
    doc->RemoveUnused(list.type);
    QStringList changes;
    // The number removed is the difference between the counts before and after, so 12 entries
    // falling to 9 gives 3. With nothing removed the change list stays empty, but the save below
    // is still called.
    if (const int removed = before - doc->Entries(list.type).Count(); removed > 0)
        changes << QStringLiteral("removed ") + Counted(removed, list.singular, list.plural);
    SaveChanges(context, *doc, path);
    PrintChanges(context.out, changes);
    return kExitOk;
}

} // namespace

SCliCommand AddRemoveUnusedCommand(CLI::App& app) {
    CLI::App* command = app.add_subcommand(
        "remove-unused", "Removes the countries, currencies or quality levels no item names");
    const auto file = AddFileArgument(*command);
    // Null until a flag is parsed. The group requires exactly one option, so the pointer is set by
    // the time the command dereferences it. It points into kLists, which lasts as long as the
    // program.
    auto chosen = std::make_shared<const SUnusedList*>(nullptr);
    CLI::Option_group* which = command->add_option_group("list", "Exactly one of these");
    for (const SUnusedList& list : kLists)
        which->add_flag_function(
            list.flag, [chosen, &list](std::int64_t) { *chosen = &list; },
            std::string("The unused ") + list.plural);
    which->require_option(1);
    return {command, [file, chosen](const SCliContext& context) {
                return RunRemoveUnused(context, PathArg(*file), **chosen);
            }};
}
