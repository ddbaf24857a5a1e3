/*
 * Builds a modal password prompt whose caption and banner text depend on the purpose. It only
 * collects the entry: hashing and checking are left to the caller, which reads Password() after
 * the dialog was accepted.
 */
#include "ui/dialogs/PasswordDialog.h"

#include "ui/dialogs/DialogBanner.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

// Untranslated source texts; the constructor passes them through tr() when the dialog is built, in
// the context they are marked with.
struct SPurposeTexts {
    const char* caption;
    const char* prompt;
};

SPurposeTexts TextsOf(CPasswordDialog::Purpose purpose) {
    switch (purpose) {
    case CPasswordDialog::Purpose::Set:
        return {QT_TRANSLATE_NOOP("CPasswordDialog", "Set password"),
                QT_TRANSLATE_NOOP("CPasswordDialog", "Enter new password for current collection.")};
    case CPasswordDialog::Purpose::Remove:
        return {
            QT_TRANSLATE_NOOP("CPasswordDialog", "Remove password"),
            QT_TRANSLATE_NOOP("CPasswordDialog", "Please, enter current password to remove it.")};
    // Open shares the return after the switch, which also gives the function a result on every
    // path.
    case CPasswordDialog::Purpose::Open:
        break;
    }
    return {QT_TRANSLATE_NOOP("CPasswordDialog", "Open Collection"),
            QT_TRANSLATE_NOOP("CPasswordDialog", "Enter password to open Vellumark Document.")};
}

QLineEdit* ReadOnlyField(const QString& text) {
    auto* field = new QLineEdit(text);
    field->setReadOnly(true);
    return field;
}

} // namespace

CPasswordDialog::CPasswordDialog(Purpose purpose, const QString& title, const QString& owner,
                                 QWidget* parent)
    : QDialog(parent), m_password(new QLineEdit) {
    const SPurposeTexts texts = TextsOf(purpose);
    setObjectName(QStringLiteral("passwordDialog"));
    setWindowTitle(tr(texts.caption));
    m_password->setObjectName(QStringLiteral("password"));
    m_password->setEchoMode(QLineEdit::Password);

    auto* form = new QFormLayout;
    auto* titleField = ReadOnlyField(title);
    auto* ownerField = ReadOnlyField(owner);
    // The buddy makes the label's shortcut letter move the focus to its field. The fields are
    // created without a parent and get the dialog as theirs once the form joins its layout.
    for (const auto& [label, field] :
         {std::pair{tr("C&ollection:"), titleField}, std::pair{tr("O&wner:"), ownerField},
          std::pair{tr("&Password:"), m_password}}) {
        auto* caption = new QLabel(label);
        caption->setBuddy(field);
        form->addRow(caption, field);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    // The banner takes its heading from windowTitle(), so the title has to be set before this
    // point.
    layout->addWidget(new CDialogBanner(windowTitle(), tr(texts.prompt)));
    layout->addLayout(form);
    layout->addWidget(buttons);
    // The read-only title field comes first in the form and can take the focus too, so the
    // password field is given it explicitly.
    m_password->setFocus();
}

// The text as typed, unhashed. It is also there after a cancel, so the dialog's result has to be
// looked at first.
QString CPasswordDialog::Password() const {
    return m_password->text();
}
