#pragma once

#include <QString>

#include <utility>

// What a command at the document or exchange boundary came to: success, or the
// message the user was told. Inside the archive a failure is an exception; the
// document catches it and answers with an outcome.
class COutcome {
public:
    COutcome() = default;
    static COutcome Failure(QString message) { return COutcome(std::move(message)); }

    bool Succeeded() const { return !m_failed; }
    explicit operator bool() const { return Succeeded(); }
    // Empty on success.
    const QString& Message() const { return m_message; }

private:
    explicit COutcome(QString message) : m_failed(true), m_message(std::move(message)) {}

    bool m_failed = false;
    QString m_message;
};
