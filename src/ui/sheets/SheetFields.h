#pragma once

#include "core/FieldEdit.h"
#include "core/TypedNumber.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSet>
#include <QStringList>

#include <cstdint>

// A number box: whole or decimal, typed with the point or the decimal sign of the
// user's locale and shown with the latter. A text that could be read in two ways
// holds no number.
class CNumberEdit : public QLineEdit {
    Q_OBJECT
public:
    enum class Kind { Whole, Decimal };

    CNumberEdit(Kind kind, const QString& objectName, QWidget* parent = nullptr);

    void SetWhole(std::int64_t value);
    void SetDecimal(float value);
    // What keeps the text from being a number; None when it is one.
    TypedNumber::Problem Problem() const;
    bool IsValid() const { return Problem() == TypedNumber::Problem::None; }
    // 0 while the text holds no number.
    std::int64_t Whole() const;
    float Decimal() const;

private:
    TypedNumber::SReading Reading() const;

    Kind m_kind;
};

// An editable drop-down list of values the document already uses.
class CValueCombo : public QComboBox {
    Q_OBJECT
public:
    explicit CValueCombo(const QString& objectName, QWidget* parent = nullptr);

    // The values in their order, then the current value selected (or typed in).
    void Fill(const QStringList& values, const QString& current);
};

// Collects values in their first-seen order, each once (compared exactly).
class CDistinctValues {
public:
    explicit CDistinctValues(bool skipEmpty) : m_skipEmpty(skipEmpty) {}

    void Add(const QString& value);
    const QStringList& Values() const { return m_values; }

private:
    bool m_skipEmpty;
    QSet<QString> m_seen;
    QStringList m_values;
};

// The year's known flag, which the field tables keep in no cell of its own.
extern const SFieldEdit kYearKnown;
