#pragma once

#include "ui/sheets/SheetPage.h"

class CCollectible;
class CEntryList;
class QLabel;
class QListWidget;

// The item's quality level, chosen from the document's levels.
class CPageQualityState : public CSheetPage {
    Q_OBJECT
public:
    CPageQualityState(CCollectible& item, const CEntryList& levels);

    bool WriteBack() override;

private:
    void ShowLevel(int row);

    CCollectible& m_item;
    const CEntryList& m_levels;
    QListWidget* m_list;
    QLabel* m_points;
    QLabel* m_comments;
};
