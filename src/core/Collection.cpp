/*
 * Keeps one item list per collectible kind together with the lists of currencies, countries,
 * quality levels and contacts, and answers questions about them. Items refer to those entries by
 * title and not by pointer, so usage is found by comparing strings and a renamed entry loses its
 * users unless their texts change too. Counts and extremes are worked out by scanning the list
 * from Items() on each call; no result is kept. Nominals are read through the field table, so this
 * code need not know which class holds them.
 */
#include "core/Collection.h"

#include "core/Coin.h"
#include "core/Contact.h"
#include "core/Country.h"
#include "core/Currency.h"
#include "core/MoneyItem.h"
#include "core/QualityLevel.h"
#include "core/Stamp.h"

#include <QByteArray>
#include <QtGlobal>

#include <algorithm>
#include <functional>

QString DocOptions::DefaultOwner() {
    // The first variable with a non-empty value wins. One that is unset and one that is set but
    // empty are both passed over, and if none is left the owner is an empty string.
    for (const char* variable : {"USER", "LOGNAME", "USERNAME"}) {
        const QString name = qEnvironmentVariable(variable);
        if (!name.isEmpty())
            return name;
    }
    return {};
}

CCollection::CCollection()
    : m_items{CItemList(CollectibleKind::Coin), CItemList(CollectibleKind::Banknote),
              CItemList(CollectibleKind::Poster), CItemList(CollectibleKind::Stamp),
              CItemList(CollectibleKind::Book)} {}

CCollection::~CCollection() = default;

CEntryList& CCollection::Entries(EntryType type) {
    // Lets the const overload hold the one switch. Casting const away is valid because this object
    // is not const here.
    return const_cast<CEntryList&>(std::as_const(*this).Entries(type));
}

const CEntryList& CCollection::Entries(EntryType type) const {
    switch (type) {
    case EntryType::Currency:
        return m_currencies;
    case EntryType::Country:
        return m_countries;
    case EntryType::QualityLevel:
        return m_qualityLevels;
    // Leaves the switch for the return below, so the function has a result on all paths; a value
    // outside the enumeration also ends up at the contacts.
    case EntryType::Contact:
        break;
    }
    return m_contacts;
}

std::optional<float> NominalOf(const CCollectible& item) {
    // The field that groups by nominal is the one holding it. Kinds without such a field give no
    // value, which is different from a nominal of 0.
    const SRecordField* nominal = item.Fields().OfGrouping(ViewKind::ByNominal);
    return nominal ? std::optional(nominal->access.value(item).number) : std::nullopt;
}

float CCollection::LargestPrice(bool realPrice) const {
    // Also the answer when the list is empty or no price is known. Known prices 3 and 7 beside an
    // unknown 9 give 7.
    float largest = 0;
    const CItemList& items = Items();
    for (int i = 0; i < items.Count(); ++i) {
        const CItemPrice& price = items.At(i)->Price();
        if (realPrice && price.IsRealPriceKnown())
            largest = std::max(largest, price.GetRealPrice());
        else if (!realPrice && price.IsPriceKnown())
            largest = std::max(largest, price.GetPrice());
    }
    return largest;
}

namespace {
// Kinds not named here are answered without a scan and have no largest, smallest or next nominal.
// A new kind with nominals must be added.
bool HasNominals(CollectibleKind kind) {
    return kind == CollectibleKind::Coin || kind == CollectibleKind::Banknote ||
           kind == CollectibleKind::Stamp;
}

// The nominal that wins the comparison over all nominals the test accepts.
template <class Better, class Accept>
std::optional<float> ExtremeNominal(const CCollection& collection, Better better, Accept accept) {
    if (!HasNominals(collection.Kind()))
        return std::nullopt;
    return collection.Items().Extreme<float>(better, [&](const CCollectible& item) {
        const std::optional<float> nominal = NominalOf(item);
        // An empty result keeps the item out of the comparison.
        return nominal && accept(*nominal) ? nominal : std::nullopt;
    });
}

constexpr auto kAnyNominal = [](float) { return true; };
} // namespace

std::optional<float> CCollection::LargestNominal() const {
    return ExtremeNominal(*this, std::greater<>(), kAnyNominal);
}

std::optional<float> CCollection::SmallestNominal() const {
    return ExtremeNominal(*this, std::less<>(), kAnyNominal);
}

// Takes the smallest nominal strictly above the value. With 1, 2, 2 and 5, asking after 2 gives 5
// and asking after 5 gives nothing, so starting at SmallestNominal and feeding each result back
// visits every distinct nominal once, in rising order.
std::optional<float> CCollection::NextNominalAfter(float value) const {
    return ExtremeNominal(*this, std::less<>(), [value](float nominal) { return nominal > value; });
}

int CCollection::CountByNominal(float value) const {
    int count = 0;
    const CItemList& items = Items();
    // Compares floats exactly, so pass a value obtained from the nominal queries and not a
    // computed one. Items without a nominal never match, not even for 0.
    for (int i = 0; i < items.Count(); ++i)
        count += NominalOf(*items.At(i)) == value ? 1 : 0;
    return count;
}

int CCollection::CountInUse(bool inUse) const {
    int count = 0;
    const CItemList& items = Items();
    // Items that are not money count neither as in use nor as out of use, so the two counts need
    // not add up to the list's size.
    for (int i = 0; i < items.Count(); ++i)
        if (const auto* money = dynamic_cast<const CMoneyItem*>(items.At(i)))
            count += money->IsInUse() == inUse ? 1 : 0;
    return count;
}

int CCollection::CountCommemorative() const {
    int count = 0;
    const CItemList& items = Items();
    for (int i = 0; i < items.Count(); ++i)
        if (const auto* coin = dynamic_cast<const CCoin*>(items.At(i)))
            count += coin->GetCoinType() == CoinType::Commemorative ? 1 : 0;
    return count;
}

// Contacts are linked through the donator. The reference points into the item, so it must not
// outlive the item.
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

int CCollection::CountUsing(EntryType type, const QString& title) const {
    const CItemList& items = Items();
    int count = 0;
    // The comparison is exact and case-sensitive. An empty title counts the items whose field is
    // empty.
    for (int i = 0; i < items.Count(); ++i)
        count += EntryUsedBy(*items.At(i), type) == title ? 1 : 0;
    return count;
}

// The pointers follow list order and stay owned by the collection; they dangle once their items
// are removed.
std::vector<const CCollectible*> CCollection::ItemsUsing(EntryType type,
                                                         const QString& title) const {
    std::vector<const CCollectible*> users;
    const CItemList& items = Items();
    for (int i = 0; i < items.Count(); ++i)
        if (EntryUsedBy(*items.At(i), type) == title)
            users.push_back(items.At(i));
    return users;
}

int CCollection::UsageCountAt(EntryType type, int position) const {
    // Null for a position without an entry, which then counts as unused.
    const CEntryBase* entry = Entries(type).At(position);
    return entry ? CountUsing(type, entry->GetTitle()) : 0;
}

int CCollection::UsageCount(const CEntryBase& entry) const {
    // The entry's class decides which field of the items is compared. Only its title is used, so
    // it need not belong to this collection; records of other classes give 0.
    if (dynamic_cast<const CCurrency*>(&entry))
        return CountUsing(EntryType::Currency, entry.GetTitle());
    if (dynamic_cast<const CCountry*>(&entry))
        return CountUsing(EntryType::Country, entry.GetTitle());
    if (dynamic_cast<const CQualityLevel*>(&entry))
        return CountUsing(EntryType::QualityLevel, entry.GetTitle());
    if (dynamic_cast<const CContact*>(&entry))
        return CountUsing(EntryType::Contact, entry.GetTitle());
    return 0;
}

const CCountry* CCollection::FindCountry(const QString& title) const {
    // The cast relies on this list holding nothing but countries; a null result stays null.
    return static_cast<const CCountry*>(m_countries.FindByName(title));
}

const CCurrency* CCollection::FindCurrency(const QString& title) const {
    return static_cast<const CCurrency*>(m_currencies.FindByName(title));
}

const CQualityLevel* CCollection::FindQualityLevel(const QString& title) const {
    return static_cast<const CQualityLevel*>(m_qualityLevels.FindByName(title));
}

int CCollection::TotalImageCount() const {
    int total = 0;
    const CItemList& items = Items();
    for (int i = 0; i < items.Count(); ++i)
        total += items.At(i)->ImageCount();
    return total;
}

SCollectionImage CCollection::ImageAt(int n) const {
    const CItemList& items = Items();
    // Numbers the pictures of all items in one run. With 2, 0 and 3 pictures, n = 3 becomes 1
    // after the first item, stays 1 after the second and yields picture 1 of the third. The test
    // for n >= 0 keeps a negative number from matching the first item; a number past the end gives
    // an empty result.
    for (int i = 0; i < items.Count() && n >= 0; ++i) {
        const CCollectible* item = items.At(i);
        if (n < item->ImageCount())
            return {item, n};
        n -= item->ImageCount();
    }
    return {};
}

void CCollection::TakeOverItems(CCollection& other, bool zeroYearAsUnknown) {
    CItemList& target = Items();
    // Ownership moves from the other collection's current item list to this one. Its reference
    // entries are not brought along.
    for (std::unique_ptr<CCollectible>& item : other.Items().TakeAll()) {
        // Importing a year marks it known even when it is 0, so the caller can ask for such years
        // to become unknown. The stored number stays 0.
        if (zeroYearAsUnknown && item->Year().GetYear() == 0)
            item->Year().SetKnown(false);
        target.Append(std::move(item));
    }
}

void CCollection::Clear() {
    // Empties the lists of all kinds, not just the current one.
    for (CItemList& items : m_items)
        items.Clear();
    m_currencies.Clear();
    m_countries.Clear();
    m_qualityLevels.Clear();
    m_contacts.Clear();
    m_options = DocOptions();
}
