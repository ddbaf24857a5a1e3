#include "exchange/ExportText.h"

#include "core/DisplayFormats.h"

#include <algorithm>
#include <charconv>
#include <utility>

using namespace Qt::StringLiterals;

namespace ExportText {

namespace {
// The list is separated by semicolons, so "a;b" needs quotes while "a,b" does not.
bool NeedsCsvQuotes(QStringView text) {
    for (const QChar c : text)
        if (c == u';' || c == u'"' || c == u'\r' || c == u'\n')
            return true;
    return false;
}
} // namespace

void AppendMarkup(QString& out, QStringView text) {
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'&':
            out += "&amp;"_L1;
            break;
        case u'<':
            out += "&lt;"_L1;
            break;
        case u'>':
            out += "&gt;"_L1;
            break;
        case u'"':
            out += "&quot;"_L1;
            break;
        case u'\'':
            // "&apos;" is no HTML 4 entity.
            out += "&#39;"_L1;
            break;
        case u'\t':
        case u'\n':
            // Tab and line feed have their own cases because the control character branch below
            // would turn them into references.
            out += c;
            break;
        default:
            if (c.unicode() < 0x20) {
                out += "&#"_L1;
                AppendInteger(out, c.unicode());
                out += u';';
            } else {
                out += c;
            }
        }
    }
}

void AppendRtf(QString& out, QStringView text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i].unicode();
        if (unit == u'\\' || unit == u'{' || unit == u'}') {
            out += u'\\';
            out += text[i];
        } else if (unit == u'\r' || unit == u'\n') {
            // CR LF, LF and a lone CR are one line break each.
            if (unit == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
            out += "\\line "_L1;
        } else if (unit == u'\t') {
            out += "\\tab "_L1;
        } else if (unit >= 0x80) {
            out += "\\u"_L1;
            AppendInteger(out, static_cast<std::int16_t>(unit));
            out += u'?';
        } else if (unit >= 0x20) {
            // Control characters without a case above are left out.
            out += text[i];
        }
    }
}

void AppendXmlName(QString& out, QStringView text) {
    const auto nameChar = [](QChar c) {
        return c.isLetterOrNumber() || c == u'_' || c == u'-' || c == u'.';
    };
    // Only a text without a single name character is spelled in words: "#%" gives "NoPercent", but
    // "#1" goes on to the general rule and gives "_1".
    if (!text.isEmpty() && std::ranges::none_of(text, nameChar)) {
        // Titles of symbols alone ("#", "%") are named by their words.
        static constexpr std::pair<char16_t, QLatin1StringView> kSymbolWords[] = {
            {u'#', "No"_L1}, {u'%', "Percent"_L1}};
        const qsizetype start = out.size();
        for (const QChar c : text)
            for (const auto& [symbol, word] : kSymbolWords)
                if (c == symbol)
                    out += word;
        // A text such as "/" has no word, so it falls through and ends up as "_".
        if (out.size() > start)
            return;
    }
    // A digit, "-" or "." may not start a name; other characters become "_" anyway.
    if (text.isEmpty() || (nameChar(text[0]) && !text[0].isLetter() && text[0] != u'_'))
        out += u'_';
    // Stays true through a run of unusable characters so that the run gives one underscore: "Price
    // / unit" becomes "Price_unit".
    bool replacing = false;
    for (const QChar c : text) {
        if (nameChar(c)) {
            out += c;
            replacing = false;
        } else if (!replacing) {
            out += u'_';
            replacing = true;
        }
    }
}

void AppendCsv(QString& out, QStringView text) {
    if (!NeedsCsvQuotes(text)) {
        out += text;
        return;
    }
    out += u'"';
    for (const QChar c : text) {
        if (c == u'"')
            out += u'"';
        out += c;
    }
    out += u'"';
}

void AppendSql(QString& out, QStringView text) {
    // An empty text is written as the bare keyword; within quotes it would be a string.
    if (text.isEmpty()) {
        out += "NULL"_L1;
        return;
    }
    out += u'"';
    // Counts by index because a CR LF pair uses up two characters in one pass.
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        switch (c.unicode()) {
        case u'\\':
            out += "\\\\"_L1;
            break;
        case u'"':
            out += "\\\""_L1;
            break;
        case u'\'':
            out += "\\'"_L1;
            break;
        case u'\0':
            out += "\\0"_L1;
            break;
        case 0x1a: // Ctrl+Z ends the input of some Windows clients
            out += "\\Z"_L1;
            break;
        case u'\n':
            // Every line break is stored as CR LF.
            out += "\\r\\n"_L1;
            break;
        case u'\r': {
            const bool lineBreak = i + 1 < text.size() && text[i + 1] == u'\n';
            // Skips the line feed of a pair, which would otherwise reach its own case and write a
            // second line break. A lone carriage return stays a single \r.
            i += lineBreak ? 1 : 0;
            out += lineBreak ? "\\r\\n"_L1 : "\\r"_L1;
            break;
        }
        default:
            out += c;
        }
    }
    out += u'"';
}

void AppendInteger(QString& out, std::int64_t value) {
    // The longest value, the smallest 64-bit integer, takes 20 characters, so the conversion can't
    // run out of room. No terminating zero is written, which is why the view ends at result.ptr.
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out += QLatin1StringView(buffer, result.ptr);
}

void AppendFixed(QString& out, float value) {
    // The temporary lives until the end of this statement, so its view must be appended here and
    // not kept.
    out += DisplayFormats::CFixedText(value).View();
}

QString FileNameFromPattern(const QString& pattern, std::int64_t secondsSince1970,
                            const QString& title) {
    static const QString kDefaultTitle = u"My Collection"_s;
    QString name = DisplayFormats::FormatTime(pattern, secondsSince1970);
    QString own = title.simplified();
    for (const QChar c : QStringView(u"/\\:*?\"<>|"))
        own.replace(c, u'-');
    if (!own.isEmpty() && pattern.contains(kDefaultTitle))
        name.replace(kDefaultTitle, own);
    return name;
}

} // namespace ExportText
