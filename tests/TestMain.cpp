#include "core/AppSettings.h"

// Programs that draw text need a GUI application; the core tests stay without QtGui.
#if __has_include(<QGuiApplication>)
#include <QGuiApplication>
using TestApplication = QGuiApplication;
#else
#include <QCoreApplication>
using TestApplication = QCoreApplication;
#endif
#include <QTemporaryDir>
#include <QtGlobal>

#include <gtest/gtest.h>

// Every test program runs against a settings file of its own, so nothing of the
// user's preferences leaks into a test.
int main(int argc, char** argv) {
    // Tests never need a screen; listing them at build time has none either.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TestApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    QTemporaryDir dir;
    CAppSettings::UseIniFile(dir.filePath("settings.ini"));
    return RUN_ALL_TESTS();
}
