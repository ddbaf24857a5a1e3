#include "ui/sheets/SheetFields.h"

#include "core/Collectible.h"
#include "core/DisplayFormats.h"

#include <QCompleter>
#include <QDoubleValidator>
#include <QIntValidator>

#include <limits>

CNumberEdit::CNumberEdit(Kind kind, const QString& objectName, QWidget* parent)
    : QLineEdit(parent), m_kind(kind) {
    setObjectName(objectName);
    if (kind == Kind::Whole) {
        auto* validator = new QIntValidator(std::numeric_limits<int>::min(),
                                            std::numeric_limits<int>::max(), this);
        validator->setLocale(QLocale::c());
        setValidator(validator);
    } else {
        auto* validator = new QDoubleValidator(this);
        validator->setNotation(QDoubleValidator::StandardNotation);
        validator->setLocale(QLocale::c());
        setValidator(validator);
    }
}

void CNumberEdit::SetWhole(std::int64_t value) {
    setText(QString::number(value));
}

void CNumberEdit::SetDecimal(float value) {
    setText(DisplayFormats::Number(value));
}

bool CNumberEdit::IsValid() const {
    bool ok = false;
    if (m_kind == Kind::Whole)
        QLocale::c().toInt(text(), &ok);
    else
        QLocale::c().toFloat(text(), &ok);
    return ok;
}

std::int64_t CNumberEdit::Whole() const {
    return QLocale::c().toInt(text());
}

float CNumberEdit::Decimal() const {
    return QLocale::c().toFloat(text());
}

CValueCombo::CValueCombo(const QString& objectName, QWidget* parent) : QComboBox(parent) {
    setObjectName(objectName);
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    // Typing never completes into another value on its own.
    completer()->setCompletionMode(QCompleter::PopupCompletion);
    completer()->setCaseSensitivity(Qt::CaseSensitive);
}

void CValueCombo::Fill(const QStringList& values, const QString& current) {
    clear();
    addItems(values);
    const int index = findText(current, Qt::MatchExactly | Qt::MatchCaseSensitive);
    setCurrentIndex(index);
    setEditText(current);
}

void CDistinctValues::Add(const QString& value) {
    if (m_skipEmpty && value.isEmpty())
        return;
    // One lookup: the set grows only for a value not seen before.
    const qsizetype seen = m_seen.size();
    m_seen.insert(value);
    if (m_seen.size() != seen)
        m_values.append(value);
}

const SFieldEdit kYearKnown{[](const CEntryBase& record) {
                                return QVariant(
                                    static_cast<const CCollectible&>(record).Year().IsKnown());
                            },
                            [](CEntryBase& record, const QVariant& value) {
                                static_cast<CCollectible&>(record).Year().SetKnown(value.toBool());
                            }};
