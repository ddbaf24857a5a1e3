#include "ui/sheets/SheetPage.h"

#include "ui/view/Pictures.h"

#include <QLayout>

namespace {

// The widgets that take the focus with Tab, in layout order.
void CollectFocusable(const QLayout& layout, QList<QWidget*>& widgets) {
    for (int i = 0; i < layout.count(); ++i) {
        QLayoutItem* item = layout.itemAt(i);
        if (QWidget* widget = item->widget()) {
            // The test is on one bit, so StrongFocus and WheelFocus pass too. A widget that takes
            // Tab is added whole; its own layout is not searched.
            if (widget->focusPolicy() & Qt::TabFocus)
                widgets << widget;
            else if (widget->layout())
                CollectFocusable(*widget->layout(), widgets);
        } else if (const QLayout* inner = item->layout()) {
            CollectFocusable(*inner, widgets);
        }
    }
}

} // namespace

CSheetPage::CSheetPage(const QString& title, const QString& iconName, QWidget* parent)
    : QWidget(parent), m_title(title), m_iconName(iconName) {
    // A title "&General" is announced as "General".
    setAccessibleName(QString(title).remove(QLatin1Char('&')));
}

QIcon CSheetPage::Icon() const {
    return DataIcon(m_iconName);
}

bool CSheetPage::FocusFirstField() {
    if (!layout())
        return false;
    QList<QWidget*> widgets;
    CollectFocusable(*layout(), widgets);
    for (QWidget* widget : widgets) {
        if (widget->isEnabled() && widget->isVisibleTo(this)) {
            widget->setFocus(Qt::TabFocusReason);
            return true;
        }
    }
    return false;
}

void CSheetPage::FollowLayoutTabOrder() {
    if (!layout())
        return;
    QList<QWidget*> widgets;
    CollectFocusable(*layout(), widgets);
    // Each step links a pair, so fewer than two widgets link nothing.
    for (qsizetype i = 1; i < widgets.size(); ++i)
        setTabOrder(widgets[i - 1], widgets[i]);
}
