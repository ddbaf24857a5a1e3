#pragma once

#include "ui/sheets/BoundPage.h"

// The price paid and the real price, each with its known flag.
class CPagePrice : public CBoundPage {
    Q_OBJECT
public:
    explicit CPagePrice(const SSheetContext& context);

protected:
    // The price sign after each price.
    QWidget* Trailing(const SPageRow& row, QWidget* field) override;
};
