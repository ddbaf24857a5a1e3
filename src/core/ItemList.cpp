#include "core/ItemList.h"

#include "core/Banknote.h"
#include "core/Book.h"
#include "core/Coin.h"
#include "core/DisplayFormats.h"
#include "core/Poster.h"
#include "core/Stamp.h"

#include <algorithm>
#include <ctime>
#include <functional>

// The result depends on the time zone of the process: 1704067199 is the last second of 2023 in UTC
// but already 2024 one hour further east. tm_year counts from 1900, hence the addition.
int LocalYear(std::int64_t secondsSince1970) {
    const std::time_t time = static_cast<std::time_t>(secondsSince1970);
    std::tm local{};
    localtime_r(&time, &local);
    return local.tm_year + 1900;
}

std::unique_ptr<CCollectible> CItemList::CreateItem(CollectibleKind kind) {
    switch (kind) {
    case CollectibleKind::Coin:
        return std::make_unique<CCoin>();
    case CollectibleKind::Banknote:
        return std::make_unique<CBanknote>();
    case CollectibleKind::Poster:
        return std::make_unique<CPoster>();
    case CollectibleKind::Stamp:
        return std::make_unique<CStamp>();
    case CollectibleKind::Book:
        return std::make_unique<CBook>();
    }
    // Reached only by a value outside the five enumerators; Fields dereferences the result
    // unchecked, so a list's kind must be one of them.
    return nullptr;
}

const CFieldTable& CItemList::Fields() const {
    // The table is the kind's, not the item's: it outlives the item.
    return CreateItem(m_kind)->Fields();
}

int CItemList::CountByCurrency(const QString& currency) const {
    return CountIf([&](const CCollectible& item) { return item.GetCurrency() == currency; });
}

int CItemList::CountByCountry(const QString& country) const {
    return CountIf([&](const CCollectible& item) { return item.GetCountry() == country; });
}

int CItemList::CountByYear(std::int32_t year) const {
    return CountIf([&](const CCollectible& item) { return item.Year().GetYear() == year; });
}

int CItemList::CountWithoutYear() const {
    return CountIf([](const CCollectible& item) { return !item.Year().IsKnown(); });
}

int CItemList::CountByQuality(const QString& quality) const {
    return CountIf([&](const CCollectible& item) { return item.GetQuality() == quality; });
}

// Gaps are not filled: indexes 1, 2 and 7 give 8, not 3.
std::uint32_t CItemList::NextIndexId() const {
    std::uint32_t candidate = 1;
    for (const auto& item : m_elements)
        if (item->GetIndex() >= candidate)
            candidate = item->GetIndex() + 1;
    return candidate;
}

namespace {
// An unknown income date has no year.
std::optional<int> IncomeYear(const CCollectible& item) {
    if (item.GetIncomeDate() == DisplayFormats::kUnknownTime)
        return std::nullopt;
    return LocalYear(item.GetIncomeDate());
}

// An unknown year becomes an empty optional, which Extreme skips, so whatever number such an item
// stores cannot win.
std::optional<int> KnownYear(const CCollectible& item) {
    return item.Year().IsKnown() ? std::optional(item.Year().GetYear()) : std::nullopt;
}
} // namespace

std::optional<int> CItemList::FirstIncomeYear() const {
    return Extreme<int>(std::less<>(), IncomeYear);
}

std::optional<int> CItemList::LastIncomeYear() const {
    return Extreme<int>(std::greater<>(), IncomeYear);
}

int CItemList::CountByIncomeYear(int year) const {
    return CountIf([&](const CCollectible& item) { return IncomeYear(item) == year; });
}

std::optional<int> CItemList::FirstYear() const {
    return Extreme<int>(std::less<>(), KnownYear);
}

std::optional<int> CItemList::LastYear() const {
    return Extreme<int>(std::greater<>(), KnownYear);
}

std::optional<int> CItemList::NextYearAfter(int year) const {
    return Extreme<int>(std::less<>(), [year](const CCollectible& item) {
        const std::optional<int> known = KnownYear(item);
        // An empty optional compares less than any number, so unknown years drop out here too.
        // With known years 1990, 1995 and 2001, asking after 1990 gives 1995; starting at
        // FirstYear and repeating until nothing comes back visits each distinct year once,
        // ascending.
        return known > year ? known : std::nullopt;
    });
}

double CItemList::SumOfPrices() const {
    double sum = 0;
    for (const auto& item : m_elements)
        sum += item->Price().GetPrice();
    return sum;
}

// A known price of 0 counts here, whereas CountWithRealPrice leaves out a known 0.
int CItemList::CountWithPrice() const {
    return CountIf([](const CCollectible& item) { return item.Price().IsPriceKnown(); });
}

int CItemList::CountWithoutPrice() const {
    return Count() - CountWithPrice();
}

double CItemList::SumOfRealPrices() const {
    double sum = 0;
    for (const auto& item : m_elements)
        sum += item->Price().GetRealPrice();
    return sum;
}

int CItemList::CountWithRealPrice() const {
    return CountIf([](const CCollectible& item) {
        return item.Price().IsRealPriceKnown() && item.Price().GetRealPrice() != 0;
    });
}

int CItemList::CountWithoutRealPrice() const {
    return Count() - CountWithRealPrice();
}

// 1990, 1995 and 1996 sum to 5981, and the integer division by 3 gives 1993.
int CItemList::AverageYear() const {
    std::int64_t sum = 0;
    std::int64_t known = 0;
    for (const auto& item : m_elements) {
        if (item->Year().IsKnown()) {
            sum += item->Year().GetYear();
            ++known;
        }
    }
    return known == 0 ? 0 : static_cast<int>(sum / known);
}

bool CItemList::AnyDuplicates() const {
    return std::any_of(m_elements.begin(), m_elements.end(),
                       [](const auto& item) { return item->GetDuplicates() != 0; });
}

bool CItemList::EditByKey(std::uint32_t key, IEditSheetHost& host, const SEditSheetArgs& args) {
    CCollectible* item = ByKey(key);
    return item && item->ShowEditSheet(host, args);
}

// Runs the item's own Serialize twice, first writing to block and then reading into a fresh
// element, so the copy holds what the stored form carries. The list is touched only after both
// passes succeed; a false result or an archive exception leaves it as it was.
std::optional<std::uint32_t> CItemList::DuplicateByKey(std::uint32_t key) {
    CCollectible* source = ByKey(key);
    if (!source)
        return std::nullopt;
    std::unique_ptr<CCollectible> copy = CreateElement();
    QByteArray block;
    try {
        CDocArchive out(&block);
        if (!source->Serialize(out))
            return std::nullopt;
        CDocArchive in{QByteArrayView(block)};
        if (!copy->Serialize(in))
            return std::nullopt;
    } catch (const CArchiveException&) {
        return std::nullopt;
    }
    const int position = Append(std::move(copy));
    // The copy has been moved into the list, so its key is read from there.
    return At(position)->GetKey();
}
