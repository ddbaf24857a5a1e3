#pragma once

#include "core/Collection.h"
#include "ui/dialogs/PasswordDialog.h"
#include "ui/sheets/BoundPage.h"

#include <functional>
#include <optional>

class IUserPrompts;
class QPushButton;

// Asks for a password with the dialog of a purpose, showing the collection's title and
// owner; nothing when cancelled. Tests put scripted answers in its place.
using PasswordAsker = std::function<std::optional<QString>(
    QWidget* parent, CPasswordDialog::Purpose purpose, const QString& title, const QString& owner)>;

// The real password dialog.
PasswordAsker StandardPasswordAsker();

// Title, owner, comments and the open password of a copy of the document's options.
// The password is held in its stored form and reaches the document only through the
// sheet's OK.
class COptionPageGeneral : public CBoundPage {
    Q_OBJECT
public:
    COptionPageGeneral(const DocOptions& options, PasswordAsker askPassword, IUserPrompts* prompts);

    PageChanges WriteBack() override;
    // The options as the page holds them after WriteBack.
    const DocOptions& Options() const { return m_options; }

private:
    void SetPassword();
    void RemovePassword();
    void ShowPasswordState();
    QString Typed(const char* objectName) const;

    DocOptions m_options;
    PasswordAsker m_askPassword;
    IUserPrompts* m_prompts;
    QString m_password;
    QPushButton* m_set;
    QPushButton* m_remove;
};
