#pragma once

#include "ui/sheets/BoundPage.h"

// The main data of coins or banknotes: nominal, currency, country, year, use,
// regional issue, region and mint, and a coin's type.
class CPageCB : public CBoundPage {
    Q_OBJECT
public:
    explicit CPageCB(const SSheetContext& context);
};
