#pragma once

#include "core/EntryBase.h"
#include "core/ItemImage.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

// A country of the reference list, known to items by its title.
class CCountry : public CEntryBase, public CItemImageList {
public:
    bool operator==(const CCountry&) const = default;
    // A first or last year of existence that is not given.
    static constexpr std::int32_t kYearNotGiven = -20000;

    // Maps a lower-cased title to a flag picture index, if it has one. The flags
    // database installs one; without it no country has a flag.
    using FlagResolver = std::function<std::optional<int>(const QString& lowerCaseTitle)>;
    static void SetFlagResolver(FlagResolver resolver);

    // Version 3 (nothing) or 4 (image list) when exists, years and bank texts are
    // at their defaults; otherwise 2 (those five) or 5 (those five, image list).
    bool Serialize(CDocArchive& ar) override;
    void SetTitle(const QString& title) override;
    void GetInfoLines(QStringList& lines, int maxCount, const IRecordLookup* lookup) const override;
    // EntrySort::CountryExists puts existing countries first.
    std::optional<int> Compare(const CEntryBase& other, EntrySort criterion) const override;
    QString GetFullTitle() const override { return m_title; }
    const CFieldTable& Fields() const override;
    std::unique_ptr<CEntryBase> Clone() const override { return std::make_unique<CCountry>(*this); }
    bool ShowEditSheet(IEditSheetHost& host, const SEditSheetArgs& args) override {
        return host.Edit(*this, args);
    }
    QString OwnerName() const override { return GetFullTitle(); }

    bool GetExists() const { return m_exists != 0; }
    void SetExists(bool exists) { m_exists = exists ? 1 : 0; }
    std::int32_t GetExistsFrom() const { return m_existsFrom; }
    void SetExistsFrom(std::int32_t year) { m_existsFrom = year; }
    std::int32_t GetExistsTo() const { return m_existsTo; }
    void SetExistsTo(std::int32_t year) { m_existsTo = year; }
    const QString& GetBankUrl() const { return m_bankUrl; }
    void SetBankUrl(const QString& url) { m_bankUrl = url; }
    const QString& GetNationalBank() const { return m_nationalBank; }
    void SetNationalBank(const QString& bank) { m_nationalBank = bank; }
    std::optional<int> GetFlagIndex() const { return m_flagIndex; }

    // "Yes" or "No", then the years of existence when any is given ("Yes, 1918 - ...").
    QString ExistenceText() const;

private:
    bool FieldsAtDefaults() const;
    void UpdateFlagIndex();

    std::int32_t m_exists = 1;
    std::int32_t m_existsFrom = kYearNotGiven;
    std::int32_t m_existsTo = kYearNotGiven;
    QString m_bankUrl;
    QString m_nationalBank;
    std::optional<int> m_flagIndex;
};
