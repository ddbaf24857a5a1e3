/*
 * Lists the kept backups of a document, one line of tab-separated fields for each. The path serves
 * only to derive the collection name, so the document is not opened and no password is checked.
 * With no backups nothing is printed and the command still succeeds.
 */
#include "cli/CliCommands.h"
#include "cli/CliText.h"
#include "core/Backups.h"

#include <CLI/CLI.hpp>

namespace {

// By the document's name only: the backups outlive a lost or damaged file.
int RunBackups(const SCliContext& context, const QString& path) {
    // An unknown item count becomes an empty third field, which keeps the path in the fourth
    // column.
    for (const SBackup& backup : Backups::List(Backups::CollectionName(path)))
        PrintLine(context.out,
                  QStringList{backup.time.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
                              QString::number(backup.size),
                              backup.items ? QString::number(*backup.items) : QString(),
                              backup.path}
                      .join(u'\t'));
    return kExitOk;
}

} // namespace

SCliCommand AddBackupsCommand(CLI::App& app) {
    CLI::App* command = app.add_subcommand(
        "backups", "The kept copies of the document, newest first: date, size, items, file");
    const auto file = AddFileArgument(*command);
    return {command,
            [file](const SCliContext& context) { return RunBackups(context, PathArg(*file)); }};
}
