#pragma once

#include "core/FieldEdit.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSet>
#include <QStringList>

#include <cstdint>

// A number box: whole or decimal, typed with the C locale's point.
class CNumberEdit : public QLineEdit {
    Q_OBJECT
public:
    enum class Kind { Whole, Decimal };

    CNumberEdit(Kind kind, const QString& objectName, QWidget* parent = nullptr);

    void SetWhole(std::int64_t value);
    void SetDecimal(float value);
    bool IsValid() const;
    std::int64_t Whole() const;
    float Decimal() const;

private:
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
