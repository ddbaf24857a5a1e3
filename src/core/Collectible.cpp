#include "core/Collectible.h"

#include "core/AppSettings.h"
#include "core/Country.h"
#include "core/Currency.h"
#include "core/DisplayFormats.h"
#include "core/DocArchive.h"
#include "core/QualityLevel.h"
#include "core/RecordLookup.h"
#include "core/ReferenceEntry.h"
#include "core/TitlePattern.h"

#include <QVarLengthArray>

#include <optional>
#include <type_traits>
#include <utility>

using namespace Qt::StringLiterals;

namespace {
CCollectible::ContinentResolver g_continentResolver;

// A price the user gave (and that is not 0) matches its text; any other matches "Free".
bool PriceMatches(float value, bool known, const QString& text) {
    if (known && value != 0)
        return DisplayFormats::IsPriceText(value, text);
    return text.compare("Free"_L1, Qt::CaseInsensitive) == 0;
}
} // namespace

bool IoFixedVersion(CDocArchive& ar, std::uint8_t version) {
    std::uint8_t stored = version;
    ar.Io(stored);
    return stored == version;
}

bool CItemPrice::Serialize(CDocArchive& ar) {
    if (!IoFixedVersion(ar, 1))
        return false;
    ar.Io(m_price);
    ar.Io(m_realPrice);
    ar.Io(m_priceKnown);
    ar.Io(m_realPriceKnown);
    return true;
}

bool CItemYear::Serialize(CDocArchive& ar) {
    if (!IoFixedVersion(ar, 1))
        return false;
    ar.Io(m_year);
    ar.Io(m_known);
    return true;
}

bool CItemYear::Matches(const QString& text) const {
    return IsKnown() && DisplayFormats::IsDecimalText(m_year, text);
}

CCollectible::CCollectible()
    : m_incomeDate(m_created), m_quality(u"N/A"_s), m_country(u"N/A"_s), m_currency(u"N/A"_s) {}

void CCollectible::SetContinentResolver(ContinentResolver resolver) {
    g_continentResolver = std::move(resolver);
}

bool CCollectible::Serialize(CDocArchive& ar) {
    if (!CEntryBase::Serialize(ar) || !SerializeImages(ar) || !m_price.Serialize(ar) ||
        !m_year.Serialize(ar) || !IoFixedVersion(ar, 1))
        return false;
    ar.Io(m_duplicates);
    ar.Io(m_index);
    ar.IoTime(m_incomeDate);
    for (QString* field :
         {&m_storage, &m_donator, &m_externalIndex, &m_quality, &m_country, &m_currency})
        ar.Io(*field);
    return true;
}

bool CCollectible::Matches(const QString& text, bool matchCase) const {
    if (CEntryBase::Matches(text, matchCase))
        return true;
    if (DisplayFormats::IsDecimalText(m_index, text) ||
        DisplayFormats::IsDecimalText(m_duplicates, text) || m_year.Matches(text))
        return true;
    if (PriceMatches(m_price.GetPrice(), m_price.IsPriceKnown(), text) ||
        PriceMatches(m_price.GetRealPrice(), m_price.IsRealPriceKnown(), text))
        return true;
    for (const QString* field :
         {&m_country, &m_currency, &m_quality, &m_donator, &m_storage, &m_externalIndex})
        if (ContainsText(*field, text, matchCase))
            return true;
    return ImagesMatch(text, matchCase) || ContainsText(IncomeText(), text, matchCase) ||
           ContainsText(GetFullTitle(), text, matchCase);
}

QString CCollectible::GetGroupText(ViewKind view) const {
    switch (view) {
    case ViewKind::ByStorage:
        return m_storage;
    case ViewKind::ByDonator:
        return m_donator;
    case ViewKind::ByContinent:
        return g_continentResolver ? g_continentResolver(m_country.toLower()) : QString();
    default:
        return {};
    }
}

namespace {
// Whether the text holds the placeholder at one of the "[" positions, in lower case
// or, when upper is set, in upper case. Patterns hold few brackets, so checking
// them is far cheaper than searching the whole text for every placeholder.
bool HasToken(const QString& text, const QVarLengthArray<qsizetype, 16>& opens,
              QLatin1StringView name, bool upper) {
    for (const qsizetype open : opens)
        if (HoldsNameAt(text, open, name, upper))
            return true;
    return false;
}

QVarLengthArray<qsizetype, 16> BracketPositions(const QString& text) {
    QVarLengthArray<qsizetype, 16> opens;
    for (qsizetype open = text.indexOf(u'['); open >= 0; open = text.indexOf(u'[', open + 1))
        opens.append(open);
    return opens;
}

// Replaces each "[name]" and then "[NAME]", row by row in the given order.
template <class Source>
void ReplaceEach(QString& text, PlaceholderForm form, const Source& source,
                 std::type_identity_t<std::span<const SPlaceholderOf<Source>>> rows) {
    QVarLengthArray<qsizetype, 16> opens = BracketPositions(text);
    for (const SPlaceholderOf<Source>& row : rows) {
        if (opens.isEmpty())
            return;
        std::optional<QString> value;
        for (const bool upper : {false, true}) {
            if (!HasToken(text, opens, row.name, upper))
                continue;
            if (!value)
                value = row.TextIn(form, source);
            text.replace(upper ? QString(row.name).toUpper() : QString(row.name), *value);
            opens = BracketPositions(text);
        }
    }
}

const SPlaceholder kFullTitlePlaceholder[] = {
    {"[full_title]"_L1, [](const CCollectible& item) { return item.GetFullTitle(); }},
};

const SPlaceholder kCommonPlaceholders[] = {
    {"[title]"_L1, [](const CCollectible& item) { return item.GetTitle(); }},
    {"[index]"_L1, [](const CCollectible& item) { return QString::number(item.GetIndex()); }},
    {"[duplicates]"_L1,
     [](const CCollectible& item) { return QString::number(item.GetDuplicates()); }},
    {"[comments]"_L1, [](const CCollectible& item) { return item.GetComments(); }, true},
    {"[year]"_L1, [](const CCollectible& item) { return item.YearText(); }},
    {"[externalindex]"_L1, [](const CCollectible& item) { return item.GetExternalIndex(); }},
    {"[storage]"_L1, [](const CCollectible& item) { return item.GetStorage(); }},
    {"[donator]"_L1, [](const CCollectible& item) { return item.GetDonator(); }},
    {"[quality]"_L1, [](const CCollectible& item) { return item.GetQuality(); }},
    {"[country]"_L1, [](const CCollectible& item) { return item.GetCountry(); }},
    {"[currency]"_L1, [](const CCollectible& item) { return item.GetCurrency(); }},
    {"[price]"_L1, [](const CCollectible& item) { return item.PriceText(); }},
    {"[realprice]"_L1, [](const CCollectible& item) { return item.RealPriceText(); }},
    {"[created]"_L1, [](const CCollectible& item) { return item.CreatedText(); }},
    {"[income]"_L1, [](const CCollectible& item) { return item.IncomeText(); }},
    {"[customfield1]"_L1, [](const CCollectible& item) { return item.GetCustomField(0); }},
    {"[customfield2]"_L1, [](const CCollectible& item) { return item.GetCustomField(1); }},
    {"[customfield3]"_L1, [](const CCollectible& item) { return item.GetCustomField(2); }},
    {"[customfield4]"_L1, [](const CCollectible& item) { return item.GetCustomField(3); }},
    {"[customfield5]"_L1, [](const CCollectible& item) { return item.GetCustomField(4); }},
};

const SPlaceholderOf<CCountry> kCountryPlaceholders[] = {
    {"[country_comments]"_L1, [](const CCountry& country) { return country.GetComments(); }},
    {"[country_nationalbank]"_L1,
     [](const CCountry& country) { return country.GetNationalBank(); }},
    {"[country_nationalbankurl]"_L1, [](const CCountry& country) { return country.GetBankUrl(); }},
};

const SPlaceholderOf<CCurrency> kCurrencyPlaceholders[] = {
    {"[currency_comments]"_L1, [](const CCurrency& currency) { return currency.GetComments(); }},
    {"[currency_nameorigin]"_L1,
     [](const CCurrency& currency) { return currency.GetNameOrigin(); }},
};

const SPlaceholderOf<CQualityLevel> kQualityPlaceholders[] = {
    {"[quality_comments]"_L1, [](const CQualityLevel& quality) { return quality.GetComments(); }},
    {"[quality_mark]"_L1,
     [](const CQualityLevel& quality) { return QString::number(quality.GetPoints()); }},
};
} // namespace

PlaceholderTable CCollectible::CommonPlaceholders() {
    return kCommonPlaceholders;
}

void CCollectible::ReplacePlaceholders(QString& text, PlaceholderForm form,
                                       const IRecordLookup* lookup) const {
    if (form == PlaceholderForm::Page)
        ReplaceEach(text, form, *this, kFullTitlePlaceholder);
    ReplaceEach(text, form, *this, kCommonPlaceholders);
    if (lookup) {
        // Entry placeholders stay in the text unless the item names an existing entry.
        if (const CCountry* country =
                m_country.isEmpty() ? nullptr : lookup->FindCountry(m_country))
            ReplaceEach(text, form, *country, kCountryPlaceholders);
        if (const CCurrency* currency =
                m_currency.isEmpty() ? nullptr : lookup->FindCurrency(m_currency))
            ReplaceEach(text, form, *currency, kCurrencyPlaceholders);
        if (const CQualityLevel* quality =
                m_quality.isEmpty() ? nullptr : lookup->FindQualityLevel(m_quality))
            ReplaceEach(text, form, *quality, kQualityPlaceholders);
    }
    for (const PlaceholderTable& table : KindPlaceholders())
        ReplaceEach(text, form, *this, table);
}

void CCollectible::ExportFields(ExportFieldList& fields) const {
    using namespace SqlRank;
    using enum ExportKind;
    fields.push_back(IntegerField("Index"_L1, "INDEX"_L1, kCommon + 0, m_index));
    fields.push_back(TextField("ExternalIndex"_L1, "EXTERNALID"_L1, kCommon + 1, m_externalIndex));
    fields.push_back(IntegerField("Created"_L1, "CREATED"_L1, kCommon + 7, m_created, Time));
    fields.push_back(IntegerField("Duplicates"_L1, "DUPS"_L1, kCommon + 9, m_duplicates));
    fields.push_back(IntegerField("Income"_L1, "INCOME"_L1, kCommon + 8, m_incomeDate, Time));
    fields.push_back(TextField("Storage"_L1, "STORAGE"_L1, kCommon + 6, m_storage));
    fields.push_back(TextField("Donator"_L1, "DONATOR"_L1, kCommon + 5, m_donator));
    fields.push_back(TextField("Quality"_L1, "QUALITY"_L1, kCommon + 4, m_quality));
    fields.push_back(TextField("Country"_L1, "COUNTRY"_L1, kCommon + 2, m_country));
    // Kinds without a currency list keep the cell but have no SQL column.
    fields.push_back(TextField("Currency"_L1, KindHasCurrencies(Kind()) ? "CURRENCY"_L1 : ""_L1,
                               kCommon + 3, m_currency));
    fields.push_back(
        IntegerField({}, "IS_PRICE"_L1, kCommon + 10, m_price.IsPriceKnown(), SqlFlag));
    fields.push_back(NumberField("Price"_L1, "PRICE"_L1, kCommon + 11, m_price.GetPrice()));
    const bool realPriceGiven = m_price.IsRealPriceKnown() && m_price.GetRealPrice() != 0;
    fields.push_back(IntegerField({}, "IS_REAL_PRICE"_L1, kCommon + 12, realPriceGiven, SqlFlag));
    fields.push_back(
        NumberField("RealPrice"_L1, "REAL_PRICE"_L1, kCommon + 13, m_price.GetRealPrice()));
    fields.push_back(IntegerField({}, "IS_YEAR"_L1, kCommon + 14, m_year.IsKnown(), SqlFlag));
    fields.push_back(m_year.IsKnown()
                         ? IntegerField("Year"_L1, "YEAR"_L1, kCommon + 15, m_year.GetYear(), Year)
                         : LabelledField("Year"_L1, "YEAR"_L1, kCommon + 15, YearText(),
                                         m_year.GetYear(), UnknownYear));
    fields.push_back(TextField("Comments"_L1, "COMMENTS"_L1, kCommon + 16, GetComments()));
    static constexpr QLatin1StringView kCustomNames[] = {"CustomField1"_L1, "CustomField2"_L1,
                                                         "CustomField3"_L1, "CustomField4"_L1,
                                                         "CustomField5"_L1};
    static constexpr QLatin1StringView kCustomSqlNames[] = {"CUSTOM_FIELD1"_L1, "CUSTOM_FIELD2"_L1,
                                                            "CUSTOM_FIELD3"_L1, "CUSTOM_FIELD4"_L1,
                                                            "CUSTOM_FIELD5"_L1};
    for (int i = 0; i < kCount; ++i)
        fields.push_back(
            TextField(kCustomNames[i], kCustomSqlNames[i], kCommon + 17 + i, GetCustomField(i)));
    fields.push_back(TextField("Images"_L1, {}, 0, {}, Images));
    ExportKindFields(fields);
    ExportAddedFields(fields);
}

void CCollectible::ExportAddedFields(ExportFieldList& fields) const {
    using namespace SqlRank;
    using enum ExportKind;
    fields.push_back(TextField("Title"_L1, "TITLE"_L1, kCommon + 22, GetTitle()));
    // Cells only: the SQL script has IS_PRICE and IS_REAL_PRICE, and the latter is off
    // for a known real price of 0.
    fields.push_back(LabelledField("PriceKnown"_L1, {}, 0,
                                   DisplayFormats::Flag(m_price.IsPriceKnown()),
                                   m_price.IsPriceKnown(), Flag));
    fields.push_back(LabelledField("RealPriceKnown"_L1, {}, 0,
                                   DisplayFormats::Flag(m_price.IsRealPriceKnown()),
                                   m_price.IsRealPriceKnown(), Flag));
}

bool CCollectible::ImportField(QStringView tag, const QString& text) {
    if (tag == u"title")
        SetTitle(text);
    else if (tag == u"comments")
        SetComments(text);
    else if (tag == u"created")
        m_created = ImportText::Integer(text);
    else if (tag == u"index")
        m_index = static_cast<std::uint32_t>(ImportText::Integer(text));
    else if (tag == u"externalindex")
        m_externalIndex = text;
    else if (tag == u"duplicates")
        m_duplicates = static_cast<std::uint32_t>(ImportText::Integer(text));
    else if (tag == u"income")
        m_incomeDate = ImportText::Integer(text);
    else if (tag == u"storage")
        m_storage = text;
    else if (tag == u"donator")
        m_donator = text;
    else if (tag == u"quality")
        m_quality = text;
    else if (tag == u"country")
        m_country = text;
    else if (tag == u"currency")
        m_currency = text;
    else if (tag == u"price")
        m_price.SetPrice(ImportText::Number(text));
    else if (tag == u"realprice")
        m_price.SetRealPrice(ImportText::Number(text));
    // The flags follow the prices, which mark themselves known: a file without them
    // (an older export) reads as before.
    else if (tag == u"priceknown")
        m_price.SetPriceKnown(ImportText::IsYes(text));
    else if (tag == u"realpriceknown")
        m_price.SetRealPriceKnown(ImportText::IsYes(text));
    else if (tag == u"year")
        m_year.SetYear(static_cast<std::int32_t>(ImportText::Integer(text)));
    else if (tag.size() == 12 && tag.startsWith(u"customfield") && tag[11] >= u'1' &&
             tag[11] <= u'5')
        SetCustomField(tag[11].unicode() - u'1', text);
    else
        return false;
    return true;
}

QString CCollectible::PriceText() const {
    return DisplayFormats::Price(m_price.GetPrice());
}

QString CCollectible::RealPriceText() const {
    return DisplayFormats::Price(m_price.GetRealPrice());
}

QString CCollectible::YearText() const {
    return DisplayFormats::Year(m_year.GetYear(), m_year.IsKnown());
}

QString CCollectible::CreatedText() const {
    return DisplayFormats::Date(m_created);
}

QString CCollectible::IncomeText() const {
    return DisplayFormats::Date(m_incomeDate);
}

void CCollectible::AppendCommonInfoTail(QStringList& lines, int maxCount) const {
    AppendCommentsLine(lines, maxCount);
    AppendIncomeLine(lines, maxCount);
}

void CCollectible::AppendCommentsLine(QStringList& lines, int maxCount) const {
    if (!GetComments().isEmpty())
        ReferenceEntry::AppendLine(lines, maxCount,
                                   "Comments: "_L1 + DisplayFormats::CommentsLine(GetComments()));
}

void CCollectible::AppendIncomeLine(QStringList& lines, int maxCount) const {
    QString line = "Income: "_L1 + IncomeText();
    if (!m_donator.isEmpty())
        line += " From "_L1 + m_donator;
    if (m_price.IsPriceKnown())
        line += " For "_L1 + PriceText();
    ReferenceEntry::AppendLine(lines, maxCount, line);
}

QString CCollectible::FullTitleFromPattern(const QString& kindName) const {
    if (CTitlePatterns* patterns = CAppSettings::CachedDerived<CTitlePatterns>())
        if (std::optional<QString> title = patterns->For(kindName, *this).Fill(*this))
            return DisplayFormats::CleanTitle(*title);
    QString title = CAppSettings::CollectibleTitle(kindName);
    ReplacePlaceholders(title, PlaceholderForm::Title, nullptr);
    return DisplayFormats::CleanTitle(title);
}
