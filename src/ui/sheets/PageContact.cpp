/*
 * Edits a contact through a table of text rows and places buttons beside the e-mail and web site
 * fields. The rows reach the record through getter and setter pairs, not through named cells, and
 * Trailing() picks the button by a row's object name.
 */
#include "ui/sheets/PageContact.h"

#include "core/Contact.h"
#include "core/FieldAccess.h"
#include "ui/sheets/AddressField.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

// The object names "email" and "webSite" are also tested in Trailing(); renaming one only here
// would lose its button.
constexpr SPageRow kRows[] = {
    {QT_TRANSLATE_NOOP("CPageContact", "&Name:"), "name", EditorKind::Text,
     Field(FieldAccess::kTitle.edit)},
    {QT_TRANSLATE_NOOP("CPageContact", "&E-mail:"), "email", EditorKind::Text,
     Field(kAccessors<&CContact::GetEmail, &CContact::SetEmail>)},
    {QT_TRANSLATE_NOOP("CPageContact", "&Web site:"), "webSite", EditorKind::Text,
     Field(kAccessors<&CContact::GetWebSite, &CContact::SetWebSite>)},
    {QT_TRANSLATE_NOOP("CPageContact", "Phone (w&ork):"), "workPhone", EditorKind::Text,
     Field(kAccessors<&CContact::GetWorkPhone, &CContact::SetWorkPhone>)},
    {QT_TRANSLATE_NOOP("CPageContact", "Phone (&home):"), "homePhone", EditorKind::Text,
     Field(kAccessors<&CContact::GetHomePhone, &CContact::SetHomePhone>)},
    {QT_TRANSLATE_NOOP("CPageContact", "&Fax:"), "fax", EditorKind::Text,
     Field(kAccessors<&CContact::GetFax, &CContact::SetFax>)},
    {QT_TRANSLATE_NOOP("CPageContact", "&Pager:"), "pager", EditorKind::Text,
     Field(kAccessors<&CContact::GetPager, &CContact::SetPager>)},
    {QT_TRANSLATE_NOOP("CPageContact", "&Mobile:"), "mobilePhone", EditorKind::Text,
     Field(kAccessors<&CContact::GetMobilePhone, &CContact::SetMobilePhone>)},
};

} // namespace

CPageContact::CPageContact(const SSheetContext& context)
    : CBoundPage(tr("Contact"), QStringLiteral("tab-contact"), context) {
    // In this constructor's body virtual calls already reach this class's Trailing(); from the
    // base constructor they would not.
    AddRows(kRows);
    Load();
}

QWidget* CPageContact::Trailing(const SPageRow& row, QWidget* field) {
    const QLatin1String name(row.objectName);
    // The unchecked cast comes before the name is tested, so it applies to whatever row is passed
    // in. It relies on the table holding only Text rows; a row with another kind of editor would
    // need the cast moved into the branches.
    auto& edit = *static_cast<QLineEdit*>(field);
    if (name == QLatin1String("email"))
        return AddressButton(edit, AddressKind::Mail,
                             tr("Click to create an e-mail message in your default mailer"));
    if (name == QLatin1String("webSite"))
        return AddressButton(edit, AddressKind::Web, tr("Click to open web site in the browser"));
    // Null means that the row has no helper beside its field.
    return nullptr;
}
