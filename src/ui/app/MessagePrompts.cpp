#include "ui/app/MessagePrompts.h"

#include "ui/dialogs/PasswordDialog.h"

#include <QMessageBox>

namespace {
const QString kCaption = QStringLiteral("Vellumark");
} // namespace

bool CMessagePrompts::AskYesNo(const QString& question) {
    return QMessageBox::question(m_parent, kCaption, question, QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::Yes) == QMessageBox::Yes;
}

void CMessagePrompts::ShowError(const QString& message) {
    QMessageBox::critical(m_parent, kCaption, message);
}

void CMessagePrompts::ShowInfo(const QString& message) {
    QMessageBox::information(m_parent, kCaption, message);
}

bool CMessagePrompts::AskPassword(const QString& title, const QString& owner, QString& password) {
    CPasswordDialog dialog(CPasswordDialog::Purpose::Open, title, owner, m_parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    password = dialog.Password();
    return true;
}
