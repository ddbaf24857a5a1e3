#pragma once

#include "ui/sheets/BoundPage.h"

// The main data of stamps.
class CPageStamp : public CBoundPage {
    Q_OBJECT
public:
    explicit CPageStamp(const SSheetContext& context);
};
