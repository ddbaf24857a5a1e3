/*
 * Sets or removes the password that opens a document, then saves the document under its own path.
 * The two actions form an option group that accepts exactly one of them, so the callback only has
 * to look at the remove flag. The document is opened before the password changes, with the default
 * password gate.
 */
#include "cli/CliCommands.h"
#include "cli/CliDocument.h"
#include "cli/CliText.h"

#include <CLI/CLI.hpp>

namespace {

// An empty password would remove the protection: that is what --remove is for.
CLI::Validator NonEmptyPassword() {
    return CLI::Validator(
        [](std::string& text) {
            // CLI11 takes an empty string as success and other text as the error message.
            return text.empty() ? std::string("the new password must not be empty") : std::string();
        },
        "PW");
}

} // namespace

SCliCommand AddPasswdCommand(CLI::App& app) {
    CLI::App* command = app.add_subcommand("passwd", "Sets or removes the open password");
    const auto file = AddFileArgument(*command);
    auto newPassword = std::make_shared<std::string>();
    auto remove = std::make_shared<bool>(false);
    CLI::Option_group* action = command->add_option_group("action", "Exactly one of these");
    action->add_option("--set", *newPassword, "The new open password")->check(NonEmptyPassword());
    action->add_flag("--remove", *remove, "Removes the open password");
    // With exactly one option required, a false remove flag implies that --set was given and
    // passed its check.
    action->require_option(1);
    return {command, [file, newPassword, remove](const SCliContext& context) {
                const QString path = PathArg(*file);
                const auto doc = OpenDocument(context, path);
                // A null QString stands for no password.
                doc->SetPassword(*remove ? QString()
                                         : QString::fromLocal8Bit(newPassword->c_str()));
                SaveDocument(*doc, path);
                PrintLine(context.out, *remove ? QStringLiteral("Password removed")
                                               : QStringLiteral("Password set"));
                return kExitOk;
            }};
}
