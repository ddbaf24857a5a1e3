#pragma once

#include "ui/sheets/BoundPage.h"

// The main data of books or posters.
class CPageBook : public CBoundPage {
    Q_OBJECT
public:
    explicit CPageBook(const SSheetContext& context);
};
