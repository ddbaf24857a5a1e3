/*
 * Prints a summary of a document as "label: value" lines: its kind, version, title, owner and
 * protection first, then the sizes of its lists. The document is opened with the password gate
 * lifted and is not saved here, so the command reads without changing the file.
 */
#include "cli/CliCommands.h"
#include "cli/CliDocument.h"
#include "cli/CliText.h"
#include "core/KindNames.h"

#include <CLI/CLI.hpp>

namespace {

// Only what the open-password dialog shows, so it needs no password.
int RunInfo(const SCliContext& context, const QString& path) {
    // Without this gate argument the open would follow the default that commands reading or
    // changing the items use.
    const auto doc = OpenDocument(context, path, PasswordGate::NotRequired);
    const DocOptions& options = doc->Options();
    const auto print = [&](const QString& label, const QString& value) {
        PrintLine(context.out, label + QStringLiteral(": ") + value);
    };
    // Sends numbers through print, so that texts and counts share one line format.
    const auto count = [&](const QString& label, int value) {
        print(label, QString::number(value));
    };
    print(QStringLiteral("Kind"), KindKey(static_cast<int>(doc->Kind())));
    print(QStringLiteral("File version"), QString::number(doc->FileVersion()));
    print(QStringLiteral("Title"), options.title);
    print(QStringLiteral("Owner"), options.owner);
    print(QStringLiteral("Protected"),
          doc->IsProtected() ? QStringLiteral("yes") : QStringLiteral("no"));
    count(QStringLiteral("Items"), doc->Items().Count());
    count(QStringLiteral("Currencies"), doc->Currencies().Count());
    count(QStringLiteral("Countries"), doc->Countries().Count());
    count(QStringLiteral("Quality levels"), doc->QualityLevels().Count());
    count(QStringLiteral("Contacts"), doc->Contacts().Count());
    return kExitOk;
}

} // namespace

SCliCommand AddInfoCommand(CLI::App& app) {
    CLI::App* command = app.add_subcommand(
        "info", "Kind, file version, title, owner, protection and the counts of the lists");
    // The callback captures this holder and reads the path when it runs, because the argument is
    // still unparsed here.
    const auto file = AddFileArgument(*command);
    return {command,
            [file](const SCliContext& context) { return RunInfo(context, PathArg(*file)); }};
}
