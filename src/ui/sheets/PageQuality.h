#pragma once

#include "ui/sheets/BoundPage.h"

// A quality level entry: title, mark (its points) and its comments shown.
class CPageQuality : public CBoundPage {
    Q_OBJECT
public:
    explicit CPageQuality(const SSheetContext& context);
};
