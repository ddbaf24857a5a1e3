#pragma once

#include <QString>
#include <QUrl>

class QWidget;

// Addresses from a document open on the desktop only when they are web, ftp or
// e-mail addresses; anything else (a local program, a script) is refused.
namespace AddressOpener {
// The address as it will be opened: a bare "www.example.org" becomes a web address.
// An invalid URL when the address is empty or not one of those kinds.
QUrl SafeUrl(const QString& address);
} // namespace AddressOpener

// Opens an address with the desktop under a wait cursor; refusals and failures are
// reported in a message box. An empty address does nothing. True when the desktop
// took the address.
bool OpenUrlEx(QWidget* parent, const QString& address);
