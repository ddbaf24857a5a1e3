/*
 * Prepares values for the templates and finds placeholder names in their text, working on one
 * value or one position at a time without any state.
 */
#include "core/Placeholders.h"

using namespace Qt::StringLiterals;

bool HoldsNameAt(QStringView text, qsizetype position, QLatin1StringView name, bool upper) {
    if (text.size() - position < name.size())
        return false;
    for (qsizetype i = 0; i < name.size(); ++i) {
        char expected = name[i].toLatin1();
        // Only a to z are raised; brackets and underscores must match as they are.
        if (upper && expected >= 'a' && expected <= 'z')
            expected = static_cast<char>(expected - 'a' + 'A');
        if (text[position + i] != QLatin1Char(expected))
            return false;
    }
    return true;
}

QString PlaceholderText(QString value, PlaceholderForm form, bool breaksAsHtml) {
    if (form == PlaceholderForm::Page) {
        // Escaped for an attribute in either kind of quotes too: title='[storage]'.
        value = value.toHtmlEscaped();
        // toHtmlEscaped leaves the apostrophe alone. Replacing it earlier would get the new
        // ampersand escaped.
        value.replace(u'\'', "&#39;"_L1);
    }
    // This follows the escaping so that the tags survive, and takes the pair first so that no
    // carriage return is left over.
    if (breaksAsHtml) {
        // Template texts are HTML.
        value.replace("\r\n"_L1, "<br>"_L1);
        value.replace(u'\n', "<br>"_L1);
    }
    return value;
}
