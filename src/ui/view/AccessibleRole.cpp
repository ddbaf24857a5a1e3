#include "ui/view/AccessibleRole.h"

#include <QAccessibleWidget>
#include <QHash>
#include <QWidget>

namespace {

// The widgets given a role, by address. The factory is asked about every object, also
// ones being built or torn down (the web view's), so it touches none that is not here.
// Never freed: widgets may go after the statics.
QHash<const QObject*, QAccessible::Role>& Roles() {
    static auto* roles = new QHash<const QObject*, QAccessible::Role>;
    return *roles;
}

QAccessibleInterface* PaintedAreaFactory(const QString&, QObject* object) {
    const auto found = Roles().constFind(object);
    if (found == Roles().cend())
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget*>(object), *found);
}

} // namespace

void SetAccessibleRole(QWidget& widget, QAccessible::Role role) {
    static const bool installed = [] {
        QAccessible::installFactory(PaintedAreaFactory);
        return true;
    }();
    (void)installed;
    if (!Roles().contains(&widget))
        QObject::connect(&widget, &QObject::destroyed, [](QObject* gone) { Roles().remove(gone); });
    Roles().insert(&widget, role);
}
