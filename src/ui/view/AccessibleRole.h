#pragma once

#include <QAccessible>

class QWidget;

// Gives a hand-painted widget the accessible role of what it shows (a chart, a
// picture), so that screen readers present it with its name and description.
// Call first in the constructor: setting the accessible name already makes the
// interface, which is then kept.
void SetAccessibleRole(QWidget& widget, QAccessible::Role role);
