#pragma once

#include <QString>

// The nouns of a collectible kind ("Coin", "coins", ...); empty for an unknown code.
QString KindName(int kindCode, bool plural, bool capitalised);
// The export/settings name of a kind: "coin", "banknote", "poster", "stamp", "book".
QString KindKey(int kindCode);
// Parses a KindKey back; -1 when unknown.
int KindFromKey(const QString& key);
