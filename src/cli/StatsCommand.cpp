/*
 * Adds the command that prints a document's statistics. The lines are computed from the opened
 * document and written as they come, without saving anything.
 */
#include "browse/Statistics.h"
#include "cli/CliCommands.h"
#include "cli/CliDocument.h"
#include "cli/CliText.h"

#include <CLI/CLI.hpp>

namespace {

int RunStats(const SCliContext& context, const QString& path) {
    const auto doc = OpenDocument(context, path);
    const QChar tab(u'\t');
    // Both tabs are written even when a field is empty, so the columns keep their places.
    for (const SStatLine& line : StatisticsLines(*doc))
        PrintLine(context.out, line.label + tab + line.value + tab + line.comment);
    return kExitOk;
}

} // namespace

SCliCommand AddStatsCommand(CLI::App& app) {
    CLI::App* command = app.add_subcommand(
        "stats", "The statistics lines: label, value and comment, tab-separated");
    const auto file = AddFileArgument(*command);
    return {command,
            [file](const SCliContext& context) { return RunStats(context, PathArg(*file)); }};
}
