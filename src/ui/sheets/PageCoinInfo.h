#pragma once

#include "ui/sheets/SheetFields.h"
#include "ui/sheets/SheetPage.h"

class CCoin;
class CItemList;

// A coin's physical data: weight, diameter, thickness, rotation, herd type, material.
class CPageCoinInfo : public CSheetPage {
    Q_OBJECT
public:
    CPageCoinInfo(CCoin& coin, const CItemList& items);

    bool WriteBack() override;

private:
    CCoin& m_coin;
    CNumberEdit* m_weight;
    CNumberEdit* m_diameter;
    CNumberEdit* m_thickness;
    CNumberEdit* m_rotation;
    CValueCombo* m_herdType;
    CValueCombo* m_material;
};
