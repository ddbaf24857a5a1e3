#include "core/AppSettings.h"
#include "ui/app/ColApp.h"

#include <QApplication>
#include <QCommandLineParser>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Vellumark"));
    QApplication::setApplicationName(QStringLiteral("Vellumark"));
    QApplication::setApplicationVersion(QStringLiteral(VELLUMARK_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("vellumark"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("A catalogue for private collectors."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption settings(QStringLiteral("settings"),
                                      QStringLiteral("Keep the settings in an INI file."),
                                      QStringLiteral("FILE"));
    parser.addOption(settings);
    parser.addPositionalArgument(QStringLiteral("file"), QStringLiteral("A collection to open."),
                                 QStringLiteral("[file.col]"));
    parser.process(application);
    if (parser.isSet(settings))
        CAppSettings::UseIniFile(parser.value(settings));

    CColApp app;
    if (!app.Start(parser.positionalArguments()))
        return 1;
    app.ShowFrame();
    return QApplication::exec();
}
