#pragma once

#include "ui/sheets/SheetPage.h"

class CCurrency;
class QLineEdit;
class QPlainTextEdit;

// A currency entry: title and the origin of its name.
class CPageCurrency : public CSheetPage {
    Q_OBJECT
public:
    explicit CPageCurrency(CCurrency& currency);

    bool WriteBack() override;

private:
    CCurrency& m_currency;
    QLineEdit* m_title;
    QPlainTextEdit* m_origin;
    QString m_loadedOrigin;
};
