#pragma once

#include "core/Interfaces.h"

#include <QPointer>
#include <QWidget>

// The questions and messages of the logic as message boxes over the main window.
class CMessagePrompts : public IUserPrompts {
public:
    void SetParent(QWidget* parent) { m_parent = parent; }

    bool AskYesNo(const QString& question) override;
    void ShowError(const QString& message) override;
    void ShowInfo(const QString& message) override;
    bool AskPassword(const QString& title, const QString& owner, QString& password) override;

private:
    QPointer<QWidget> m_parent;
};
