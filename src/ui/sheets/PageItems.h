#pragma once

#include "ui/sheets/SheetPage.h"

#include <vector>

class CCollectible;

// The items that use an entry: a number from 1 and each item's full title.
class CPageItems : public CSheetPage {
    Q_OBJECT
public:
    explicit CPageItems(const std::vector<const CCollectible*>& items);

    PageChanges WriteBack() override { return {}; }
};
