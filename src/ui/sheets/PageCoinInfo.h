#pragma once

#include "ui/sheets/BoundPage.h"

// A coin's physical data: weight, diameter, thickness, rotation, herd type, material.
class CPageCoinInfo : public CBoundPage {
    Q_OBJECT
public:
    explicit CPageCoinInfo(const SSheetContext& context);
};
