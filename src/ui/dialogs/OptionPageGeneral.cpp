#include "ui/dialogs/OptionPageGeneral.h"

#include "core/Interfaces.h"
#include "core/Password.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The object names are also lookup keys: the constructor finds "comments" and the password prompts
// read "title" and "owner" through FieldOf, so renaming one here means changing those calls too.
constexpr SPageRow kRows[] = {
    {QT_TRANSLATE_NOOP("COptionPageGeneral", "Collection &title:"), "title", EditorKind::Text,
     Option(&DocOptions::title)},
    {QT_TRANSLATE_NOOP("COptionPageGeneral", "&Owner:"), "owner", EditorKind::Text,
     Option(&DocOptions::owner)},
    {QT_TRANSLATE_NOOP("COptionPageGeneral", "Co&mments:"), "comments", EditorKind::MultiLineText,
     Option(&DocOptions::comments)},
};

// Keeps cancelling apart from an empty entry: cancel gives nullopt, OK on an empty field gives an
// empty string.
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
                                       IUserPrompts* prompts)
    : CBoundPage(tr("&General"), QStringLiteral("collection-options"),
                 SPageTargets{.options = &m_options}),
      m_options(options), m_askPassword(std::move(askPassword)), m_prompts(prompts),
      m_password(options.password), m_set(new QPushButton(tr("&Set pasword"))),
      m_remove(new QPushButton(tr("&Remove pasword"))) {
    setObjectName(QStringLiteral("optionPageGeneral"));
    AddRows(kRows);
    static_cast<QPlainTextEdit*>(FieldOf("comments"))->setTabChangesFocus(true);
    m_set->setObjectName(QStringLiteral("setPassword"));
    m_remove->setObjectName(QStringLiteral("removePassword"));
    // Enter in the sheet means OK, never one of these two.
    for (QPushButton* button : {m_set, m_remove})
        button->setAutoDefault(false);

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
    PageLayout().insertWidget(PageLayout().count() - 1, protection);

    connect(m_set, &QPushButton::clicked, this, &COptionPageGeneral::SetPassword);
    connect(m_remove, &QPushButton::clicked, this, &COptionPageGeneral::RemovePassword);
    ShowPasswordState();
    Load();
}

PageChanges COptionPageGeneral::WriteBack() {
    PageChanges changes = CBoundPage::WriteBack();
    // The password has no row, so the base class cannot report it. The change is recorded before
    // the assignment, while m_options still holds the old value.
    if (m_password != m_options.password) {
        changes.push_back({QStringLiteral("password"), nullptr, 0, m_options.password, m_password});
        m_options.password = m_password;
    }
    return changes;
}

// Reads the field and not m_options, so the password dialog shows edits that are not written back
// yet. It fits single-line rows only, because of the cast.
QString COptionPageGeneral::Typed(const char* objectName) const {
    return static_cast<QLineEdit*>(FieldOf(QLatin1String(objectName)))->text();
}

void COptionPageGeneral::SetPassword() {
    const std::optional<QString> entered =
        m_askPassword(window(), CPasswordDialog::Purpose::Set, Typed("title"), Typed("owner"));
    // An empty entry would protect nothing, so the page stays without a password.
    if (!entered || entered->isEmpty())
        return;
    m_password = Password::Hash(*entered);
    ShowPasswordState();
    // The keys go back to the fields, where Enter confirms the sheet.
    FocusFirstField();
}

void COptionPageGeneral::RemovePassword() {
    for (;;) {
        const std::optional<QString> entered = m_askPassword(
            window(), CPasswordDialog::Purpose::Remove, Typed("title"), Typed("owner"));
        if (!entered)
            return;
        if (Password::Verify(m_password, *entered))
            break;
        if (m_prompts)
            m_prompts->ShowError(tr("Wrong Password!"));
    }
    m_password.clear();
    ShowPasswordState();
    FocusFirstField();
}

// An empty m_password means no protection. Just one of the two buttons is enabled at a time, so
// replacing a password takes a removal first.
void COptionPageGeneral::ShowPasswordState() {
    const bool protectedNow = !m_password.isEmpty();
    m_set->setEnabled(!protectedNow);
    m_remove->setEnabled(protectedNow);
}
