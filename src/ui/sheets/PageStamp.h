#pragma once

#include "ui/sheets/SheetFields.h"
#include "ui/sheets/SheetPage.h"

class CCountryCombo;
class CCurrencyCombo;
class CStamp;
struct SSheetContext;

// The main data of a stamp.
class CPageStamp : public CSheetPage {
    Q_OBJECT
public:
    CPageStamp(CStamp& stamp, const SSheetContext& context);

    bool WriteBack() override;

private:
    CStamp& m_stamp;
    QLineEdit* m_title;
    CNumberEdit* m_nominal;
    CCountryCombo* m_country;
    CCurrencyCombo* m_currency;
    CYearField m_year;
    QCheckBox* m_souvenirSheet;
    QLineEdit* m_topic;
    QLineEdit* m_postmark;
};
