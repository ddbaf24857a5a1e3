/*
 * Decides by plain text tests whether a typed address already has a scheme and puts one in front
 * if not; the rest of the address is not examined.
 */
#include "ui/sheets/UrlNormalisation.h"

#include <array>

namespace {

// Expects lower-case text, because the prefixes are compared with case.
bool HasKnownScheme(const QString& lower) {
    static constexpr std::array kSchemes{
        "http:", "https:", "cmd:",      "ftp:",    "file:", "gopher:", "mailto:",
        "news:", "nntp:",  "prospero:", "telnet:", "wais:", "irc:"};
    for (const char* scheme : kSchemes)
        if (lower.startsWith(QLatin1StringView(scheme)))
            return true;
    return false;
}

// "://" comes before the first character that ends a scheme name.
bool HasSchemeSeparator(const QString& text) {
    const qsizetype separator = text.indexOf(QLatin1StringView("://"));
    if (separator < 0)
        return false;
    static const QString kStops = QStringLiteral("/@;: \t\\");
    for (qsizetype i = 0; i < separator; ++i)
        if (kStops.contains(text[i]))
            return false;
    return true;
}

} // namespace

QString NormaliseUrl(const QString& text) {
    if (text.isEmpty() || HasKnownScheme(text.toLower()) || HasSchemeSeparator(text))
        return text;
    // "//host" brings its own slashes and gains only "http:".
    return text.startsWith(QLatin1Char('/')) ? QStringLiteral("http:") + text
                                             : QStringLiteral("http://") + text;
}
