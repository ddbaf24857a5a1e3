/*
 * Turns a document's address into a URL of an allowed kind, then hands it to the desktop. SafeUrl
 * decides what is allowed and OpenUrlEx tells the user about a refusal or failure.
 */
#include "ui/frame/AddressOpener.h"

#include "ui/app/UserMessages.h"
#include "ui/view/WaitCursor.h"

#include <QApplication>
#include <QDesktopServices>

#include <array>

namespace AddressOpener {

QUrl SafeUrl(const QString& address) {
    const QString trimmed = address.trimmed();
    if (trimmed.isEmpty())
        return {};
    QUrl url(trimmed, QUrl::StrictMode);
    // A bare host name has no scheme and is parsed again as http. "C:/tools/a.exe" does have one,
    // "c", so it gets no prefix and is refused at the end.
    if (url.scheme().isEmpty())
        url = QUrl(QStringLiteral("http://") + trimmed, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid())
        return {};
    // A mailto address has no host; its recipient is in the path, so that is what must not be
    // empty.
    if (scheme == QLatin1StringView("mailto"))
        return url.path().isEmpty() ? QUrl() : url;
    static constexpr std::array kWebSchemes{"http", "https", "ftp"};
    for (const char* allowed : kWebSchemes)
        if (scheme == QLatin1StringView(allowed) && !url.host().isEmpty())
            return url;
    return {};
}

} // namespace AddressOpener

bool OpenUrlEx(QWidget* parent, const QString& address) {
    if (address.trimmed().isEmpty())
        return false;
    const QUrl url = AddressOpener::SafeUrl(address);
    if (!url.isValid()) {
        UserMessages::Warn(parent, QCoreApplication::translate(
                                       "AddressOpener", "Can't open link:\n\n%1\n\nOnly web "
                                                        "(http, https), ftp and e-mail (mailto) "
                                                        "addresses are opened.")
                                       .arg(address));
        return false;
    }
    bool opened = false;
    {
        // The inner block ends the wait cursor before a message box can appear.
        CWaitCursor wait;
        opened = QDesktopServices::openUrl(url);
    }
    if (!opened)
        UserMessages::Warn(parent, QCoreApplication::translate(
                                       "AddressOpener", "Can't open link:\n\n%1\n\nThere is no "
                                                        "application associated with this kind "
                                                        "of address.")
                                       .arg(address));
    return opened;
}
