#pragma once

#include "core/Types.h"

#include <QString>

#include <optional>

// The kebab-case name of a view ("by-country"), as the command line knows it.
QString ViewName(ViewKind view);
// A view given by its number (0..30) or its kebab-case name; nothing when unknown.
std::optional<ViewKind> ParseViewName(const QString& text);
