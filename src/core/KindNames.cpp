/*
 * Maps kind codes to English nouns and back, with KindFromKey comparing against the same KindKey
 * text that is written out.
 */
#include "core/KindNames.h"

#include "core/Types.h"

#include <array>

namespace {
struct SKindNouns {
    const char* singular;
    const char* plural;
};
// Indexed by kind code, so the rows must stay in code order.
constexpr std::array<SKindNouns, kCollectibleKindCount> kNouns{{
    {"coin", "coins"},
    {"banknote", "banknotes"},
    {"poster", "posters"},
    {"stamp", "stamps"},
    {"book", "books"},
}};
} // namespace

QString KindName(int kindCode, bool plural, bool capitalised) {
    if (!IsValidKind(kindCode))
        return {};
    const auto& nouns = kNouns[static_cast<size_t>(kindCode)];
    QString name = QString::fromLatin1(plural ? nouns.plural : nouns.singular);
    // Indexing the first character is valid because no noun in the table is empty.
    if (capitalised)
        name[0] = name[0].toUpper();
    return name;
}

QString KindKey(int kindCode) {
    return KindName(kindCode, false, false);
}

std::optional<CollectibleKind> KindFromKey(const QString& key) {
    for (int code = 0; code < kCollectibleKindCount; ++code)
        if (key.compare(KindKey(code), Qt::CaseInsensitive) == 0)
            return static_cast<CollectibleKind>(code);
    return std::nullopt;
}
