#include "cli/CliPrompts.h"

#include "cli/CliText.h"

bool CCliPrompts::AskYesNo(const QString&) {
    return true;
}

void CCliPrompts::ShowError(const QString& message) {
    PrintLine(m_err, OneLine(message));
}

void CCliPrompts::ShowInfo(const QString& message) {
    PrintLine(m_out, OneLine(message));
}

bool CCliPrompts::AskPassword(const QString&, const QString&, QString& password) {
    // A second question means the answer was wrong: cancel instead of asking forever.
    if (!m_password || m_passwordGiven)
        return false;
    m_passwordGiven = true;
    password = *m_password;
    return true;
}
