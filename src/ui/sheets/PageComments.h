#pragma once

#include "ui/sheets/BoundPage.h"

// A record's comments; read-only when it shows an entry's comments inside a
// collectible's sheet.
class CPageComments : public CBoundPage {
    Q_OBJECT
public:
    // The comments of the sheet's own records, edited.
    explicit CPageComments(const SSheetContext& context);
    // Another record's comments, shown read-only under a title of their own.
    CPageComments(const QString& title, CEntryBase& shown);

    PageChanges WriteBack() override;

private:
    void Build(bool editable);

    bool m_editable;
};
