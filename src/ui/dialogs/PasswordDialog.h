#pragma once

#include <QDialog>

class QDialogButtonBox;
class QLabel;
class QLineEdit;

// The password dialog: a banner with the prompt, the collection's title and owner
// for reference, and the masked password field; a new password is typed twice, and
// OK waits for the two to agree.
class CPasswordDialog : public QDialog {
    Q_OBJECT
public:
    enum class Purpose {
        Open,   // "Open Collection"
        Set,    // "Set password"
        Remove, // "Remove password"
    };

    CPasswordDialog(Purpose purpose, const QString& title, const QString& owner,
                    QWidget* parent = nullptr);

    QString Password() const;

private:
    void CompareEntries();

    QLineEdit* m_password;
    QLineEdit* m_repeat = nullptr;
    QLabel* m_mismatch = nullptr;
    QDialogButtonBox* m_buttons;
};
