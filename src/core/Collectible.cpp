#include "core/Collectible.h"

#include "core/AppSettings.h"
#include "core/Country.h"
#include "core/Currency.h"
#include "core/DisplayFormats.h"
#include "core/DocArchive.h"
#include "core/QualityLevel.h"
#include "core/RecordLookup.h"
#include "core/ReferenceEntry.h"

#include <optional>
#include <utility>

using namespace Qt::StringLiterals;

namespace {
CCollectible::ContinentResolver g_continentResolver;

// A price the user gave (and that is not 0) matches its text; any other matches "Free".
bool PriceMatches(float value, bool known, const QString& text) {
    if (known && value != 0)
        return DisplayFormats::Price(value) == text;
    return text.compare("Free"_L1, Qt::CaseInsensitive) == 0;
}

// Template texts are HTML: line breaks become <br>.
QString CommentsAsHtml(QString comments) {
    comments.replace("\r\n"_L1, "<br>"_L1);
    comments.replace(u'\n', "<br>"_L1);
    return comments;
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
    return IsKnown() && QString::number(m_year) == text;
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
    if (QString::number(m_index) == text || QString::number(m_duplicates) == text ||
        m_year.Matches(text))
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

void CCollectible::ReplaceEach(QString& text, std::initializer_list<SPlaceholder> rows) {
    for (const SPlaceholder& row : rows) {
        // Most rows are absent from a pattern: one search without allocating skips them.
        if (!text.contains(row.name, Qt::CaseInsensitive))
            continue;
        std::optional<QString> value;
        for (const QString& form : {QString(row.name), QString(row.name).toUpper()}) {
            if (!text.contains(form))
                continue;
            if (!value)
                value = row.value();
            text.replace(form, *value);
        }
    }
}

void CCollectible::ReplacePlaceholders(QString& text, bool withFullTitle,
                                       const IRecordLookup* lookup) const {
    if (withFullTitle)
        ReplaceEach(text, {{"[full_title]"_L1, [this] { return GetFullTitle(); }}});
    ReplaceEach(text, {
                          {"[title]"_L1, [this] { return GetTitle(); }},
                          {"[index]"_L1, [this] { return QString::number(m_index); }},
                          {"[duplicates]"_L1, [this] { return QString::number(m_duplicates); }},
                          {"[comments]"_L1, [this] { return CommentsAsHtml(GetComments()); }},
                          {"[year]"_L1, [this] { return YearText(); }},
                          {"[externalindex]"_L1, [this] { return m_externalIndex; }},
                          {"[storage]"_L1, [this] { return m_storage; }},
                          {"[donator]"_L1, [this] { return m_donator; }},
                          {"[quality]"_L1, [this] { return m_quality; }},
                          {"[country]"_L1, [this] { return m_country; }},
                          {"[currency]"_L1, [this] { return m_currency; }},
                          {"[price]"_L1, [this] { return PriceText(); }},
                          {"[realprice]"_L1, [this] { return RealPriceText(); }},
                          {"[created]"_L1, [this] { return CreatedText(); }},
                          {"[income]"_L1, [this] { return IncomeText(); }},
                          {"[customfield1]"_L1, [this] { return GetCustomField(0); }},
                          {"[customfield2]"_L1, [this] { return GetCustomField(1); }},
                          {"[customfield3]"_L1, [this] { return GetCustomField(2); }},
                          {"[customfield4]"_L1, [this] { return GetCustomField(3); }},
                          {"[customfield5]"_L1, [this] { return GetCustomField(4); }},
                      });
    if (!lookup)
        return;
    // Entry placeholders stay in the text unless the item names an existing entry.
    if (const CCountry* country = m_country.isEmpty() ? nullptr : lookup->FindCountry(m_country))
        ReplaceEach(text,
                    {
                        {"[country_comments]"_L1, [=] { return country->GetComments(); }},
                        {"[country_nationalbank]"_L1, [=] { return country->GetNationalBank(); }},
                        {"[country_nationalbankurl]"_L1, [=] { return country->GetBankUrl(); }},
                    });
    if (const CCurrency* currency =
            m_currency.isEmpty() ? nullptr : lookup->FindCurrency(m_currency))
        ReplaceEach(text,
                    {
                        {"[currency_comments]"_L1, [=] { return currency->GetComments(); }},
                        {"[currency_nameorigin]"_L1, [=] { return currency->GetNameOrigin(); }},
                    });
    if (const CQualityLevel* quality =
            m_quality.isEmpty() ? nullptr : lookup->FindQualityLevel(m_quality))
        ReplaceEach(
            text, {
                      {"[quality_comments]"_L1, [=] { return quality->GetComments(); }},
                      {"[quality_mark]"_L1, [=] { return QString::number(quality->GetPoints()); }},
                  });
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
    QString title = CAppSettings::CollectibleTitle(kindName);
    ReplacePlaceholders(title, false, nullptr);
    return DisplayFormats::CleanTitle(title);
}
