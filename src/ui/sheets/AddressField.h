#pragma once

#include <QString>

class QHBoxLayout;
class QLineEdit;

// How an address box's text is opened.
enum class AddressKind {
    Web,  // normalised when the box loses the focus, opened as it stands
    Mail, // opened as "mailto:" and the address
};

// An address box with its open button at the right; the button opens the address and
// is enabled only while the box holds text.
QHBoxLayout* AddressRow(QLineEdit& edit, AddressKind kind, const QString& toolTip);
