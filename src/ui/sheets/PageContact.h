#pragma once

#include "ui/sheets/BoundPage.h"

// A contact entry: name, e-mail and web site with their buttons, and the phones.
class CPageContact : public CBoundPage {
    Q_OBJECT
public:
    explicit CPageContact(const SSheetContext& context);

protected:
    QWidget* Trailing(const SPageRow& row, QWidget* field) override;
};
