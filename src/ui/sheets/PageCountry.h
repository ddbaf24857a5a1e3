#pragma once

#include "ui/sheets/SheetFields.h"
#include "ui/sheets/SheetPage.h"

class CCountry;
class CRowIcons;

// A country entry: flag, title, national bank and its web address, existence years.
class CPageCountry : public CSheetPage {
    Q_OBJECT
public:
    CPageCountry(CCountry& country, CRowIcons& icons);

    bool WriteBack() override;

private:
    CCountry& m_country;
    QLineEdit* m_title;
    QLineEdit* m_bank;
    QLineEdit* m_bankUrl;
    QCheckBox* m_exists;
    CCheckedNumber m_from;
    CCheckedNumber m_to;
};
