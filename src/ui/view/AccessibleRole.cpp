/*
 * Keeps the role as a dynamic property of the widget, where a factory installed on the first call
 * finds it when Qt asks for the widget's interface.
 */
#include "ui/view/AccessibleRole.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace {

constexpr char kRoleProperty[] = "vellumarkAccessibleRole";

QAccessibleInterface* PaintedAreaFactory(const QString&, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget)
        return nullptr;
    const QVariant role = widget->property(kRoleProperty);
    // Null leaves widgets without the property to Qt's other factories.
    if (!role.isValid())
        return nullptr;
    return new QAccessibleWidget(widget, static_cast<QAccessible::Role>(role.toInt()));
}

} // namespace

void SetAccessibleRole(QWidget& widget, QAccessible::Role role) {
    // The initialiser runs once, so later calls add no second factory.
    static const bool installed = [] {
        QAccessible::installFactory(PaintedAreaFactory);
        return true;
    }();
    (void)installed;
    widget.setProperty(kRoleProperty, static_cast<int>(role));
}
