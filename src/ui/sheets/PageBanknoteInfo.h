#pragma once

#include "ui/sheets/SheetFields.h"
#include "ui/sheets/SheetPage.h"

class CBanknote;
class CItemList;

// A banknote's physical data: width, height, orientation and material.
class CPageBanknoteInfo : public CSheetPage {
    Q_OBJECT
public:
    CPageBanknoteInfo(CBanknote& banknote, const CItemList& items);

    bool WriteBack() override;

private:
    // The orientation list's entries in their order.
    enum Orientation { Landscape, Portrait };

    CBanknote& m_banknote;
    CNumberEdit* m_width;
    CNumberEdit* m_height;
    QComboBox* m_orientation;
    CValueCombo* m_material;
};
