#pragma once

#include "ui/sheets/SheetFields.h"
#include "ui/sheets/SheetPage.h"

#include <QDateTime>

class CCollectible;
class CCollection;
class QDateEdit;
class QSpinBox;

// Where an item sits in the collection: index, storage, external number, income
// date, donator and duplicates.
class CPageCollection : public CSheetPage {
    Q_OBJECT
public:
    CPageCollection(CCollectible& item, const CCollection& collection);

    bool WriteBack() override;

private:
    CCollectible& m_item;
    CNumberEdit* m_index;
    CValueCombo* m_storage;
    QLineEdit* m_externalIndex;
    QDateEdit* m_income;
    QDateTime m_loadedIncome;
    CValueCombo* m_donator;
    QSpinBox* m_duplicates;
};
