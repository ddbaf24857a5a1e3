#pragma once

#include "core/Collection.h"
#include "ui/dialogs/PasswordDialog.h"

#include <QWidget>

#include <functional>
#include <optional>

class IUserPrompts;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// Asks for a password with the dialog of a purpose, showing the collection's title and
// owner; nothing when cancelled. Tests put scripted answers in its place.
using PasswordAsker = std::function<std::optional<QString>(
    QWidget* parent, CPasswordDialog::Purpose purpose, const QString& title, const QString& owner)>;

// The real password dialog.
PasswordAsker StandardPasswordAsker();

// Title, owner, comments and the open password. The password is held in its stored
// form and reaches the document only through the sheet's OK.
class COptionPageGeneral : public QWidget {
    Q_OBJECT
public:
    COptionPageGeneral(const DocOptions& options, PasswordAsker askPassword, IUserPrompts* prompts,
                       QWidget* parent = nullptr);

    DocOptions Options() const;

private:
    void SetPassword();
    void RemovePassword();
    void ShowPasswordState();

    PasswordAsker m_askPassword;
    IUserPrompts* m_prompts;
    QString m_password;
    QLineEdit* m_title;
    QLineEdit* m_owner;
    QPlainTextEdit* m_comments;
    QPushButton* m_set;
    QPushButton* m_remove;
};
