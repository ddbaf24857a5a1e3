#pragma once

#include "ui/sheets/SheetFields.h"
#include "ui/sheets/SheetPage.h"

#include <array>

class CCountryCombo;
class CPrintedItem;
struct SSheetContext;

// The main data of a book or a poster.
class CPageBook : public CSheetPage {
    Q_OBJECT
public:
    CPageBook(CPrintedItem& item, const SSheetContext& context);

    bool WriteBack() override;

private:
    // The lists of values the printed items share, in the page's order.
    enum Text { Author, Publisher, Illustrator, Printer, Language, kTextCount };

    CPrintedItem& m_item;
    QLineEdit* m_title;
    std::array<CValueCombo*, kTextCount> m_texts;
    CCountryCombo* m_country;
    QCheckBox* m_signature;
    CYearField m_year;
};
