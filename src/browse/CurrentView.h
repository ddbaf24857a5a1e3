#pragma once

#include "core/EntryList.h"

#include <QString>

#include <cstdint>

class CCollectible;
class CColDoc;

// What a list row stands for: an item or a reference entry, or nothing.
struct SRowElement {
    CCollectible* item = nullptr;
    CEntryBase* entry = nullptr;
    EntryType entryType = EntryType::Country;

    bool IsEmpty() const { return !item && !entry; }
};

// The element that the number a row carries stands for in the document's current view.
SRowElement ElementOfRow(CColDoc& doc, std::uint32_t number);
// The web address an element opens: a country's national bank, a contact's web site;
// empty for every other element.
QString LinkOf(const SRowElement& element);
// " Coins: 12" and the like: the status bar's count of the current list.
QString CounterText(const CColDoc& doc);
