#include "ui/sheets/PageCustomFields.h"

#include "core/CustomFieldNames.h"
#include "ui/sheets/SheetFields.h"

#include <QFormLayout>
#include <QLabel>

QString CustomFieldLabel(const QString& name) {
    if (name.isEmpty() || name.endsWith(QLatin1Char(':')))
        return name;
    return name + QLatin1Char(':');
}

CPageCustomFields::CPageCustomFields(CCustomFieldValues& record, const CCustomFieldNames& names,
                                     const RecordVisitor& records)
    : CSheetPage(QStringLiteral("Custom Fields"), QStringLiteral("tab-custom-fields")),
      m_record(record), m_names(names) {
    std::array<CDistinctValues, CCustomFieldValues::kCount> values{
        CDistinctValues(true), CDistinctValues(true), CDistinctValues(true), CDistinctValues(true),
        CDistinctValues(true)};
    records([&values](const CCustomFieldValues& other) {
        for (int i = 0; i < CCustomFieldValues::kCount; ++i)
            values[static_cast<size_t>(i)].Add(other.GetCustomField(i));
    });
    auto* form = new QFormLayout(this);
    for (int i = 0; i < CCustomFieldValues::kCount; ++i) {
        auto* field = new CValueCombo(QStringLiteral("customField%1").arg(i + 1));
        field->Fill(values[static_cast<size_t>(i)].Values(), record.GetCustomField(i));
        auto* label = new QLabel(CustomFieldLabel(names.GetCustomField(i)));
        label->setBuddy(field);
        field->setAccessibleName(names.GetCustomField(i));
        form->addRow(label, field);
        const bool visible = names.GetFieldFlag(i);
        form->setRowVisible(field, visible);
        label->setEnabled(visible);
        field->setEnabled(visible);
        m_fields[static_cast<size_t>(i)] = field;
    }
}

bool CPageCustomFields::WriteBack() {
    bool changed = false;
    for (int i = 0; i < CCustomFieldValues::kCount; ++i) {
        const QString value = m_fields[static_cast<size_t>(i)]->Value();
        if (!m_names.GetFieldFlag(i) || m_record.GetCustomField(i) == value)
            continue;
        m_record.SetCustomField(i, value);
        changed = true;
    }
    return changed;
}
