#pragma once

#include "ui/sheets/BoundPage.h"

class CCustomFieldNames;

// The five custom field values of a record, labelled with the list's field names; a
// field the list switches off is hidden and never written.
class CPageCustomFields : public CBoundPage {
    Q_OBJECT
public:
    CPageCustomFields(const SSheetContext& context, const CCustomFieldNames& names);

protected:
    QString LabelText(const SPageRow& row) const override;

private:
    const CCustomFieldNames& m_names;
};

// A custom field's label: the name with ":" added unless it ends with one.
QString CustomFieldLabel(const QString& name);
