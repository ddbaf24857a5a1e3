/*
 * Splits a title pattern into literal text and placeholders once, then builds each item's title by
 * joining the pieces with its values. Where joining might differ from replacing placeholders one
 * by one, Fill returns nothing and the caller needs the slower way. CTitlePatterns keeps the
 * parsed patterns, so a pass over many items parses each combination of kind name and field table
 * once.
 */
#include "core/TitlePattern.h"

#include "core/AppSettings.h"
#include "core/Collectible.h"

#include <QVarLengthArray>

namespace {
// Whether a "[" is followed by another "[" before any "]": replacing the placeholder
// after the second could then close a new one around the first.
bool HasNestedBrackets(const QString& pattern) {
    // "[a[b]" is nested; "[a][b]" is not, because the "]" resets the flag.
    bool open = false;
    for (const QChar c : pattern) {
        if (c == u'[') {
            if (open)
                return true;
            open = true;
        } else if (c == u']') {
            open = false;
        }
    }
    return false;
}

// The first placeholder of the tables written at the position, or null.
const SPlaceholder* PlaceholderAt(const QString& text, qsizetype position,
                                  std::span<const PlaceholderTable> tables) {
    // Table order decides when several names match at the same position.
    for (const PlaceholderTable& table : tables)
        for (const SPlaceholder& placeholder : table)
            if (HoldsNameAt(text, position, placeholder.name, false) ||
                HoldsNameAt(text, position, placeholder.name, true))
                return &placeholder;
    return nullptr;
}
} // namespace

CTitlePattern::CTitlePattern(const QString& pattern, std::span<const PlaceholderTable> tables)
    : m_nestedBrackets(HasNestedBrackets(pattern)) {
    SSegment segment;
    for (qsizetype i = 0; i < pattern.size();) {
        const SPlaceholder* placeholder =
            pattern[i] == u'[' ? PlaceholderAt(pattern, i, tables) : nullptr;
        // A "[" that starts no known placeholder stays in the title as plain text.
        if (!placeholder) {
            segment.literal += pattern[i++];
            continue;
        }
        segment.placeholder = placeholder;
        // The exchange leaves an empty segment for the text that follows.
        m_segments.push_back(std::exchange(segment, {}));
        i += placeholder->name.size();
    }
    // Added even when empty, so m_segments.back() is valid for an empty pattern too.
    m_segments.push_back(segment);
}

std::optional<QString> CTitlePattern::Fill(const CCollectible& item) const {
    if (m_nestedBrackets)
        return std::nullopt;
    QVarLengthArray<QString, 16> values;
    qsizetype size = 0;
    for (const SSegment& segment : m_segments) {
        size += segment.literal.size();
        if (!segment.placeholder)
            break;
        values.append(segment.placeholder->TextIn(PlaceholderForm::Title, item));
        // A value with "[" could form a new placeholder, so joining is given up.
        if (values.back().contains(u'['))
            return std::nullopt;
        size += values.back().size();
    }
    QString title;
    title.reserve(size);
    // There is one value fewer than segments; the last literal follows the loop.
    for (qsizetype i = 0; i < values.size(); ++i) {
        title += m_segments[static_cast<size_t>(i)].literal;
        title += values[i];
    }
    title += m_segments.back().literal;
    return title;
}

const CTitlePattern& CTitlePatterns::For(const QString& kindName, const CCollectible& item) {
    const CFieldTable& fields = item.Fields();
    // The table's address is part of the key because the segments point to its placeholders; the
    // table must outlive this cache.
    const std::pair<QString, const void*> key{kindName, &fields};
    auto it = m_patterns.constFind(key);
    if (it == m_patterns.constEnd()) {
        const PlaceholderTable tables[] = {fields.CommonPlaceholders(), fields.KindPlaceholders()};
        it =
            m_patterns.insert(key, CTitlePattern(CAppSettings::CollectibleTitle(kindName), tables));
    }
    // A later insertion may move the hash's entries, so use the reference before calling For
    // again.
    return *it;
}
