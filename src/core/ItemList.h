#pragma once

#include "core/Collectible.h"
#include "core/RecordList.h"

#include <optional>

// The collectibles of one kind, with the item queries that statistics and the
// tree ask over and over.
class CItemList : public CRecordList<CCollectible> {
public:
    explicit CItemList(CollectibleKind kind) : m_kind(kind) {}

    CollectibleKind Kind() const { return m_kind; }
    std::unique_ptr<CCollectible> CreateElement() const override { return CreateItem(m_kind); }
    static std::unique_ptr<CCollectible> CreateItem(CollectibleKind kind);
    // The fields of the list's kind, also while the list is empty.
    const CFieldTable& Fields() const;

    int CountByCurrency(const QString& currency) const;
    int CountByCountry(const QString& country) const;
    int CountByYear(std::int32_t year) const;
    int CountWithoutYear() const;
    int CountByQuality(const QString& quality) const;
    // 1 + the largest index; 1 for an empty list.
    std::uint32_t NextIndexId() const;
    // Calendar years (local time) of the income dates; none for an empty list.
    std::optional<int> FirstIncomeYear() const;
    std::optional<int> LastIncomeYear() const;
    int CountByIncomeYear(int year) const;
    // Known years; none when no item has one.
    std::optional<int> FirstYear() const;
    std::optional<int> LastYear() const;
    // Smallest known year greater than the given one, if any.
    std::optional<int> NextYearAfter(int year) const;
    // Sums whatever the known flags say.
    double SumOfPrices() const;
    int CountWithPrice() const;
    int CountWithoutPrice() const;
    double SumOfRealPrices() const;
    // Real price known and not 0.
    int CountWithRealPrice() const;
    int CountWithoutRealPrice() const;
    // Mean of the known years truncated toward zero; 0 when none.
    int AverageYear() const;
    bool AnyDuplicates() const;
    bool CountryUsed(const QString& country) const { return CountByCountry(country) > 0; }
    bool CurrencyUsed(const QString& currency) const { return CountByCurrency(currency) > 0; }

    // Opens the item's edit sheet; whether the user changed it (false for an unknown key).
    bool EditByKey(std::uint32_t key, IEditSheetHost& host, const SEditSheetArgs& args);
    // A copy made through a memory archive, appended; its new key, nothing on failure.
    std::optional<std::uint32_t> DuplicateByKey(std::uint32_t key);

    // The value that wins the comparison over all the values the items yield; none
    // when no item yields one.
    template <class T, class Better, class ValueOf>
    std::optional<T> Extreme(Better better, ValueOf valueOf) const {
        std::optional<T> extreme;
        for (const auto& item : m_elements)
            if (const std::optional<T> value = valueOf(*item);
                value && (!extreme || better(*value, *extreme)))
                extreme = value;
        return extreme;
    }

private:
    template <class Pred> int CountIf(Pred pred) const {
        int count = 0;
        for (const auto& item : m_elements)
            if (pred(*item))
                ++count;
        return count;
    }

    CollectibleKind m_kind;
};

// Calendar year of a time in local time.
int LocalYear(std::int64_t secondsSince1970);
