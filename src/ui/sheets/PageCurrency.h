#pragma once

#include "ui/sheets/BoundPage.h"

// A currency entry: title and the origin of its name.
class CPageCurrency : public CBoundPage {
    Q_OBJECT
public:
    explicit CPageCurrency(const SSheetContext& context);
};
