#pragma once

#include "ui/sheets/BoundPage.h"

// Where an item stands in the collection: index, storage, external number, income
// date, donator and duplicates.
class CPageCollection : public CBoundPage {
    Q_OBJECT
public:
    explicit CPageCollection(const SSheetContext& context);
};
