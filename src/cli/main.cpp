#include "browse/BrowseDatabases.h"
#include "cli/CliApp.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <iostream>
#include <memory>

namespace {

QtMessageHandler g_defaultHandler = nullptr;

// Qt warns at start-up wherever no runtime folder is set (root shells, CI) although
// the tool never uses one; that line would pollute the one-line error contract.
void QuietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (!message.startsWith(QStringLiteral("QStandardPaths: XDG_RUNTIME_DIR not set")))
        g_defaultHandler(type, context, message);
}

} // namespace

int main(int argc, char** argv) {
    g_defaultHandler = qInstallMessageHandler(&QuietHandler);
    InstallBrowseDatabases();
    const auto makeApplication = [&argc, argv](bool draws) -> std::unique_ptr<QCoreApplication> {
        if (!draws)
            return std::make_unique<QCoreApplication>(argc, argv);
        // Charts and printed lists draw text; without a display they draw off-screen.
        if (qEnvironmentVariableIsEmpty("DISPLAY") &&
            qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
            qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        return std::make_unique<QGuiApplication>(argc, argv);
    };
    return RunCli(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr,
                  makeApplication);
}
