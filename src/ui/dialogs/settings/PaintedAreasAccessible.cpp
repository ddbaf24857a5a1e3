/*
 * Gives Qt's accessibility layer a role for two custom-painted widgets, recognised by class name.
 * The factory answers null for other objects, which leaves them to Qt's remaining factories.
 */
#include "ui/dialogs/settings/PaintedAreasAccessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

namespace {

QAccessibleInterface* PaintedAreaFactory(const QString& className, QObject* object) {
    if (!object || !object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (className == QLatin1StringView("CColourSwatch"))
        return new QAccessibleWidget(widget, QAccessible::Graphic);
    if (className == QLatin1StringView("CHistogramPreview"))
        return new QAccessibleWidget(widget, QAccessible::Chart);
    return nullptr;
}

} // namespace

void InstallPaintedAreasAccessible() {
    // The static's initialiser runs once, so calling this again does not install the factory
    // twice.
    [[maybe_unused]] static const bool installed = [] {
        QAccessible::installFactory(PaintedAreaFactory);
        return true;
    }();
}
