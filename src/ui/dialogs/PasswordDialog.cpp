#include "ui/dialogs/PasswordDialog.h"

#include "ui/dialogs/DialogBanner.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <utility>
#include <vector>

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
    : QDialog(parent), m_password(new QLineEdit),
      m_buttons(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel)) {
    const SPurposeTexts texts = TextsOf(purpose);
    setObjectName(QStringLiteral("passwordDialog"));
    setWindowTitle(tr(texts.caption));
    m_password->setObjectName(QStringLiteral("password"));
    m_password->setEchoMode(QLineEdit::Password);

    auto* form = new QFormLayout;
    auto* titleField = ReadOnlyField(title);
    auto* ownerField = ReadOnlyField(owner);
    std::vector<std::pair<QString, QLineEdit*>> rows{{tr("C&ollection:"), titleField},
                                                     {tr("O&wner:"), ownerField},
                                                     {tr("&Password:"), m_password}};
    // A new password is typed twice: a slip would lock the owner out of the collection.
    if (purpose == Purpose::Set) {
        m_repeat = new QLineEdit;
        m_repeat->setObjectName(QStringLiteral("passwordRepeat"));
        m_repeat->setEchoMode(QLineEdit::Password);
        rows.emplace_back(tr("&Repeat password:"), m_repeat);
    }
    for (const auto& [label, field] : rows) {
        auto* caption = new QLabel(label);
        caption->setBuddy(field);
        form->addRow(caption, field);
    }
    connect(m_buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new CDialogBanner(windowTitle(), tr(texts.prompt)));
    layout->addLayout(form);
    if (m_repeat) {
        m_mismatch = new QLabel(tr("The two passwords differ."));
        m_mismatch->setObjectName(QStringLiteral("passwordMismatch"));
        m_mismatch->setStyleSheet(QStringLiteral("color: #d64545;"));
        layout->addWidget(m_mismatch);
        for (QLineEdit* field : {m_password, m_repeat})
            connect(field, &QLineEdit::textChanged, this, &CPasswordDialog::CompareEntries);
        CompareEntries();
    }
    layout->addWidget(m_buttons);
    m_password->setFocus();
}

void CPasswordDialog::CompareEntries() {
    const bool same = m_password->text() == m_repeat->text();
    m_buttons->button(QDialogButtonBox::Ok)->setEnabled(same && !m_password->text().isEmpty());
    m_mismatch->setVisible(!same && !m_repeat->text().isEmpty());
}

// The text as typed, unhashed. It is also there after a cancel, so the dialog's result has to be
// looked at first.
QString CPasswordDialog::Password() const {
    return m_password->text();
}
