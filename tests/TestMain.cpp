#include "core/AppSettings.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// Every test program runs against a settings file of its own, so nothing of the
// user's preferences leaks into a test.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    QTemporaryDir dir;
    CAppSettings::UseIniFile(dir.filePath("settings.ini"));
    return RUN_ALL_TESTS();
}
