#pragma once

#include "ui/sheets/SheetFields.h"
#include "ui/sheets/SheetPage.h"

class CCollectible;
struct SSheetContext;

// What was paid for an item and what it is really worth, each with its check box.
class CPagePrice : public CSheetPage {
    Q_OBJECT
public:
    CPagePrice(CCollectible& item, const SSheetContext& context);

    bool WriteBack() override;

private:
    CCollectible& m_item;
    CCheckedNumber m_price;
    CCheckedNumber m_realPrice;
};
