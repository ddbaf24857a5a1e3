#pragma once

#include "core/Placeholders.h"

#include <QHash>
#include <QString>

#include <optional>
#include <utility>
#include <vector>

class CCollectible;

// A full title pattern split once into literal text and placeholders, so that an
// item's title is its values put together instead of a search for every placeholder.
//
// Filling gives what replacing the placeholders one by one gives (CCollectible::
// ReplacePlaceholders) as long as no replacement can form a new placeholder: that
// needs a "[" in a value, or a "[" in the pattern followed by another before a "]".
class CTitlePattern {
public:
    // tables: the item's placeholders in replacement order.
    CTitlePattern(const QString& pattern, std::span<const PlaceholderTable> tables);

    // The pattern with the item's values (not yet cleaned up); nullopt where replacing
    // one by one might give another text.
    std::optional<QString> Fill(const CCollectible& item) const;

private:
    struct SSegment {
        QString literal;
        // Follows the literal; null after the last one.
        const SPlaceholder* placeholder = nullptr;
    };

    std::vector<SSegment> m_segments;
    bool m_nestedBrackets = false;
};

// The title patterns of one pass, parsed on first use; kept in a settings read cache.
class CTitlePatterns {
public:
    // The pattern of the kind, filled from the item's placeholder tables.
    const CTitlePattern& For(const QString& kindName, const CCollectible& item);

private:
    // Keyed by the kind name and the item's field table.
    QHash<std::pair<QString, const void*>, CTitlePattern> m_patterns;
};
