#pragma once

#include "ui/sheets/SheetPage.h"

#include <array>

class CContact;
class QLineEdit;

// A contact entry: name, e-mail, web site and phones.
class CPageContact : public CSheetPage {
    Q_OBJECT
public:
    explicit CPageContact(CContact& contact);

    bool WriteBack() override;

    // The contact's texts in the page's order.
    enum Field { Name, Email, WebSite, WorkPhone, HomePhone, Fax, Pager, MobilePhone, kFieldCount };

private:
    CContact& m_contact;
    std::array<QLineEdit*, kFieldCount> m_fields;
};
