#include "ui/sheets/SheetPage.h"

#include "ui/sheets/SheetFields.h"
#include "ui/view/Pictures.h"

CSheetPage::CSheetPage(const QString& title, const QString& iconName, QWidget* parent)
    : QWidget(parent), m_title(title), m_iconName(iconName) {
    setAccessibleName(QString(title).remove(QLatin1Char('&')));
}

QIcon CSheetPage::Icon() const {
    return DataIcon(m_iconName);
}

QWidget* CSheetPage::InvalidField() const {
    for (CNumberEdit* edit : findChildren<CNumberEdit*>())
        if (edit->isEnabled() && !edit->IsValid())
            return edit;
    return nullptr;
}
