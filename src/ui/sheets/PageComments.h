#pragma once

#include "ui/sheets/SheetPage.h"

class CEntryBase;
class QPlainTextEdit;

// A record's comments; read-only when it shows an entry's comments inside a
// collectible's sheet.
class CPageComments : public CSheetPage {
    Q_OBJECT
public:
    // The record's own comments, edited.
    explicit CPageComments(CEntryBase& record);
    // Another record's comments, shown read-only under a title of their own.
    CPageComments(const QString& title, const CEntryBase& shown);

    bool WriteBack() override;

private:
    CPageComments(const QString& title, const QString& comments, CEntryBase* edited);

    CEntryBase* m_edited;
    QPlainTextEdit* m_text;
    QString m_loaded;
};
