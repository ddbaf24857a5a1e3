#include "ui/sheets/SheetFields.h"

#include "core/Collectible.h"
#include "core/DisplayFormats.h"

#include <QCheckBox>
#include <QCompleter>
#include <QDoubleValidator>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>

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
    Load(QString::number(value));
}

void CNumberEdit::SetDecimal(float value) {
    Load(DisplayFormats::Number(value));
}

void CNumberEdit::Load(const QString& text) {
    m_loaded = text;
    setText(text);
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

QString CNumberEdit::InvalidMessage() const {
    return m_kind == Kind::Whole ? QStringLiteral("Please enter an integer.")
                                 : QStringLiteral("Please enter a number.");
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
    addItems(values);
    const int index = findText(current, Qt::MatchExactly | Qt::MatchCaseSensitive);
    setCurrentIndex(index);
    setEditText(current);
}

void CDistinctValues::Add(const QString& value) {
    if (m_skipEmpty && value.isEmpty())
        return;
    if (m_seen.contains(value))
        return;
    m_seen.insert(value);
    m_values.append(value);
}

QLineEdit* AddTextRow(QFormLayout& form, const QString& label, const QString& objectName,
                      const QString& text) {
    auto* edit = new QLineEdit(text);
    edit->setObjectName(objectName);
    AddRow(form, label, edit);
    return edit;
}

void AddRow(QFormLayout& form, const QString& label, QWidget* field) {
    auto* caption = new QLabel(label);
    caption->setBuddy(field);
    form.addRow(caption, field);
}

CCheckedNumber::CCheckedNumber(const QString& checkText, CNumberEdit::Kind kind,
                               const QString& objectName, bool checked)
    : m_check(new QCheckBox(checkText)), m_edit(new CNumberEdit(kind, objectName)) {
    m_check->setObjectName(objectName + QStringLiteral("Known"));
    m_check->setChecked(checked);
    m_edit->setEnabled(checked);
    m_edit->setAccessibleName(QString(checkText).remove(QLatin1Char('&')).remove(QLatin1Char(':')));
    CNumberEdit* edit = m_edit;
    QObject::connect(m_check, &QCheckBox::toggled, edit, [edit](bool on) {
        edit->setEnabled(on);
        if (on)
            edit->setFocus();
    });
}

bool CCheckedNumber::IsChecked() const {
    return m_check->isChecked();
}

void CCheckedNumber::AddTo(QFormLayout& form, QWidget* trailing) {
    if (!trailing) {
        form.addRow(m_check, m_edit);
        return;
    }
    auto* row = new QHBoxLayout;
    row->addWidget(m_edit, 1);
    row->addWidget(trailing);
    form.addRow(m_check, row);
}

CYearField::CYearField(const QString& checkText, const CItemYear& year)
    : m_field(checkText, CNumberEdit::Kind::Whole, QStringLiteral("year"), year.IsKnown()) {
    m_field.Edit().SetWhole(year.GetYear());
}

bool CYearField::WriteBack(CItemYear& year) const {
    return WriteCheckedNumber(year, m_field, &CItemYear::GetYear, &CItemYear::SetYear,
                              &CItemYear::IsKnown, &CItemYear::SetKnown);
}
