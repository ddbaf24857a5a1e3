#include "browse/BrowseDatabases.h"
#include "cli/CliApp.h"

#include <QGuiApplication>

#include <iostream>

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
    // Charts and printed lists draw text, which needs a GUI application; without a display
    // it draws off-screen.
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    g_defaultHandler = qInstallMessageHandler(&QuietHandler);
    QGuiApplication application(argc, argv);
    InstallBrowseDatabases();
    return RunCli(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
