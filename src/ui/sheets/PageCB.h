#pragma once

#include "ui/sheets/SheetFields.h"
#include "ui/sheets/SheetPage.h"

class CCoin;
class CCountryCombo;
class CCurrencyCombo;
class CMoneyItem;
class QButtonGroup;
struct SSheetContext;

// The main data of a coin or a banknote: nominal, country, currency, year, use,
// regional issue, region and mint, and a coin's type.
class CPageCB : public CSheetPage {
    Q_OBJECT
public:
    // coin is the same record when it is a coin, else null (a banknote).
    CPageCB(CMoneyItem& item, CCoin* coin, const SSheetContext& context);

    bool WriteBack() override;

private:
    CMoneyItem& m_item;
    CCoin* m_coin;
    CNumberEdit* m_nominal;
    CCountryCombo* m_country;
    CCurrencyCombo* m_currency;
    CYearField m_year;
    QCheckBox* m_inUse;
    QCheckBox* m_regional;
    CValueCombo* m_region;
    CValueCombo* m_mint;
    QButtonGroup* m_coinType = nullptr;
};
