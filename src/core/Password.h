#pragma once

#include <QString>

// The stored form of a document's open password: an Argon2id hash text
// ("$argon2id$..."). Older files hold the Base64 text of the password instead.
namespace Password {

QString Hash(const QString& password);
// Whether the stored form is the older Base64 one.
bool IsLegacy(const QString& stored);
// Checks an entry against either stored form; an empty entry never matches.
bool Verify(const QString& stored, const QString& entered);

} // namespace Password
