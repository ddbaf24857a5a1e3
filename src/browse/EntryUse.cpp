/*
 * Picks the item's text by list type; contacts break out of the switch to share the final return
 * with unlisted values.
 */
#include "browse/EntryUse.h"

#include "core/Collectible.h"

const QString& EntryUsedBy(const CCollectible& item, EntryType type) {
    switch (type) {
    case EntryType::Currency:
        return item.GetCurrency();
    case EntryType::Country:
        return item.GetCountry();
    case EntryType::QualityLevel:
        return item.GetQuality();
    case EntryType::Contact:
        break;
    }
    return item.GetDonator();
}
