#pragma once

#include "ui/sheets/BoundPage.h"

// A banknote's physical data: width, height, orientation and material.
class CPageBanknoteInfo : public CBoundPage {
    Q_OBJECT
public:
    explicit CPageBanknoteInfo(const SSheetContext& context);
};
