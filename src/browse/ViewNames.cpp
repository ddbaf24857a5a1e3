/*
 * Translates between views and their text names through one table whose order must match the
 * values of ViewKind.
 */
#include "browse/ViewNames.h"

#include <array>

namespace {
// Indexed by the view's value.
constexpr std::array<const char*, kViewKindCount> kNames{
    "collection",     "currencies",     "countries",    "quality-levels", "statistics",
    "by-country",     "by-year",        "by-quality",   "by-nominal",     "by-currency-name",
    "by-century",     "by-storage",     "without-year", "by-income-year", "by-donator",
    "by-author",      "by-illustrator", "by-language",  "by-printer",     "by-publisher",
    "search-results", "gallery",        "want-list",    "deleted",        "duplicates",
    "by-material",    "by-mint",        "by-region",    "contacts",       "commemorative",
    "by-continent",
};
} // namespace

// The value indexes the table unchecked, so it must lie between 0 and kViewKindCount - 1.
QString ViewName(ViewKind view) {
    return QString::fromLatin1(kNames[static_cast<size_t>(view)]);
}

std::optional<ViewKind> ParseViewName(const QString& text) {
    bool isNumber = false;
    const int number = text.toInt(&isNumber);
    // Text that reads as a whole number is settled by its range alone and never compared with the
    // names: "5" gives by-country, "31" gives nothing.
    if (isNumber)
        return number >= 0 && number < kViewKindCount ? std::optional(static_cast<ViewKind>(number))
                                                      : std::nullopt;
    // The comparison needs the full name in the same case.
    for (int value = 0; value < kViewKindCount; ++value)
        if (text == QLatin1String(kNames[static_cast<size_t>(value)]))
            return static_cast<ViewKind>(value);
    return std::nullopt;
}
