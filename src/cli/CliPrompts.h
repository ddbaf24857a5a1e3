#pragma once

#include "core/Interfaces.h"

#include <optional>
#include <ostream>

// The command line's answers to the document's questions: every question is
// answered yes, errors go to stderr and notes to stdout, one line each, and the
// password is the one given with --password, offered once.
class CCliPrompts : public IUserPrompts {
public:
    CCliPrompts(std::ostream& out, std::ostream& err, std::optional<QString> password)
        : m_out(out), m_err(err), m_password(std::move(password)) {}

    bool AskYesNo(const QString& question) override;
    void ShowError(const QString& message) override;
    void ShowInfo(const QString& message) override;
    bool AskPassword(const QString& title, const QString& owner, QString& password) override;

private:
    std::ostream& m_out;
    std::ostream& m_err;
    std::optional<QString> m_password;
    bool m_passwordGiven = false;
};
