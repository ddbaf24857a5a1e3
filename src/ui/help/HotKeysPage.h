#pragma once

#include <QString>

#include <optional>

// The hot-keys help page holds the keys of the command table between two marker
// comments, so its list can be rewritten from the table whenever a key changes.

// The table of every command that has keys, in command table order, as HTML.
QString HotKeysTable();
// The page with the text between its markers replaced by HotKeysTable(); nothing
// when the page lacks the markers.
std::optional<QString> WithCurrentHotKeys(const QString& page);
