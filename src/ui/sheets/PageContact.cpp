#include "ui/sheets/PageContact.h"

#include "core/Contact.h"
#include "ui/sheets/AddressField.h"
#include "ui/sheets/SheetFields.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace {

struct SContactField {
    const char* label;
    const char* objectName;
    const QString& (CContact::*get)() const;
    void (CContact::*set)(const QString&);
};

constexpr std::array<SContactField, CPageContact::kFieldCount> kFields{{
    {"&Name:", "name", &CContact::GetTitle, &CContact::SetTitle},
    {"&E-mail:", "email", &CContact::GetEmail, &CContact::SetEmail},
    {"&Web site:", "webSite", &CContact::GetWebSite, &CContact::SetWebSite},
    {"Phone (w&ork):", "workPhone", &CContact::GetWorkPhone, &CContact::SetWorkPhone},
    {"Phone (&home):", "homePhone", &CContact::GetHomePhone, &CContact::SetHomePhone},
    {"&Fax:", "fax", &CContact::GetFax, &CContact::SetFax},
    {"&Pager:", "pager", &CContact::GetPager, &CContact::SetPager},
    {"&Mobile:", "mobilePhone", &CContact::GetMobilePhone, &CContact::SetMobilePhone},
}};

} // namespace

CPageContact::CPageContact(CContact& contact)
    : CSheetPage(QStringLiteral("Contact"), QStringLiteral("tab-contact")), m_contact(contact) {
    auto* form = new QFormLayout(this);
    for (size_t i = 0; i < m_fields.size(); ++i) {
        const SContactField& field = kFields[i];
        auto* edit = new QLineEdit((contact.*field.get)());
        edit->setObjectName(QString::fromLatin1(field.objectName));
        m_fields[i] = edit;
        auto* label = new QLabel(QString::fromLatin1(field.label));
        label->setBuddy(edit);
        if (i == Email)
            form->addRow(label, AddressRow(*edit, AddressKind::Mail,
                                           QStringLiteral("Click to create an e-mail message in "
                                                          "your default mailer")));
        else if (i == WebSite)
            form->addRow(label,
                         AddressRow(*edit, AddressKind::Web,
                                    QStringLiteral("Click to open web site in the browser")));
        else
            form->addRow(label, edit);
    }
}

bool CPageContact::WriteBack() {
    bool changed = false;
    for (size_t i = 0; i < m_fields.size(); ++i)
        changed |= WriteField(m_contact, kFields[i].get, kFields[i].set, m_fields[i]->text());
    return changed;
}
