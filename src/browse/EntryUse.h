#pragma once

#include "core/EntryList.h"

#include <QString>

class CCollectible;

// The text by which an item uses an entry of a reference list: its currency, country
// or quality, and for contacts its donator.
const QString& EntryUsedBy(const CCollectible& item, EntryType type);
