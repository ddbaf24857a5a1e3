#pragma once

#include "core/EntryBase.h"
#include "core/ItemImage.h"
#include "core/RecordField.h"

#include <cstdint>
#include <functional>
#include <span>

// Blocks that know one layout: writes the version byte, or reads one and checks it.
bool IoFixedVersion(CDocArchive& ar, std::uint8_t version);

// Price paid and estimated real price, each with its known flag.
class CItemPrice {
public:
    float GetPrice() const { return m_price; }
    float GetRealPrice() const { return m_realPrice; }
    bool IsPriceKnown() const { return m_priceKnown != 0; }
    bool IsRealPriceKnown() const { return m_realPriceKnown != 0; }
    // The setters also mark the value known.
    void SetPrice(float price) { m_price = price, m_priceKnown = 1; }
    void SetRealPrice(float price) { m_realPrice = price, m_realPriceKnown = 1; }
    void SetPriceKnown(bool known) { m_priceKnown = known ? 1 : 0; }
    void SetRealPriceKnown(bool known) { m_realPriceKnown = known ? 1 : 0; }

    // Byte 1, price, real price, both flags (32-bit).
    bool Serialize(CDocArchive& ar);
    bool operator==(const CItemPrice&) const = default;

private:
    float m_price = 0;
    float m_realPrice = 0;
    std::int32_t m_priceKnown = 0;
    std::int32_t m_realPriceKnown = 0;
};

// Year of issue or publication with its known flag.
class CItemYear {
public:
    virtual ~CItemYear() = default;
    // Byte 1, year, known flag (32-bit).
    virtual bool Serialize(CDocArchive& ar);
    // Known and its "%d" text equals the text.
    virtual bool Matches(const QString& text) const;

    std::int32_t GetYear() const { return m_year; }
    bool IsKnown() const { return m_known != 0; }
    // Also marks the year known.
    void SetYear(std::int32_t year) { m_year = year, m_known = 1; }
    void SetKnown(bool known) { m_known = known ? 1 : 0; }
    bool operator==(const CItemYear&) const = default;

private:
    std::int32_t m_year = 0;
    std::int32_t m_known = 0;
};

// What all five collectible kinds share.
class CCollectible : public CEntryBase, public CItemImageList {
public:
    bool operator==(const CCollectible&) const = default;
    // Maps a lower-cased country title to its continent; empty when unknown.
    using ContinentResolver = std::function<QString(const QString& lowerCountry)>;

    CCollectible();

    // The continents database answers the "By continent" view; none is set by default.
    static void SetContinentResolver(ContinentResolver resolver);

    virtual CollectibleKind Kind() const = 0;

    // CEntryBase block, image list, price, year and own block (each version 1).
    bool Serialize(CDocArchive& ar) override;
    bool Matches(const QString& text, bool matchCase) const override;
    QString OwnerName() const override { return GetFullTitle(); }
    // Text under which the item is counted in a text grouping view or By continent;
    // empty for other views.
    QString GetGroupText(ViewKind view) const;
    // Fills a template with the item's values; see PlaceholderForm. Each placeholder
    // is replaced in turn: the common ones, the entries', then the kind's own.
    // lookup gives the entries for the country_/currency_/quality_ placeholders
    // (they stay when it is null or has no such entry).
    void ReplacePlaceholders(QString& text, PlaceholderForm form,
                             const IRecordLookup* lookup) const;
    // Appends the item's export columns in export order: the common ones (with the
    // pictures after the custom fields), the kind's own, then the columns added
    // since, so that a reader of older files finds every column where it was.
    void ExportFields(ExportFieldList& fields) const;
    // Takes one imported value by its ASCII-lower-cased tag; false for a tag the kind
    // does not know.
    bool ImportField(QStringView lowerTag, const QString& text);

    std::uint32_t GetDuplicates() const { return m_duplicates; }
    void SetDuplicates(std::uint32_t value) { m_duplicates = value; }
    std::uint32_t GetIndex() const { return m_index; }
    void SetIndex(std::uint32_t value) { m_index = value; }
    std::int64_t GetIncomeDate() const { return m_incomeDate; }
    void SetIncomeDate(std::int64_t value) { m_incomeDate = value; }
    CItemPrice& Price() { return m_price; }
    const CItemPrice& Price() const { return m_price; }
    CItemYear& Year() { return m_year; }
    const CItemYear& Year() const { return m_year; }
    const QString& GetStorage() const { return m_storage; }
    void SetStorage(const QString& value) { m_storage = value; }
    const QString& GetDonator() const { return m_donator; }
    void SetDonator(const QString& value) { m_donator = value; }
    const QString& GetExternalIndex() const { return m_externalIndex; }
    void SetExternalIndex(const QString& value) { m_externalIndex = value; }
    const QString& GetQuality() const { return m_quality; }
    void SetQuality(const QString& value) { m_quality = value; }
    const QString& GetCountry() const { return m_country; }
    void SetCountry(const QString& value) { m_country = value; }
    const QString& GetCurrency() const { return m_currency; }
    void SetCurrency(const QString& value) { m_currency = value; }

    // Text forms of the formatters (price, real price, year, dates, comments line).
    QString PriceText() const;
    QString RealPriceText() const;
    QString YearText() const;
    QString CreatedText() const;
    QString IncomeText() const;

protected:
    // The fields every kind has, in declaration order; a kind's table joins them
    // with its own.
    static RecordFields CommonFields();
    // The comments line and the income line that end every collectible's info lines.
    void AppendCommonInfoTail(QStringList& lines, int maxCount) const;
    // "Comments: " and the comments as one line, when there are any.
    void AppendCommentsLine(QStringList& lines, int maxCount) const;
    // "Income: " with the date, the donator and the price when known.
    void AppendIncomeLine(QStringList& lines, int maxCount) const;
    // Reads the kind's pattern and builds the full title from it; during a settings
    // read cache the pattern is parsed once for the whole pass.
    QString FullTitleFromPattern(const QString& kindName) const;

private:
    std::uint32_t m_duplicates = 0;
    std::uint32_t m_index = 1;
    std::int64_t m_incomeDate;
    CItemPrice m_price;
    CItemYear m_year;
    QString m_storage;
    QString m_donator;
    QString m_externalIndex;
    QString m_quality;
    QString m_country;
    QString m_currency;
};
