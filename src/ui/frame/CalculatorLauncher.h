#pragma once

#include <QProcess>
#include <QString>

// Starts the desktop calculator once and brings it to the front when asked again
// while it runs; ends it with the window.
class CCalculatorLauncher {
public:
    ~CCalculatorLauncher();

    // False when no calculator program can be found.
    bool Launch();
    // The program of the settings, else the first known calculator on the search path;
    // empty when there is none.
    static QString FindProgram();

private:
    void BringToFront();

    QProcess m_process;
};
