#pragma once

#include "core/Types.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace CLI {
class App;
}
class QCoreApplication;
class IUserPrompts;

enum CliExitCode : int {
    kExitOk = 0,
    kExitError = 1,
    kExitUsage = 2,
};

// The options that hold for every command.
struct SCliOptions {
    std::optional<QString> password;
    bool openUpdates = false;
};

// What a command runs with: the global options, the output streams and the
// answers the document gets to its questions.
struct SCliContext {
    const SCliOptions& options;
    std::ostream& out;
    std::ostream& err;
    IUserPrompts& prompts;
};

// Ends a command with exit status 1; the message is printed as one line.
class CCliError : public std::runtime_error {
public:
    explicit CCliError(const QString& message);
};

// The same with exit status 2: the arguments ask for what the files do not hold.
class CCliUsageError : public CCliError {
public:
    using CCliError::CCliError;
};

// A subcommand registered with the parser, and what runs it once it was chosen.
// Its arguments are bound into run at registration.
struct SCliCommand {
    CLI::App* app;
    std::function<int(const SCliContext&)> run;
    // Paints with QtGui (charts, printed lists), which needs a GUI application.
    bool draws = false;
};

// Makes the application object the chosen command runs in, a GUI one only for a
// command that draws.
using CliApplicationMaker = std::function<std::unique_ptr<QCoreApplication>(bool draws)>;

// Parses the arguments (without the program name), runs the chosen command and
// returns the exit status. The application is made once the command is known; without
// a maker the command runs in the application that already exists.
int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
           const CliApplicationMaker& makeApplication = {});

// Adds the document argument FILE that most commands take.
std::shared_ptr<std::string> AddFileArgument(CLI::App& command);
// Adds the option --kind coin|banknote|poster|stamp|book, required unless said otherwise.
std::shared_ptr<CollectibleKind> AddKindOption(CLI::App& command, bool required = true);
// Adds an option that takes a text; the value stays empty unless it was given.
std::shared_ptr<std::optional<QString>> AddTextOption(CLI::App& command, const std::string& name,
                                                      const std::string& description);
