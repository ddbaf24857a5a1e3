#pragma once

#include <QIcon>
#include <QString>

// The picture of a data/icons file (name without ".svg"), rendered at any size; a
// null icon for an empty name or a missing file.
QIcon DataIcon(const QString& name);
