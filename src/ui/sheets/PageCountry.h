#pragma once

#include "ui/sheets/BoundPage.h"

// A country entry: title, national bank and its address, existence and its years.
class CPageCountry : public CBoundPage {
    Q_OBJECT
public:
    explicit CPageCountry(const SSheetContext& context);

protected:
    QWidget* Trailing(const SPageRow& row, QWidget* field) override;
};
