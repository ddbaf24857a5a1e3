#pragma once

#include <QString>

class QLineEdit;
class QPushButton;

// How an address box's text is opened.
enum class AddressKind {
    Web,  // normalised when the box loses the focus, opened as it stands
    Mail, // opened as "mailto:" and the address
};

// The open button of an address box: it opens the address and is enabled only while
// the box holds text. A web address is normalised when its box loses the focus.
QPushButton* AddressButton(QLineEdit& edit, AddressKind kind, const QString& toolTip);
