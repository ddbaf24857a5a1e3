/*
 * Runs one calculator process at a time. Launch either raises the running one through wmctrl or
 * starts what FindProgram yields, and the process state alone decides which.
 */
#include "ui/frame/CalculatorLauncher.h"

#include "core/AppSettings.h"

#include <QStandardPaths>

#include <array>

CCalculatorLauncher::~CCalculatorLauncher() {
    if (m_process.state() != QProcess::NotRunning) {
        // A polite request first; a program that ignores it for a second is killed, so closing
        // waits no longer than that on it.
        m_process.terminate();
        if (!m_process.waitForFinished(1000))
            m_process.kill();
    }
}

QString CCalculatorLauncher::FindProgram() {
    const QString configured = CAppSettings::Read(Settings::CalculatorProgram);
    // A configured program that is not found gives an empty path; the known names are not tried
    // then.
    if (!configured.isEmpty())
        return QStandardPaths::findExecutable(configured);
    static constexpr std::array kKnown{"gnome-calculator", "kcalc", "galculator", "qalculate-gtk",
                                       "xcalc"};
    for (const char* name : kKnown)
        if (const QString path = QStandardPaths::findExecutable(QString::fromLatin1(name));
            !path.isEmpty())
            return path;
    return {};
}

bool CCalculatorLauncher::Launch() {
    if (m_process.state() != QProcess::NotRunning) {
        BringToFront();
        return true;
    }
    const QString program = FindProgram();
    if (program.isEmpty())
        return false;
    m_process.setProgram(program);
    m_process.setArguments({});
    m_process.start();
    // Blocks up to three seconds; a program that fails to start also gives false.
    return m_process.waitForStarted(3000);
}

// Window managers decide who comes to the front; wmctrl asks the running one where
// it is installed.
void CCalculatorLauncher::BringToFront() {
    const QString wmctrl = QStandardPaths::findExecutable(QStringLiteral("wmctrl"));
    if (wmctrl.isEmpty())
        return;
    QProcess list;
    list.start(wmctrl, {QStringLiteral("-lp")});
    if (!list.waitForFinished(2000))
        return;
    const QString pid = QString::number(m_process.processId());
    for (const QString& line : QString::fromLocal8Bit(list.readAllStandardOutput()).split(u'\n')) {
        // Columns are padded, so runs of spaces are collapsed first: "0x03a00007  0 4211 host
        // Title" gives the window id in field 0 and the process id 4211 in field 2.
        const QStringList fields = line.simplified().split(u' ');
        if (fields.size() > 2 && fields[2] == pid) {
            QProcess::startDetached(wmctrl,
                                    {QStringLiteral("-i"), QStringLiteral("-a"), fields[0]});
            return;
        }
    }
}
