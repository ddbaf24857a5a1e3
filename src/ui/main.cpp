#include "browse/CollectionTree.h"
#include "core/AppSettings.h"
#include "ui/app/ColApp.h"
#include "ui/app/GuardedApplication.h"
#include "ui/app/InstanceHandover.h"
#include "ui/app/TerminationWatcher.h"
#include "ui/frame/ColMainFrame.h"

#include <QApplication>
#include <QCommandLineParser>

#include <cstdio>

int main(int argc, char** argv) {
    // The browser window's web view shares the graphics contexts of the windows.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    CGuardedApplication application(argc, argv);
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
    const QCommandLineOption view(QStringLiteral("view"),
                                  QStringLiteral("Show a view first (its number or name, such as "
                                                 "by-country)."),
                                  QStringLiteral("VIEW"));
    parser.addOption(view);
    parser.addPositionalArgument(QStringLiteral("file"), QStringLiteral("A collection to open."),
                                 QStringLiteral("[file.col]"));
    parser.process(application);
    if (parser.isSet(settings))
        CAppSettings::UseIniFile(parser.value(settings));

    const QStringList files = parser.positionalArguments();
    CInstanceHandover handover(CAppSettings::StoreLocation());
    if (!files.isEmpty() && handover.HandOver(files))
        return 0;

    CColApp app;
    if (!app.Start(files))
        return 1;
    if (parser.isSet(view)) {
        const std::optional<ViewKind> first = ParseViewName(parser.value(view));
        if (!first) {
            std::fprintf(stderr, "Unknown view: %s\n", qPrintable(parser.value(view)));
            return 2;
        }
        app.Doc().SetCurrentView(*first, true);
    }
    app.AcceptHandovers(handover);
    CTerminationWatcher termination;
    QObject::connect(&termination, &CTerminationWatcher::TerminationRequested, &app,
                     [&app] { app.Frame().close(); });
    app.ShowFrame();
    // Listening last: a later start that reaches this one finds its window shown.
    handover.Listen();
    return QApplication::exec();
}
