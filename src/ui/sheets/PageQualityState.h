#pragma once

#include "ui/sheets/BoundPage.h"

class QLabel;

// The item's quality level, chosen from the document's levels, with the chosen
// level's points and comments.
class CPageQualityState : public CBoundPage {
    Q_OBJECT
public:
    explicit CPageQualityState(const SSheetContext& context);

private:
    void ShowLevel(int row);

    const CEntryList& m_levels;
    QLabel* m_points;
    QLabel* m_comments;
};
