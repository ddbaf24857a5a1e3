#pragma once

#include <QDialog>

class QLineEdit;

// The password dialog: a banner with the prompt, the collection's title and owner
// for reference, and the masked password field.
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
    QLineEdit* m_password;
};
