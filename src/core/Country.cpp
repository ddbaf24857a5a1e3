/*
 * Stores countries in the layout that fits their content, describes them for lists, search and
 * info lines, and keeps a flag picture index in step with the title. The index comes from one
 * resolver shared by all countries and is refreshed when a title is set and after loading. A
 * resolver must therefore be installed before the countries are loaded or named for them to get
 * flags.
 */
#include "core/Country.h"

#include "core/DocArchive.h"
#include "core/FieldAccess.h"
#include "core/ReferenceEntry.h"

#include <array>

namespace {
// Version, fields present, images present. The four combinations each occur once, so every country
// matches exactly one version when stored.
constexpr std::array<ReferenceEntry::SLayout, 4> kLayouts{{
    {2, true, false},
    {3, false, false},
    {4, false, true},
    {5, true, true},
}};

CCountry::FlagResolver& Resolver() {
    static CCountry::FlagResolver resolver;
    return resolver;
}
} // namespace

void CCountry::SetFlagResolver(FlagResolver resolver) {
    // Existing countries are not revisited; they keep their index until the next SetTitle or load.
    Resolver() = std::move(resolver);
}

bool CCountry::Serialize(CDocArchive& ar) {
    if (!CEntryBase::Serialize(ar))
        return false;
    const auto layout =
        ReferenceEntry::IoLayout(ar, kLayouts, !FieldsAtDefaults(), ImageCount() > 0);
    if (!layout)
        return false;
    // When the layout has no fields, loading leaves these members as they were, which means the
    // defaults only in a newly made country.
    if (layout->hasFields) {
        ar.Io(m_exists);
        ar.Io(m_existsFrom);
        ar.Io(m_existsTo);
        ar.Io(m_bankUrl);
        ar.Io(m_nationalBank);
    }
    if (layout->hasImages && !SerializeImages(ar))
        return false;
    // The flag index is not among the stored fields, so it is worked out again from the loaded
    // title.
    if (ar.IsLoading())
        UpdateFlagIndex();
    return true;
}

bool CCountry::FieldsAtDefaults() const {
    // These values must equal the member initialisers, because a country that passes is stored
    // without them. m_exists is compared as a raw number: a loaded 2 counts as existing, yet is
    // not the default and so is written out again.
    return m_exists == 1 && m_existsFrom == kYearNotGiven && m_existsTo == kYearNotGiven &&
           m_bankUrl.isEmpty() && m_nationalBank.isEmpty();
}

void CCountry::UpdateFlagIndex() {
    const auto& resolver = Resolver();
    // Calling an empty std::function would throw, so a missing resolver gives no flag.
    m_flagIndex = resolver ? resolver(m_title.toLower()) : std::nullopt;
}

void CCountry::SetTitle(const QString& title) {
    // The base call comes first because UpdateFlagIndex reads the new m_title.
    CEntryBase::SetTitle(title);
    UpdateFlagIndex();
}

QString CCountry::ExistenceText() const {
    const QString answer = GetExists() ? QStringLiteral("Yes") : QStringLiteral("No");
    const bool fromGiven = m_existsFrom != kYearNotGiven;
    const bool toGiven = m_existsTo != kYearNotGiven;
    if (!fromGiven && !toGiven)
        return answer;
    const QString open = QStringLiteral("...");
    // An end that is not given shows as dots: no longer existing, first year unknown, last year
    // 1990 gives "No, ... - 1990".
    return QStringLiteral("%1, %2 - %3")
        .arg(answer, fromGiven ? QString::number(m_existsFrom) : open,
             toGiven ? QString::number(m_existsTo) : open);
}

const CFieldTable& CCountry::Fields() const {
    using namespace FieldAccess;
    using enum FieldSearch;
    static constexpr SRecordField kOwnFields[] = {
        {.column = ColumnId::Country, .access = kTitle},
        {.column = ColumnId::Existence,
         .search = Contains,
         .access = TextOf<&CCountry::ExistenceText>()},
        {.column = ColumnId::Url, .search = Contains, .access = Text<&CCountry::m_bankUrl>()},
        {.search = Contains, .access = Text<&CCountry::m_nationalBank>()},
        {.column = ColumnId::Images, .search = Contains, .access = Pictures<CCountry>()},
    };
    static const CFieldTable table{ReferenceEntry::CommonFields(), kOwnFields};
    return table;
}

void CCountry::GetInfoLines(QStringList& lines, int maxCount, const IRecordLookup* lookup) const {
    ReferenceEntry::AppendLine(lines, maxCount, "Country: " + m_title);
    if (!m_nationalBank.isEmpty())
        ReferenceEntry::AppendLine(lines, maxCount, "National bank: " + m_nationalBank);
    if (!m_bankUrl.isEmpty())
        ReferenceEntry::AppendLine(lines, maxCount, "National bank ULR: " + m_bankUrl);
    ReferenceEntry::AppendInfoTail(lines, maxCount, *this, lookup);
}

std::optional<int> CCountry::Compare(const CEntryBase& other, EntrySort criterion) const {
    if (criterion != EntrySort::CountryExists)
        return CEntryBase::Compare(other, criterion);
    const bool otherExists = static_cast<const CCountry&>(other).GetExists();
    // A negative result puts this country first: existing against not existing gives 0 - 1 = -1,
    // and two alike give 0. The cast above needs the other entry to be a country too.
    return int(otherExists) - int(GetExists());
}
