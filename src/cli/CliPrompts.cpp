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
    if (!m_password)
        return false;
    password = *m_password;
    return true;
}
