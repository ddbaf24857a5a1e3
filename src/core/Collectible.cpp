#include "core/Collectible.h"

#include "core/AppSettings.h"
#include "core/Country.h"
#include "core/Currency.h"
#include "core/DisplayFormats.h"
#include "core/DocArchive.h"
#include "core/FieldAccess.h"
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
// One resolver serves all items and stays empty until SetContinentResolver runs. GetGroupText
// tests it before the call, because calling an empty std::function throws. Access is not
// synchronised, so it must not be replaced while another thread groups items.
CCollectible::ContinentResolver g_continentResolver;

// A price the user gave (and that is not 0) matches its text; any other matches "Free".
bool PriceMatches(float value, bool known, const QString& text) {
    // A known 0 and an unknown 12.5 both skip this branch: a search for "free" finds them, a
    // search for "0" or "12.5" does not.
    if (known && value != 0)
        return DisplayFormats::IsPriceText(value, text);
    // The whole text has to be the word, in any case: "FREE" matches, "fre" does not.
    return text.compare("Free"_L1, Qt::CaseInsensitive) == 0;
}

// The table's accessors receive the base type, and this gives them the item's members. The cast is
// unchecked, so rows that use it belong only in the field tables of collectible kinds.
const CCollectible& Item(const CEntryBase& record) {
    return static_cast<const CCollectible&>(record);
}

CCollectible& Item(CEntryBase& record) {
    return static_cast<CCollectible&>(record);
}
} // namespace

bool IoFixedVersion(CDocArchive& ar, std::uint8_t version) {
    // Starts out equal to the expected version, so the comparison holds when writing. When
    // reading, Io overwrites it with the byte from the archive. That byte is consumed even when it
    // differs, so a caller has to stop on false and not read on.
    std::uint8_t stored = version;
    ar.Io(stored);
    return stored == version;
}

// The same calls write and read, so their order is the stored layout. Adding or moving a value
// changes that layout and needs another version number, or data already stored would be read into
// the wrong members. The result reports on the version byte alone.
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

// An unknown year matches nothing, not even its own stored number: an unset year holds 0, yet the
// text "0" does not find it. A known 1999 matches "1999" but not "199".
bool CItemYear::Matches(const QString& text) const {
    return IsKnown() && DisplayFormats::IsDecimalText(m_year, text);
}

// Base classes are constructed before members, so m_created already has its value when it is
// copied, and a new item's income date starts equal to its creation time. "N/A" is not an empty
// string, so ReplacePlaceholders looks it up among the entries like any other title.
CCollectible::CCollectible()
    : m_incomeDate(m_created), m_quality(u"N/A"_s), m_country(u"N/A"_s), m_currency(u"N/A"_s) {}

// Replaces the resolver for all items at once; passing an empty function turns continent texts off
// again.
void CCollectible::SetContinentResolver(ContinentResolver resolver) {
    g_continentResolver = std::move(resolver);
}

bool CCollectible::Serialize(CDocArchive& ar) {
    // The blocks follow one another in the archive, and || stops at the first that fails, so
    // nothing is read from a position that no longer fits. When reading fails halfway, the blocks
    // before the failing one keep what they read, and the caller should not use the item as if it
    // were whole.
    if (!CEntryBase::Serialize(ar) || !SerializeImages(ar) || !m_price.Serialize(ar) ||
        !m_year.Serialize(ar) || !IoFixedVersion(ar, 1))
        return false;
    ar.Io(m_duplicates);
    ar.Io(m_index);
    ar.IoTime(m_incomeDate);
    // The order of this list is the order in the archive. All six values are strings, so a swap
    // here would raise no error and would, for example, silently exchange country and currency
    // when stored data is read.
    for (QString* field :
         {&m_storage, &m_donator, &m_externalIndex, &m_quality, &m_country, &m_currency})
        ar.Io(*field);
    return true;
}

bool CCollectible::Matches(const QString& text, bool matchCase) const {
    // The full title last: it is the costliest text to make.
    return CEntryBase::Matches(text, matchCase) || ContainsText(GetFullTitle(), text, matchCase);
}

// A continent is worked out from the country and not stored, so it is handled before the table
// lookup. Other views are answered by the row that names them as its grouping: ByStorage finds the
// Storage row, whose text accessor returns m_storage.
QString CCollectible::GetGroupText(ViewKind view) const {
    if (view == ViewKind::ByContinent)
        return g_continentResolver ? g_continentResolver(m_country.toLower()) : QString();
    // Null when the kind has no field for this view, which gives an empty text and not an error.
    const SRecordField* field = Fields().OfGrouping(view);
    return field ? field->access.text(*this) : QString();
}

namespace {
// Whether the text holds the placeholder at one of the "[" positions, in lower case
// or, when upper is set, in upper case. Patterns hold few brackets, so checking
// them is far cheaper than searching the whole text for every placeholder.
bool HasToken(const QString& text, const QVarLengthArray<qsizetype, 16>& opens,
              QLatin1StringView name, bool upper) {
    // The positions must have been taken from the text as it is now. After a replacement the old
    // ones may point at other characters or past the end.
    for (const qsizetype open : opens)
        if (HoldsNameAt(text, open, name, upper))
            return true;
    return false;
}

// Refilled in place: Qt 6.4's move assignment of a QVarLengthArray on the heap leaks.
void FindBrackets(const QString& text, QVarLengthArray<qsizetype, 16>& opens) {
    opens.clear();
    for (qsizetype open = text.indexOf(u'['); open >= 0; open = text.indexOf(u'[', open + 1))
        opens.append(open);
}

// Replaces each "[name]" and then "[NAME]", row by row in the given order.
template <class Source>
void ReplaceEach(QString& text, PlaceholderForm form, const Source& source,
                 std::type_identity_t<std::span<const SPlaceholderOf<Source>>> rows) {
    QVarLengthArray<qsizetype, 16> opens;
    FindBrackets(text, opens);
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
            FindBrackets(text, opens);
        }
    }
}

// Kept apart from the field tables because it applies to the page form alone; see
// ReplacePlaceholders.
const SPlaceholder kFullTitlePlaceholder[] = {
    {"[full_title]"_L1, [](const CEntryBase& item) { return item.GetFullTitle(); }},
};

// These rows read from the country entry and not from the item, hence their own source type. The
// closing bracket is part of each name, so "[country_nationalbank]" cannot match the start of
// "[country_nationalbankurl]" and the order of the two is free.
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

// The mark is the level's points as a plain number, which QString::number writes the same way in
// any locale.
const SPlaceholderOf<CQualityLevel> kQualityPlaceholders[] = {
    {"[quality_comments]"_L1, [](const CQualityLevel& quality) { return quality.GetComments(); }},
    {"[quality_mark]"_L1,
     [](const CQualityLevel& quality) { return QString::number(quality.GetPoints()); }},
};
} // namespace

// All passes edit the same string. If a country's comments contain a placeholder of the kind, the
// last pass fills it in; if they contain a common one, it stays, because that pass is already
// over.
void CCollectible::ReplacePlaceholders(QString& text, PlaceholderForm form,
                                       const IRecordLookup* lookup) const {
    const CEntryBase& record = *this;
    const CFieldTable& fields = Fields();
    // The title form must leave this placeholder out: a kind that builds its full title through
    // FullTitleFromPattern would otherwise call itself without end when its pattern contains it.
    // It runs first, so placeholders left in the title are still open to the later passes.
    if (form == PlaceholderForm::Page)
        ReplaceEach(text, form, record, kFullTitlePlaceholder);
    ReplaceEach(text, form, record, fields.CommonPlaceholders());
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
    ReplaceEach(text, form, record, fields.KindPlaceholders());
}

void CCollectible::ExportFields(ExportFieldList& fields) const {
    // A property of the kind, so it is the same for all columns and is asked once.
    const bool withCurrencies = KindHasCurrencies(Kind());
    for (const SRecordField* field : Fields().Exported()) {
        SExportField& cell = fields.emplace_back(field->access.value(*this));
        cell.name = field->cell.tag;
        // For a kind without currencies the cell is still exported under its tag, but sqlName
        // stays unset. The Currency row is the common one marked this way.
        if (withCurrencies || !field->sql.onlyWithCurrencies)
            cell.sqlName = field->sql.name;
        // Handed on separately because cells and SQL columns are ordered differently: Created is
        // at offset 2 among the common cells but at offset 7 among the SQL columns.
        cell.sqlRank = field->sql.rank;
    }
}

// True means that the tag was found, not that the text made sense; how odd text is read is up to
// the row's reader. An unknown tag leaves the item unchanged.
bool CCollectible::ImportField(QStringView lowerTag, const QString& text) {
    const SRecordField* field = Fields().OfImportTag(lowerTag);
    if (!field)
        return false;
    // Called without a test for a missing reader, so a row that can be found by an import tag
    // needs one.
    field->access.read(*this, text);
    return true;
}

// An unknown price shows nothing; "Free" is for a known price of 0.
QString CCollectible::PriceText() const {
    return m_price.IsPriceKnown() ? DisplayFormats::Price(m_price.GetPrice()) : QString();
}

QString CCollectible::RealPriceText() const {
    return m_price.IsRealPriceKnown() ? DisplayFormats::Price(m_price.GetRealPrice()) : QString();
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
    // Without comments no line is added at all, not even the bare label.
    if (!GetComments().isEmpty())
        ReferenceEntry::AppendLine(lines, maxCount,
                                   "Comments: "_L1 + DisplayFormats::CommentsLine(GetComments()));
}

// An unknown income date leaves its words out; a line with nothing to say is left out.
void CCollectible::AppendIncomeLine(QStringList& lines, int maxCount) const {
    QString line = "Income:"_L1;
    if (m_incomeDate != DisplayFormats::kUnknownTime)
        line += u' ' + IncomeText();
    if (!m_donator.isEmpty())
        line += " From "_L1 + m_donator;
    if (m_price.IsPriceKnown())
        line += " For "_L1 + PriceText();
    if (line.size() > "Income:"_L1.size())
        ReferenceEntry::AppendLine(lines, maxCount, line);
}

QString CCollectible::FullTitleFromPattern(const QString& kindName) const {
    // The quick way: patterns exist here while the settings read cache is on, and For gives the
    // parsed pattern of this kind. If there is no cache, or Fill gives no title, the code below
    // builds it from the pattern text. Both ways have to give the same title, so a change to title
    // placeholders concerns both.
    if (CTitlePatterns* patterns = CAppSettings::CachedDerived<CTitlePatterns>())
        if (std::optional<QString> title = patterns->For(kindName, *this).Fill(*this))
            return DisplayFormats::CleanTitle(*title);
    QString title = CAppSettings::CollectibleTitle(kindName);
    // Without a lookup the placeholders for country, currency and quality entries stay in the
    // title as written.
    ReplacePlaceholders(title, PlaceholderForm::Title, nullptr);
    return DisplayFormats::CleanTitle(title);
}

RecordFields CCollectible::CommonFields() {
    using namespace FieldAccess;
    using enum FieldSearch;
    // Cell, SQL and placeholder ranks are counted independently: Year has offsets 12, 15 and 4. A
    // new row needs a free rank in each order it joins, and its cell rank belongs in the
    // kAddedCommon range so that existing columns keep their places. The table is static, so a
    // view of it outlives the call. The lambdas may use private members because they are written
    // inside a member function.
    static constexpr SRecordField kFields[] = {
        {.cell = {"Index"_L1, CellRank::kCommon + 0},
         .sql = {"INDEX"_L1, SqlRank::kCommon + 0},
         .placeholder = {"[index]"_L1, PlaceholderRank::kCommon + 1},
         .column = ColumnId::Index,
         .search = Equals,
         .access = Count<&CCollectible::m_index>()},
        {.cell = {"ExternalIndex"_L1, CellRank::kCommon + 1},
         .sql = {"EXTERNALID"_L1, SqlRank::kCommon + 1},
         .placeholder = {"[externalindex]"_L1, PlaceholderRank::kCommon + 5},
         .column = ColumnId::ExternalIndex,
         .search = Contains,
         .access = Text<&CCollectible::m_externalIndex>()},
        {.cell = {"Created"_L1, CellRank::kCommon + 2},
         .sql = {"CREATED"_L1, SqlRank::kCommon + 7},
         .placeholder = {"[created]"_L1, PlaceholderRank::kCommon + 13},
         .access = Time<&CCollectible::m_created>()},
        {.cell = {"Duplicates"_L1, CellRank::kCommon + 3},
         .sql = {"DUPS"_L1, SqlRank::kCommon + 9},
         .placeholder = {"[duplicates]"_L1, PlaceholderRank::kCommon + 2},
         .column = ColumnId::Duplicates,
         .search = Equals,
         .access = Count<&CCollectible::m_duplicates>(),
         .listText =
             [](const CEntryBase& r) { return DisplayFormats::Count(Item(r).m_duplicates); }},
        {.cell = {"Income"_L1, CellRank::kCommon + 4},
         .sql = {"INCOME"_L1, SqlRank::kCommon + 8},
         .placeholder = {"[income]"_L1, PlaceholderRank::kCommon + 14},
         .column = ColumnId::Income,
         .search = Contains,
         .access = Time<&CCollectible::m_incomeDate>()},
        {.cell = {"Storage"_L1, CellRank::kCommon + 5},
         .sql = {"STORAGE"_L1, SqlRank::kCommon + 6},
         .placeholder = {"[storage]"_L1, PlaceholderRank::kCommon + 6},
         .column = ColumnId::Storage,
         .grouping = ViewKind::ByStorage,
         .search = Contains,
         .access = Text<&CCollectible::m_storage>()},
        {.cell = {"Donator"_L1, CellRank::kCommon + 6},
         .sql = {"DONATOR"_L1, SqlRank::kCommon + 5},
         .placeholder = {"[donator]"_L1, PlaceholderRank::kCommon + 7},
         .column = ColumnId::Donator,
         .grouping = ViewKind::ByDonator,
         .search = Contains,
         .access = Text<&CCollectible::m_donator>()},
        {.cell = {"Quality"_L1, CellRank::kCommon + 7},
         .sql = {"QUALITY"_L1, SqlRank::kCommon + 4},
         .placeholder = {"[quality]"_L1, PlaceholderRank::kCommon + 8},
         .column = ColumnId::Quality,
         .grouping = ViewKind::ByQuality,
         .search = Contains,
         .access = Text<&CCollectible::m_quality>()},
        {.cell = {"Country"_L1, CellRank::kCommon + 8},
         .sql = {"COUNTRY"_L1, SqlRank::kCommon + 2},
         .placeholder = {"[country]"_L1, PlaceholderRank::kCommon + 9},
         .column = ColumnId::Country,
         .grouping = ViewKind::ByCountry,
         .search = Contains,
         .access = Text<&CCollectible::m_country>()},
        {.cell = {"Currency"_L1, CellRank::kCommon + 9},
         .sql = {"CURRENCY"_L1, SqlRank::kCommon + 3, true},
         .placeholder = {"[currency]"_L1, PlaceholderRank::kCommon + 10},
         .column = ColumnId::Currency,
         .grouping = ViewKind::ByCurrencyName,
         .search = Contains,
         .access = Text<&CCollectible::m_currency>()},
        {.cell = {"Price"_L1, CellRank::kCommon + 10},
         .sql = {"PRICE"_L1, SqlRank::kCommon + 11},
         .placeholder = {"[price]"_L1, PlaceholderRank::kCommon + 11},
         .column = ColumnId::Price,
         .search = Equals,
         .access = {
             .value =
                 [](const CEntryBase& r) {
                     // The number is exported even when the price is unknown; the PriceKnown cell
                     // tells the two cases apart.
                     return NumberValue(Item(r).m_price.GetPrice(), ExportKind::Real);
                 },
             .text = [](const CEntryBase& r) { return Item(r).PriceText(); },
             .read =
                 [](CEntryBase& r, const QString& text) {
                     // SetPrice marks the price known whatever the text was, so the PriceKnown
                     // cell has to be read after this one to be able to take the mark back.
                     Item(r).m_price.SetPrice(ImportText::Number(text));
                 },
             .equals =
                 [](const CEntryBase& r, const QString& keyword) {
                     const CItemPrice& price = Item(r).m_price;
                     return PriceMatches(price.GetPrice(), price.IsPriceKnown(), keyword);
                 },
             .edit = {[](const CEntryBase& r) { return QVariant(Item(r).m_price.GetPrice()); },
                      [](CEntryBase& r, const QVariant& v) {
                          // A variant that cannot be converted gives 0, and the price still
                          // becomes known. When price and flag are both edited, the flag must be
                          // set last.
                          Item(r).m_price.SetPrice(v.toFloat());
                      }}}},
        // Off for a known real price of 0, unlike the RealPriceKnown cell.
        {.sql = {"IS_REAL_PRICE"_L1, SqlRank::kCommon + 12},
         .access = {.value =
                        [](const CEntryBase& r) {
                            // Known 5 gives 1, known 0 gives 0, and unknown 5 gives 0. IS_PRICE
                            // differs: it follows the price's flag alone and stays on for a known
                            // 0.
                            const CItemPrice& price = Item(r).m_price;
                            return IntegerValue(price.IsRealPriceKnown() &&
                                                    price.GetRealPrice() != 0,
                                                ExportKind::SqlFlag);
                        }}},
        {.cell = {"RealPrice"_L1, CellRank::kCommon + 11},
         .sql = {"REAL_PRICE"_L1, SqlRank::kCommon + 13},
         .placeholder = {"[realprice]"_L1, PlaceholderRank::kCommon + 12},
         .column = ColumnId::RealPrice,
         .search = Equals,
         .access = {
             .value =
                 [](const CEntryBase& r) {
                     return NumberValue(Item(r).m_price.GetRealPrice(), ExportKind::Real);
                 },
             .text = [](const CEntryBase& r) { return Item(r).RealPriceText(); },
             .read =
                 [](CEntryBase& r, const QString& text) {
                     // Marks the real price known as well, so the RealPriceKnown cell must follow
                     // it.
                     Item(r).m_price.SetRealPrice(ImportText::Number(text));
                 },
             .equals =
                 [](const CEntryBase& r, const QString& keyword) {
                     const CItemPrice& price = Item(r).m_price;
                     return PriceMatches(price.GetRealPrice(), price.IsRealPriceKnown(), keyword);
                 },
             .edit = {[](const CEntryBase& r) { return QVariant(Item(r).m_price.GetRealPrice()); },
                      [](CEntryBase& r, const QVariant& v) {
                          Item(r).m_price.SetRealPrice(v.toFloat());
                      }}}},
        {.sql = {"IS_YEAR"_L1, SqlRank::kCommon + 14},
         .access = {.value =
                        [](const CEntryBase& r) {
                            // A column for SQL alone; in the cells an unknown year is recognised
                            // by the Year value itself.
                            return IntegerValue(Item(r).m_year.IsKnown(), ExportKind::SqlFlag);
                        }}},
        {.cell = {"Year"_L1, CellRank::kCommon + 12},
         .sql = {"YEAR"_L1, SqlRank::kCommon + 15},
         .placeholder = {"[year]"_L1, PlaceholderRank::kCommon + 4},
         .column = ColumnId::Year,
         .search = Equals,
         .access = {
             .value =
                 [](const CEntryBase& r) {
                     const CCollectible& i = Item(r);
                     // A known 1999 is exported as the plain number under ExportKind::Year. An
                     // unknown year carries its display text along with the stored number, under a
                     // kind of its own, so a writer can tell it from a real year.
                     return i.m_year.IsKnown() ? IntegerValue(i.m_year.GetYear(), ExportKind::Year)
                                               : LabelledValue(i.YearText(), i.m_year.GetYear(),
                                                               ExportKind::UnknownYear);
                 },
             .text = [](const CEntryBase& r) { return Item(r).YearText(); },
             .read =
                 [](CEntryBase& r, const QString& text) {
                     // SetYear marks the year known even when the text yields 0;
                     // CCollection::TakeOverItems can turn such zero years back into unknown ones.
                     Item(r).m_year.SetYear(static_cast<std::int32_t>(ImportText::Integer(text)));
                 },
             .equals = [](const CEntryBase& r,
                          const QString& keyword) { return Item(r).m_year.Matches(keyword); },
             .edit = {[](const CEntryBase& r) { return QVariant(Item(r).m_year.GetYear()); },
                      [](CEntryBase& r, const QVariant& v) {
                          // As with the price, a value that is not a number becomes a known 0.
                          Item(r).m_year.SetYear(v.toInt());
                      }}}},
        {.cell = {"Comments"_L1, CellRank::kCommon + 13},
         .sql = {"COMMENTS"_L1, SqlRank::kCommon + 16},
         .placeholder = {"[comments]"_L1, PlaceholderRank::kCommon + 3, true},
         .column = ColumnId::Comments,
         .access = kComments,
         .listText = &CommentsList},
        {.cell = {"CustomField1"_L1, CellRank::kCommon + 14},
         .sql = {"CUSTOM_FIELD1"_L1, SqlRank::kCommon + 17},
         .placeholder = {"[customfield1]"_L1, PlaceholderRank::kCommon + 15},
         .column = ColumnId::Custom1,
         .access = CustomField<0>()},
        {.cell = {"CustomField2"_L1, CellRank::kCommon + 15},
         .sql = {"CUSTOM_FIELD2"_L1, SqlRank::kCommon + 18},
         .placeholder = {"[customfield2]"_L1, PlaceholderRank::kCommon + 16},
         .column = ColumnId::Custom2,
         .access = CustomField<1>()},
        {.cell = {"CustomField3"_L1, CellRank::kCommon + 16},
         .sql = {"CUSTOM_FIELD3"_L1, SqlRank::kCommon + 19},
         .placeholder = {"[customfield3]"_L1, PlaceholderRank::kCommon + 17},
         .column = ColumnId::Custom3,
         .access = CustomField<2>()},
        {.cell = {"CustomField4"_L1, CellRank::kCommon + 17},
         .sql = {"CUSTOM_FIELD4"_L1, SqlRank::kCommon + 20},
         .placeholder = {"[customfield4]"_L1, PlaceholderRank::kCommon + 18},
         .column = ColumnId::Custom4,
         .access = CustomField<3>()},
        {.cell = {"CustomField5"_L1, CellRank::kCommon + 18},
         .sql = {"CUSTOM_FIELD5"_L1, SqlRank::kCommon + 21},
         .placeholder = {"[customfield5]"_L1, PlaceholderRank::kCommon + 19},
         .column = ColumnId::Custom5,
         .access = CustomField<4>()},
        {.cell = {"Images"_L1, CellRank::kCommon + 19},
         .column = ColumnId::Images,
         .search = Contains,
         .access = Pictures<CCollectible>()},
        {.cell = {"Title"_L1, CellRank::kAddedCommon + 0},
         .sql = {"TITLE"_L1, SqlRank::kCommon + 22},
         .placeholder = {"[title]"_L1, PlaceholderRank::kCommon + 0},
         .column = ColumnId::Title,
         .access = kTitle},
        {.cell = {"PriceKnown"_L1, CellRank::kAddedCommon + 1},
         .sql = {"IS_PRICE"_L1, SqlRank::kCommon + 10},
         .access = {
             .value =
                 [](const CEntryBase& r) {
                     const bool known = Item(r).m_price.IsPriceKnown();
                     // Carries both forms of the flag, the display text and the number 1 or 0, so
                     // each writer can take the one it needs.
                     return LabelledValue(DisplayFormats::Flag(known), known, ExportKind::Flag);
                 },
             // Follows the price, which marks itself known: an older export
             // without the flag reads as before.
             .read =
                 [](CEntryBase& r, const QString& text) {
                     // Changes the flag alone: a price of 12.5 marked unknown keeps its 12.5 and
                     // shows it again once marked known.
                     Item(r).m_price.SetPriceKnown(ImportText::IsYes(text));
                 },
             .edit = {[](const CEntryBase& r) { return QVariant(Item(r).m_price.IsPriceKnown()); },
                      [](CEntryBase& r, const QVariant& v) {
                          Item(r).m_price.SetPriceKnown(v.toBool());
                      }}}},
        {.cell = {"RealPriceKnown"_L1, CellRank::kAddedCommon + 2},
         .access = {.value =
                        [](const CEntryBase& r) {
                            // This row has no SQL name because the SQL side has IS_REAL_PRICE,
                            // which treats a known 0 differently.
                            const bool known = Item(r).m_price.IsRealPriceKnown();
                            return LabelledValue(DisplayFormats::Flag(known), known,
                                                 ExportKind::Flag);
                        },
                    .read =
                        [](CEntryBase& r, const QString& text) {
                            Item(r).m_price.SetRealPriceKnown(ImportText::IsYes(text));
                        },
                    .edit = {[](const CEntryBase& r) {
                                 return QVariant(Item(r).m_price.IsRealPriceKnown());
                             },
                             [](CEntryBase& r, const QVariant& v) {
                                 Item(r).m_price.SetRealPriceKnown(v.toBool());
                             }}}},
    };
    return kFields;
}
