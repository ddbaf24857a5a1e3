#pragma once

#include "core/Types.h"

#include <QString>

class CEntryBase;
class CCountry;
class CCurrency;
class CQualityLevel;

// What a record may ask of its document: the kind, usage of an entry and the
// entries an item names (for info lines and template placeholders).
class IRecordLookup {
public:
    virtual ~IRecordLookup() = default;
    virtual CollectibleKind Kind() const = 0;
    // Items that use a country, currency or quality level (by title) or a contact (as donator).
    virtual int UsageCount(const CEntryBase& entry) const = 0;
    // First entry whose title equals the text exactly; nullptr when none.
    virtual const CCountry* FindCountry(const QString& title) const = 0;
    virtual const CCurrency* FindCurrency(const QString& title) const = 0;
    virtual const CQualityLevel* FindQualityLevel(const QString& title) const = 0;
};
