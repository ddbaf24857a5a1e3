#include "ui/dialogs/OptionPageGeneral.h"

#include "core/Interfaces.h"
#include "core/Password.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString kWrongPassword = QStringLiteral("Wrong Password!");

std::optional<QString> AskWithDialog(QWidget* parent, CPasswordDialog::Purpose purpose,
                                     const QString& title, const QString& owner) {
    CPasswordDialog dialog(purpose, title, owner, parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.Password();
}

} // namespace

PasswordAsker StandardPasswordAsker() {
    return AskWithDialog;
}

COptionPageGeneral::COptionPageGeneral(const DocOptions& options, PasswordAsker askPassword,
                                       IUserPrompts* prompts, QWidget* parent)
    : QWidget(parent), m_askPassword(std::move(askPassword)), m_prompts(prompts),
      m_password(options.password), m_title(new QLineEdit(options.title)),
      m_owner(new QLineEdit(options.owner)), m_comments(new QPlainTextEdit(options.comments)),
      m_set(new QPushButton(tr("&Set pasword"))), m_remove(new QPushButton(tr("&Remove pasword"))) {
    setObjectName(QStringLiteral("optionPageGeneral"));
    m_title->setObjectName(QStringLiteral("title"));
    m_owner->setObjectName(QStringLiteral("owner"));
    m_comments->setObjectName(QStringLiteral("comments"));
    m_comments->setTabChangesFocus(true);
    m_set->setObjectName(QStringLiteral("setPassword"));
    m_remove->setObjectName(QStringLiteral("removePassword"));

    auto* form = new QFormLayout;
    for (const auto& [text, field] :
         {std::pair<QString, QWidget*>{tr("Collection &title:"), m_title},
          std::pair<QString, QWidget*>{tr("&Owner:"), m_owner},
          std::pair<QString, QWidget*>{tr("Co&mments:"), m_comments}}) {
        auto* label = new QLabel(text);
        label->setBuddy(field);
        form->addRow(label, field);
    }

    auto* protection = new QGroupBox(tr("Password Protection:"));
    protection->setObjectName(QStringLiteral("passwordProtection"));
    auto* notice = new QLabel(
        tr("The password keeps Vellumark from opening the collection without it. It does not "
           "encrypt the file: other programs can still read what the file holds."));
    notice->setObjectName(QStringLiteral("passwordNotice"));
    notice->setWordWrap(true);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_set);
    buttons->addWidget(m_remove);
    buttons->addStretch();
    auto* protectionLayout = new QVBoxLayout(protection);
    protectionLayout->addLayout(buttons);
    protectionLayout->addWidget(notice);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(protection);

    connect(m_set, &QPushButton::clicked, this, &COptionPageGeneral::SetPassword);
    connect(m_remove, &QPushButton::clicked, this, &COptionPageGeneral::RemovePassword);
    ShowPasswordState();
}

DocOptions COptionPageGeneral::Options() const {
    return {.comments = m_comments->toPlainText(),
            .owner = m_owner->text(),
            .title = m_title->text(),
            .password = m_password};
}

void COptionPageGeneral::SetPassword() {
    const std::optional<QString> entered =
        m_askPassword(window(), CPasswordDialog::Purpose::Set, m_title->text(), m_owner->text());
    // An empty entry would protect nothing, so the page stays without a password.
    if (!entered || entered->isEmpty())
        return;
    m_password = Password::Hash(*entered);
    ShowPasswordState();
    m_remove->setFocus();
}

void COptionPageGeneral::RemovePassword() {
    for (;;) {
        const std::optional<QString> entered = m_askPassword(
            window(), CPasswordDialog::Purpose::Remove, m_title->text(), m_owner->text());
        if (!entered)
            return;
        if (Password::Verify(m_password, *entered))
            break;
        if (m_prompts)
            m_prompts->ShowError(kWrongPassword);
    }
    m_password.clear();
    ShowPasswordState();
    m_set->setFocus();
}

void COptionPageGeneral::ShowPasswordState() {
    const bool protectedNow = !m_password.isEmpty();
    m_set->setEnabled(!protectedNow);
    m_remove->setEnabled(protectedNow);
}
