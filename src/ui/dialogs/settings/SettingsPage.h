#pragma once

#include "core/SettingKeys.h"

#include <QString>
#include <QWidget>

#include <optional>
#include <utility>
#include <vector>

class CSettingsWriter;
class QCheckBox;
class QFormLayout;
class QLabel;
class QLayout;
class QLineEdit;
class QVBoxLayout;

// A field that holds nothing the store can take, with what to tell the user.
struct SFieldProblem {
    QWidget* field;
    QString message;
};

// A page of the settings dialog: it reads its values from the store when the
// dialog is built and writes them back at OK. Check boxes and text fields made
// through it are bound to their stored values; a page with other controls reads
// and writes those itself.
class CSettingsPage : public QWidget {
    Q_OBJECT
public:
    explicit CSettingsPage(QWidget* parent = nullptr);

    virtual void Read();
    // The first field that holds nothing the store can take; checked before any page writes.
    virtual std::optional<SFieldProblem> Problem() const { return std::nullopt; }
    virtual void Write(CSettingsWriter& writer) const;

protected:
    // A group box below what the page holds, its controls one below the other or
    // in rows of a label and a field.
    QVBoxLayout* AddGroup(const QString& title);
    QFormLayout* AddFormGroup(const QString& title);
    void AddToPage(QWidget* widget);
    void AddToPage(QLayout* layout);

    QCheckBox* BoundCheck(const QString& text, const SIntSetting& key);
    QLineEdit* BoundText(const SStringSetting& key);
    // A form row whose label is the field's buddy.
    static QLabel* AddRow(QFormLayout& form, const QString& label, QWidget* field);
    // A label's text as a message names it: "Depth c&x:" gives "Depth cx".
    static QString LabelName(const QString& label);

private:
    QVBoxLayout* m_layout;
    std::vector<std::pair<QCheckBox*, const SIntSetting*>> m_checks;
    std::vector<std::pair<QLineEdit*, const SStringSetting*>> m_texts;
};

// The object name of the control that edits a stored value: "Section/Name".
template <class Key> QString SettingObjectName(const Key& key) {
    return QLatin1String(key.section) + u'/' + QLatin1String(key.name);
}
