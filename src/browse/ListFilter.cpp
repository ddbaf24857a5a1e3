#include "browse/ListFilter.h"

#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace {

// Titles are named without their spaces and signs: "realprice:" for "Real Price",
// "nr:" for "Nr."; a title of signs only ("%") by its signs.
QString FieldKey(QStringView title) {
    const QString folded = FilterFolded(title);
    QString key = folded;
    key.removeIf([](QChar c) { return !c.isLetterOrNumber(); });
    return key.isEmpty() ? folded.trimmed() : key;
}

// A column's value that is only the sign of a range whose number is still being typed.
bool IsUnfinishedRange(const QString& value) {
    static const QRegularExpression sign(QStringLiteral("^([<>]=?|-)$"));
    return sign.match(value).hasMatch();
}

// "1930-1939", "1930-" (from), "-1939" (up to), ">100", ">=100", "<100", "<=100".
std::optional<SNumberRange> ParseRange(const QString& value) {
    // A number is digits, and a point with more digits.
    static const QRegularExpression comparison(QStringLiteral(R"(^(>=|<=|>|<)(\d+(?:\.\d+)?)$)"));
    static const QRegularExpression span(QStringLiteral(R"(^(\d+(?:\.\d+)?)?-(\d+(?:\.\d+)?)?$)"));
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    if (const QRegularExpressionMatch match = span.match(value);
        match.hasMatch() && (match.hasCaptured(1) || match.hasCaptured(2))) {
        const double from = match.hasCaptured(1) ? match.captured(1).toDouble() : -kInfinity;
        const double to = match.hasCaptured(2) ? match.captured(2).toDouble() : kInfinity;
        return SNumberRange{std::min(from, to), std::max(from, to)};
    }
    const QRegularExpressionMatch match = comparison.match(value);
    if (!match.hasMatch())
        return std::nullopt;
    const double bound = match.captured(2).toDouble();
    const QString sign = match.captured(1);
    if (sign == u">=")
        return SNumberRange{bound, kInfinity};
    if (sign == u"<=")
        return SNumberRange{-kInfinity, bound};
    if (sign == u">")
        return SNumberRange{std::nextafter(bound, kInfinity), kInfinity};
    return SNumberRange{-kInfinity, std::nextafter(bound, -kInfinity)};
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The number a cell starts with ("12.5 $" gives 12.5); nothing for "N/A" or "Free".
std::optional<double> LeadingNumber(QByteArrayView cell) {
    qsizetype end = 0;
    while (end < cell.size() && IsDigit(cell[end]))
        ++end;
    if (end == 0)
        return std::nullopt;
    if (end + 1 < cell.size() && cell[end] == '.' && IsDigit(cell[end + 1])) {
        end += 2;
        while (end < cell.size() && IsDigit(cell[end]))
            ++end;
    }
    bool ok = false;
    const double value = cell.first(end).toDouble(&ok);
    return ok ? std::optional(value) : std::nullopt;
}

bool Holds(QByteArrayView text, const QByteArray& word) {
    return memmem(text.data(), static_cast<size_t>(text.size()), word.constData(),
                  static_cast<size_t>(word.size())) != nullptr;
}

// Compatibility decomposition parts letters from their accents and ligatures into
// letters; the accents are then dropped.
QString FoldedSlowly(QStringView text) {
    QString decomposed = text.toString().normalized(QString::NormalizationForm_KD);
    decomposed.removeIf([](QChar c) { return c.category() == QChar::Mark_NonSpacing; });
    return decomposed.toCaseFolded();
}

bool IsAscii(QStringView text) {
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
}

// One word of the typed text: a leading "-", a field before the first ":" outside
// quotes, and the value with its quotes removed.
struct SToken {
    bool excluded = false;
    QString field;
    QString value;
    bool quoted = false;
};

std::vector<SToken> Tokens(QStringView text) {
    std::vector<SToken> tokens;
    qsizetype i = 0;
    while (i < text.size()) {
        if (text[i].isSpace()) {
            ++i;
            continue;
        }
        SToken token;
        if (text[i] == u'-') {
            token.excluded = true;
            ++i;
        }
        bool inQuotes = false;
        bool hasField = false;
        for (; i < text.size() && (inQuotes || !text[i].isSpace()); ++i) {
            const QChar c = text[i];
            if (c == u'"') {
                inQuotes = !inQuotes;
                token.quoted = true;
            } else if (c == u':' && !inQuotes && !hasField && !token.value.isEmpty()) {
                hasField = true;
                token.field = std::exchange(token.value, {});
                token.quoted = false;
            } else {
                token.value += c;
            }
        }
        tokens.push_back(std::move(token));
    }
    return tokens;
}

} // namespace

QString FilterFolded(QStringView text) {
    return IsAscii(text) ? text.toString().toLower() : FoldedSlowly(text);
}

void AppendFilterFolded(QStringView text, QByteArray& out) {
    // Most cells are plain ASCII: lower case is all there is to do, in one pass.
    const qsizetype start = out.size();
    out.resize(start + text.size());
    char* to = out.data() + start;
    for (const QChar c : text) {
        const char16_t unit = c.unicode();
        if (unit >= 0x80) {
            out.truncate(start);
            out += FoldedSlowly(text).toUtf8();
            return;
        }
        *to++ = static_cast<char>(unit >= u'A' && unit <= u'Z' ? unit + (u'a' - u'A') : unit);
    }
}

CListFilter CListFilter::Parse(const QString& text) {
    CListFilter filter;
    filter.m_text = text;
    for (SToken& token : Tokens(text)) {
        SFilterTerm term;
        term.excluded = token.excluded;
        term.field = std::move(token.field);
        // A range needs a column: alone, "1930-1939" is a word.
        const bool ranged = !term.field.isEmpty() && !token.quoted;
        if (ranged)
            term.range = ParseRange(token.value);
        // The sign of a range without its number leaves the term incomplete.
        if (!term.range && !(ranged && IsUnfinishedRange(token.value)))
            term.word = FilterFolded(token.value);
        // "country:" is kept while the word is typed, so that its field is checked.
        if (!term.IsIncomplete() || !term.field.isEmpty())
            filter.m_terms.push_back(std::move(term));
    }
    return filter;
}

CFilterMatcher::CFilterMatcher(const CListFilter& filter, std::span<const QStringList> names) {
    std::vector<QStringList> keys;
    keys.reserve(names.size());
    for (const QStringList& cellNames : names) {
        QStringList& cellKeys = keys.emplace_back();
        for (const QString& name : cellNames)
            cellKeys << FieldKey(name);
    }
    for (const SFilterTerm& term : filter.Terms()) {
        SBoundTerm bound{term, term.word.toUtf8(), {}};
        if (!term.field.isEmpty()) {
            const QString key = FieldKey(term.field);
            for (int cell = 0; cell < static_cast<int>(keys.size()); ++cell)
                if (!key.isEmpty() && keys[static_cast<size_t>(cell)].contains(key))
                    bound.cells.push_back(cell);
            if (bound.cells.empty()) {
                if (!m_unknown.contains(term.field))
                    m_unknown << term.field;
                continue;
            }
        }
        if (!term.IsIncomplete())
            m_terms.push_back(std::move(bound));
    }
}

bool CFilterMatcher::Matches(const SFilterRow& row) const {
    return std::all_of(m_terms.begin(), m_terms.end(), [&row](const SBoundTerm& bound) {
        return TermMatches(bound, row) != bound.term.excluded;
    });
}

bool CFilterMatcher::TermMatches(const SBoundTerm& bound, const SFilterRow& row) {
    const SFilterTerm& term = bound.term;
    // A word never holds the cells' separator, so it matches within one cell.
    if (bound.cells.empty())
        return Holds(row.text, bound.utf8);
    return std::any_of(bound.cells.begin(), bound.cells.end(), [&](int cell) {
        const QByteArrayView text = row.Cell(cell);
        if (!term.range)
            return Holds(text, bound.utf8);
        const std::optional<double> number = LeadingNumber(text);
        return number && term.range->Contains(*number);
    });
}

QString UnknownFieldsNote(const QStringList& fields) {
    if (fields.isEmpty())
        return {};
    QStringList quoted;
    for (const QString& field : fields)
        quoted << u'"' + field + u'"';
    const QString last = quoted.takeLast();
    const QString names =
        quoted.isEmpty() ? last : quoted.join(QStringLiteral(", ")) + QStringLiteral(" or ") + last;
    return QStringLiteral("No field is called %1.").arg(names);
}

QString ShownOfTotal(std::uint32_t shown, std::uint32_t total) {
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    return english.toString(shown) + QStringLiteral(" of ") + english.toString(total);
}
