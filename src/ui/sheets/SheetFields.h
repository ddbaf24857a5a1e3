#pragma once

#include "core/ItemList.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSet>
#include <QStringList>

#include <cstdint>
#include <type_traits>

class CItemYear;
class QCheckBox;
class QFormLayout;

// A number box: whole or decimal, typed with the C locale's point. It remembers the
// text it was loaded with, so a value shown rounded does not count as changed.
class CNumberEdit : public QLineEdit {
    Q_OBJECT
public:
    enum class Kind { Whole, Decimal };

    CNumberEdit(Kind kind, const QString& objectName, QWidget* parent = nullptr);

    void SetWhole(std::int64_t value);
    void SetDecimal(float value);
    bool IsValid() const;
    // The text differs from the one loaded.
    bool Edited() const { return text() != m_loaded; }
    std::int64_t Whole() const;
    float Decimal() const;
    // The message a box that holds no valid number shows.
    QString InvalidMessage() const;

private:
    void Load(const QString& text);

    Kind m_kind;
    QString m_loaded;
};

// An editable drop-down list of values the document already uses.
class CValueCombo : public QComboBox {
    Q_OBJECT
public:
    explicit CValueCombo(const QString& objectName, QWidget* parent = nullptr);

    // The values in their order, then the current value selected (or typed in).
    void Fill(const QStringList& values, const QString& current);
    QString Value() const { return currentText(); }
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

// Sets a record's value through its setter when it differs from the getter's value
// (texts compared exactly, numbers by value); true when written.
template <class R, class Get, class Set, class V>
bool WriteField(R& record, Get get, Set set, const V& value) {
    if ((record.*get)() == value)
        return false;
    (record.*set)(value);
    return true;
}

// A number box's value, written only when the user edited the text.
template <class R, class Get, class Set>
bool WriteNumber(R& record, Get get, Set set, const CNumberEdit& edit) {
    using T = std::decay_t<decltype((record.*get)())>;
    if (!edit.Edited())
        return false;
    if constexpr (std::is_floating_point_v<T>)
        return WriteField(record, get, set, edit.Decimal());
    else
        return WriteField(record, get, set, static_cast<T>(edit.Whole()));
}

// A line edit with a label, the label the field's buddy.
QLineEdit* AddTextRow(QFormLayout& form, const QString& label, const QString& objectName,
                      const QString& text);
// A field under a label that is its buddy.
void AddRow(QFormLayout& form, const QString& label, QWidget* field);

// The distinct values of one text of the document's items, in one pass over them.
template <class Item, class Get>
QStringList DistinctItemValues(const CItemList& items, Get get, bool skipEmpty = false) {
    CDistinctValues values(skipEmpty);
    for (int i = 0; i < items.Count(); ++i)
        values.Add(get(static_cast<const Item&>(*items.At(i))));
    return values.Values();
}

// A check box that enables its number box and, when checked, moves the focus there.
class CCheckedNumber {
public:
    CCheckedNumber(const QString& checkText, CNumberEdit::Kind kind, const QString& objectName,
                   bool checked);

    QCheckBox& Check() const { return *m_check; }
    CNumberEdit& Edit() const { return *m_edit; }
    bool IsChecked() const;
    // The check box as the row's label, the edit (and what follows it) as its field.
    void AddTo(QFormLayout& form, QWidget* trailing = nullptr);

private:
    QCheckBox* m_check;
    CNumberEdit* m_edit;
};

// A checked value with its known flag: a cleared box clears the flag and keeps the
// value; a checked one sets an edited value (which marks it known) and the flag.
template <class R, class Get, class Set, class IsKnown, class SetKnown>
bool WriteCheckedNumber(R& record, const CCheckedNumber& field, Get get, Set set, IsKnown isKnown,
                        SetKnown setKnown) {
    if (!field.IsChecked())
        return WriteField(record, isKnown, setKnown, false);
    bool changed = WriteNumber(record, get, set, field.Edit());
    changed |= WriteField(record, isKnown, setKnown, true);
    return changed;
}

// The year of an item: its check box (known) and its edit.
class CYearField {
public:
    CYearField(const QString& checkText, const CItemYear& year);

    void AddTo(QFormLayout& form) { m_field.AddTo(form); }
    bool WriteBack(CItemYear& year) const;

private:
    CCheckedNumber m_field;
};
