#pragma once

#include <QString>

// A web address as typed, made openable: a text with a known scheme, or with "://"
// before any of "/@;: \t\\", stays; anything else gets "http:" (and "//" unless it
// begins with "/") in front. An empty text stays empty.
QString NormaliseUrl(const QString& text);
