#pragma once

#include "core/EntryList.h"
#include "core/ItemList.h"
#include "core/RecordLookup.h"

#include <array>
#include <optional>
#include <vector>

// The text by which an item uses an entry of a reference list: its currency, country
// or quality, and for contacts its donator.
const QString& EntryUsedBy(const CCollectible& item, EntryType type);

// Title, owner, comments and the stored form of the open password.
struct DocOptions {
    QString comments;
    QString owner = DefaultOwner();
    QString title = QStringLiteral("My Collection");
    QString password;

    // The log-in name of the current user; empty when it cannot be found.
    static QString DefaultOwner();

    bool operator==(const DocOptions&) const = default;
};

// One picture found by its number over the whole collection.
struct SCollectionImage {
    const CCollectible* item = nullptr;
    int imageIndex = -1;
};

// Everything in a collection: one item list per kind (only the current kind's is
// filled), the four reference lists and the options.
class CCollection : public IRecordLookup {
public:
    CCollection();
    ~CCollection() override;

    CollectibleKind Kind() const override { return m_kind; }
    void SetKind(CollectibleKind kind) { m_kind = kind; }

    CItemList& Items() { return ItemsOf(m_kind); }
    const CItemList& Items() const { return ItemsOf(m_kind); }
    CItemList& ItemsOf(CollectibleKind kind) { return m_items[static_cast<size_t>(kind)]; }
    const CItemList& ItemsOf(CollectibleKind kind) const {
        return m_items[static_cast<size_t>(kind)];
    }
    CEntryList& Currencies() { return m_currencies; }
    const CEntryList& Currencies() const { return m_currencies; }
    CEntryList& Countries() { return m_countries; }
    const CEntryList& Countries() const { return m_countries; }
    CEntryList& QualityLevels() { return m_qualityLevels; }
    const CEntryList& QualityLevels() const { return m_qualityLevels; }
    CEntryList& Contacts() { return m_contacts; }
    const CEntryList& Contacts() const { return m_contacts; }
    CEntryList& Entries(EntryType type);
    const CEntryList& Entries(EntryType type) const;
    DocOptions& Options() { return m_options; }
    const DocOptions& Options() const { return m_options; }

    // Largest known price (or real price); 0 when none.
    float LargestPrice(bool realPrice) const;
    // Nominal statistics of coins, banknotes and stamps; none for an empty list or
    // another kind.
    std::optional<float> LargestNominal() const;
    std::optional<float> SmallestNominal() const;
    std::optional<float> NextNominalAfter(float nominal) const;
    int CountByNominal(float nominal) const;
    // Coins and banknotes whose in-use flag is set (or not).
    int CountInUse(bool inUse) const;
    // Coins of type commemorative.
    int CountCommemorative() const;

    // Items that use the entry at a position of a list (contacts: as donator).
    int UsageCountAt(EntryType type, int position) const;
    // The items that use an entry of a type by its title, in list order.
    std::vector<const CCollectible*> ItemsUsing(EntryType type, const QString& title) const;
    int UsageCount(const CEntryBase& entry) const override;
    const CCountry* FindCountry(const QString& title) const override;
    const CCurrency* FindCurrency(const QString& title) const override;
    const CQualityLevel* FindQualityLevel(const QString& title) const override;

    // Pictures over all items, image by image in list order.
    int TotalImageCount() const;
    SCollectionImage ImageAt(int n) const;

    // Moves every item of another collection of the same kind to the end of this
    // one with new keys; year 0 becomes unknown when asked.
    void TakeOverItems(CCollection& other, bool zeroYearAsUnknown);

    // Empties every list and returns the options to their defaults.
    virtual void Clear();

private:
    int CountUsing(EntryType type, const QString& title) const;

    CollectibleKind m_kind = CollectibleKind::Coin;
    std::array<CItemList, kCollectibleKindCount> m_items;
    CEntryList m_currencies{EntryType::Currency};
    CEntryList m_countries{EntryType::Country};
    CEntryList m_qualityLevels{EntryType::QualityLevel};
    CEntryList m_contacts{EntryType::Contact};
    DocOptions m_options;
};

// The nominal of a coin, banknote or stamp; nothing for printed items.
std::optional<float> NominalOf(const CCollectible& item);
