#pragma once

#include "core/CustomFieldValues.h"
#include "ui/sheets/SheetPage.h"

#include <array>
#include <functional>

class CCustomFieldNames;
class CValueCombo;

// The five custom field values of a record, labelled with the list's field names.
class CPageCustomFields : public CSheetPage {
    Q_OBJECT
public:
    // Gives the values of the records of the same list, one record at a time.
    using RecordVisitor =
        std::function<void(const std::function<void(const CCustomFieldValues&)>&)>;

    CPageCustomFields(CCustomFieldValues& record, const CCustomFieldNames& names,
                      const RecordVisitor& records);

    bool WriteBack() override;

private:
    CCustomFieldValues& m_record;
    const CCustomFieldNames& m_names;
    std::array<CValueCombo*, CCustomFieldValues::kCount> m_fields;
};

// A custom field's label: the name with ":" added unless it ends with one.
QString CustomFieldLabel(const QString& name);
