#pragma once

#include "core/Types.h"

#include <QString>

#include <optional>

// The nouns of a collectible kind ("Coin", "coins", ...); empty for an unknown code.
QString KindName(int kindCode, bool plural, bool capitalised);
// The export/settings name of a kind: "coin", "banknote", "poster", "stamp", "book".
QString KindKey(int kindCode);
// Parses a KindKey back, without regard to case; nothing when unknown.
std::optional<CollectibleKind> KindFromKey(const QString& key);
