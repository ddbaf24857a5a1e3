#include "ui/sheets/PageCustomFields.h"

#include "core/CustomFieldNames.h"
#include "core/FieldAccess.h"

namespace {

constexpr SFieldAccess kCustomFields[CCustomFieldValues::kCount] = {
    FieldAccess::CustomField<0>(), FieldAccess::CustomField<1>(), FieldAccess::CustomField<2>(),
    FieldAccess::CustomField<3>(), FieldAccess::CustomField<4>()};

// The labels are the list's names.
constexpr SPageRow kRows[CCustomFieldValues::kCount] = {
    {.label = nullptr,
     .objectName = "customField1",
     .editor = EditorKind::ValueCombo,
     .bind = Field(kCustomFields[0].edit),
     .values = ValueList::FieldNotEmpty},
    {.label = nullptr,
     .objectName = "customField2",
     .editor = EditorKind::ValueCombo,
     .bind = Field(kCustomFields[1].edit),
     .values = ValueList::FieldNotEmpty},
    {.label = nullptr,
     .objectName = "customField3",
     .editor = EditorKind::ValueCombo,
     .bind = Field(kCustomFields[2].edit),
     .values = ValueList::FieldNotEmpty},
    {.label = nullptr,
     .objectName = "customField4",
     .editor = EditorKind::ValueCombo,
     .bind = Field(kCustomFields[3].edit),
     .values = ValueList::FieldNotEmpty},
    {.label = nullptr,
     .objectName = "customField5",
     .editor = EditorKind::ValueCombo,
     .bind = Field(kCustomFields[4].edit),
     .values = ValueList::FieldNotEmpty},
};

int FieldIndex(const SPageRow& row) {
    return static_cast<int>(&row - kRows);
}

} // namespace

QString CustomFieldLabel(const QString& name) {
    if (name.isEmpty() || name.endsWith(QLatin1Char(':')))
        return name;
    return name + QLatin1Char(':');
}

CPageCustomFields::CPageCustomFields(const SSheetContext& context, const CCustomFieldNames& names)
    : CBoundPage(tr("Custom Fields"), QStringLiteral("tab-custom-fields"), context),
      m_names(names) {
    AddRows(kRows);
    for (const SPageRow& row : kRows) {
        const int i = FieldIndex(row);
        QWidget* field = FieldOf(row.objectName);
        field->setAccessibleName(names.GetCustomField(i));
        SetRowShown(row.objectName, names.GetFieldFlag(i));
    }
    Load();
}

QString CPageCustomFields::LabelText(const SPageRow& row) const {
    return CustomFieldLabel(m_names.GetCustomField(FieldIndex(row)));
}
