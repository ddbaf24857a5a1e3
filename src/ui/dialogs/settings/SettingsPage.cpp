#include "ui/dialogs/settings/SettingsPage.h"

#include "core/AppSettings.h"
#include "ui/dialogs/settings/SettingsWriter.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

CSettingsPage::CSettingsPage(QWidget* parent) : QWidget(parent), m_layout(new QVBoxLayout(this)) {
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->addStretch(1);
}

void CSettingsPage::Read() {
    for (const auto& [check, key] : m_checks)
        check->setChecked(CAppSettings::Read(*key) != 0);
    for (const auto& [field, key] : m_texts)
        field->setText(CAppSettings::Read(*key));
}

void CSettingsPage::Write(CSettingsWriter& writer) const {
    for (const auto& [check, key] : m_checks)
        writer.Write(*key, check->isChecked() ? 1 : 0);
    for (const auto& [field, key] : m_texts)
        writer.Write(*key, field->text());
}

QVBoxLayout* CSettingsPage::AddGroup(const QString& title) {
    auto* group = new QGroupBox(title);
    AddToPage(group);
    return new QVBoxLayout(group);
}

QFormLayout* CSettingsPage::AddFormGroup(const QString& title) {
    auto* group = new QGroupBox(title);
    AddToPage(group);
    return new QFormLayout(group);
}

void CSettingsPage::AddToPage(QWidget* widget) {
    m_layout->insertWidget(m_layout->count() - 1, widget);
}

void CSettingsPage::AddToPage(QLayout* layout) {
    m_layout->insertLayout(m_layout->count() - 1, layout);
}

QCheckBox* CSettingsPage::BoundCheck(const QString& text, const SIntSetting& key) {
    auto* check = new QCheckBox(text);
    check->setObjectName(SettingObjectName(key));
    m_checks.emplace_back(check, &key);
    return check;
}

QLineEdit* CSettingsPage::BoundText(const SStringSetting& key) {
    auto* field = new QLineEdit;
    field->setObjectName(SettingObjectName(key));
    m_texts.emplace_back(field, &key);
    return field;
}

QLabel* CSettingsPage::AddRow(QFormLayout& form, const QString& label, QWidget* field) {
    auto* caption = new QLabel(label);
    caption->setBuddy(field);
    form.addRow(caption, field);
    return caption;
}

QString CSettingsPage::LabelName(const QString& label) {
    return QString(label).remove(u'&').remove(u':');
}
