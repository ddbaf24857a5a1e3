/*
 * Forwards the questions and messages of the logic to UserMessages and the password dialog, with
 * the window from SetParent as their parent.
 */
#include "ui/app/MessagePrompts.h"

#include "ui/app/UserMessages.h"
#include "ui/dialogs/PasswordDialog.h"

bool CMessagePrompts::AskYesNo(const QString& question) {
    return UserMessages::AskYesNo(m_parent, question);
}

void CMessagePrompts::ShowError(const QString& message) {
    UserMessages::Fail(m_parent, message);
}

void CMessagePrompts::ShowInfo(const QString& message) {
    UserMessages::Inform(m_parent, message);
}

// A cancel leaves password untouched, so the caller must go by the result.
bool CMessagePrompts::AskPassword(const QString& title, const QString& owner, QString& password) {
    CPasswordDialog dialog(CPasswordDialog::Purpose::Open, title, owner, m_parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    password = dialog.Password();
    return true;
}
