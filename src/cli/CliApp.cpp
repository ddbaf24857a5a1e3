#include "cli/CliApp.h"

#include "cli/CliCommands.h"
#include "cli/CliPrompts.h"
#include "cli/CliText.h"
#include "core/AppSettings.h"
#include "core/CodePage.h"
#include "core/KindNames.h"

#include <CLI/CLI.hpp>
#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <new>

namespace {

using CommandAdder = SCliCommand (*)(CLI::App&);

constexpr std::array<CommandAdder, 20> kCommands{
    &AddNewCommand,      &AddInfoCommand,       &AddDumpCommand,         &AddRewriteCommand,
    &AddGenerateCommand, &AddAddBuiltinCommand, &AddRemoveUnusedCommand, &AddPasswdCommand,
    &AddVerifyCommand,   &AddChartCommand,      &AddViewCommand,         &AddExportCommand,
    &AddSaveViewCommand, &AddImportCommand,     &AddConvertCommand,      &AddStatsCommand,
    &AddRenderCommand,   &AddSearchCommand,     &AddPrintCommand,        &AddBackupsCommand,
};

// Used when the "CodePage" setting names a code page the system does not know.
const QString kFallbackCodePage = QStringLiteral("windows-1252");

// The global options as given, before they are applied.
struct SGlobalArgs {
    // Kept to tell whether the option was given at all: an empty password counts as given, which
    // the text alone could not show.
    CLI::Option* password = nullptr;
    std::string passwordText;
    std::string settings;
    std::string codePage;
};

// CLI11 takes an empty string from a validator as success and other text as the error message.
CLI::Validator CodePageValidator() {
    return CLI::Validator(
        [](std::string& name) -> std::string {
            if (CCodePage::Find(QString::fromLocal8Bit(name.c_str())))
                return {};
            return "unknown code page: " + name;
        },
        "CODEPAGE");
}

// The parser keeps references to the fields of args and options, so both must still exist when it
// parses.
void AddGlobalOptions(CLI::App& app, SGlobalArgs& args, SCliOptions& options) {
    args.password =
        app.add_option("--password", args.passwordText, "Open password of a protected document");
    app.add_option("--settings", args.settings, "INI file used as the settings store");
    app.add_option("--codepage", args.codePage,
                   "Code page of the document's narrow texts (default: the CodePage setting)")
        ->check(CodePageValidator());
    app.add_flag("--open-updates", options.openUpdates,
                 "Run the updates that the program runs after opening a document");
}

// Settings first: the code page setting is read from the chosen store.
void ApplyGlobalOptions(const SGlobalArgs& args, SCliOptions& options) {
    if (args.password->count() > 0)
        options.password = QString::fromLocal8Bit(args.passwordText.c_str());
    if (!args.settings.empty())
        CAppSettings::UseIniFile(PathArg(args.settings));
    const QString codePage = args.codePage.empty() ? CAppSettings::Read(Settings::CodePage)
                                                   : QString::fromLocal8Bit(args.codePage.c_str());
    // A name from --codepage has passed the validator; the name in the settings is checked only
    // here.
    CCodePage::SetCurrent(CCodePage::Find(codePage) ? codePage : kFallbackCodePage);
}

const SCliCommand& ChosenCommand(const std::vector<SCliCommand>& commands) {
    // The parser requires exactly one subcommand.
    return *std::find_if(commands.begin(), commands.end(),
                         [](const SCliCommand& command) { return command.app->parsed(); });
}

int RunChosen(const SCliCommand& chosen, const SCliContext& context) {
    try {
        return chosen.run(context);
    } catch (const std::bad_alloc&) {
        // What ran out is said in words, never as "std::bad_alloc".
        context.err << "The files of " << chosen.app->get_name()
                    << " are too large: they need more memory than is free.\n";
        return kExitError;
    } catch (const CCliUsageError& error) {
        context.err << error.what() << '\n';
        return kExitUsage;
    } catch (const std::exception& error) {
        context.err << error.what() << '\n';
        return kExitError;
    }
}

} // namespace

CCliError::CCliError(const QString& message) : std::runtime_error(OneLine(message).toStdString()) {}

// The parser holds only a reference to the string, so the caller must keep the returned pointer
// until parsing is over. Commands do so by capturing it in their run function, which also reads
// the value there.
std::shared_ptr<std::string> AddFileArgument(CLI::App& command) {
    auto file = std::make_shared<std::string>();
    command.add_option("FILE", *file, "Vellumark document")->required();
    return file;
}

std::shared_ptr<CollectibleKind> AddKindOption(CLI::App& command, bool required) {
    // Coin remains the value when the option is not required and not given.
    auto kind = std::make_shared<CollectibleKind>(CollectibleKind::Coin);
    std::vector<std::string> keys;
    for (int code = 0; code < kCollectibleKindCount; ++code)
        keys.push_back(KindKey(code).toStdString());
    command
        .add_option_function<std::string>(
            "--kind",
            [kind](const std::string& key) {
                // The check below admits only known keys.
                *kind = KindFromKey(QString::fromStdString(key)).value_or(CollectibleKind::Coin);
            },
            "Kind of collectible")
        ->required(required)
        ->check(CLI::IsMember(keys));
    return kind;
}

std::shared_ptr<std::optional<QString>> AddTextOption(CLI::App& command, const std::string& name,
                                                      const std::string& description) {
    // The callback shares ownership of the value. An option given with empty text yields an empty
    // string, which differs from the unset value of an option left out.
    auto text = std::make_shared<std::optional<QString>>();
    command.add_option_function<std::string>(
        name, [text](const std::string& value) { *text = QString::fromLocal8Bit(value.c_str()); },
        description);
    return text;
}

int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
           const CliApplicationMaker& makeApplication) {
    CLI::App app("Command line companion of Vellumark", "vellumark-cli");
    app.require_subcommand(1);
    // Lets global options stand after the subcommand as well. Subcommands inherit this setting
    // when they are created, so it must come before the loop that adds them.
    app.fallthrough();
    SGlobalArgs globalArgs;
    SCliOptions options;
    AddGlobalOptions(app, globalArgs, options);
    std::vector<SCliCommand> commands;
    for (const CommandAdder add : kCommands)
        commands.push_back(add(app));
    try {
        // CLI11 takes the arguments last one first.
        std::vector<std::string> reversed(args.rbegin(), args.rend());
        app.parse(reversed);
    } catch (const CLI::ParseError& error) {
        // A request for help also arrives as a parse error; exit prints the help and returns 0.
        // The parser's various other codes all become the usage status.
        return app.exit(error, out, err) == 0 ? kExitOk : kExitUsage;
    }
    const SCliCommand& chosen = ChosenCommand(commands);
    // Made after parsing, because only the chosen command tells whether it draws; help and usage
    // errors need no application. The variable keeps the object alive until the command has
    // finished.
    const std::unique_ptr<QCoreApplication> application =
        makeApplication ? makeApplication(chosen.draws) : nullptr;
    ApplyGlobalOptions(globalArgs, options);
    // Takes the password from the options, so it has to follow ApplyGlobalOptions.
    CCliPrompts prompts(out, err, options.password);
    return RunChosen(chosen, SCliContext{options, out, err, prompts});
}
