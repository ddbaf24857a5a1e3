#pragma once

#include <QByteArray>

// Files written by older versions hold the legacy code page instead of UTF-8: the
// bytes as UTF-8, a byte order mark removed, other bytes decoded from the code page.
QByteArray AsUtf8(QByteArray bytes);
