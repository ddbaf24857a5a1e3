/*
 * Stores currencies in the smallest layout that holds their content, describes them for search and
 * info lines, and finds a sign picture by name. Serialize lets the presence of an origin text and
 * of images pick the version when storing, and follows the version found when loading. The sign is
 * looked up from the title at each call, so it needs no refresh when the title changes.
 */
#include "core/Currency.h"

#include "core/DocArchive.h"
#include "core/FieldAccess.h"
#include "core/ReferenceEntry.h"

#include <QHash>
#include <QStringList>

#include <array>
#include <initializer_list>
#include <utility>

namespace {
// Version, origin present, images present. A currency with pictures but no origin text is stored
// as version 3.
constexpr std::array<ReferenceEntry::SLayout, 4> kLayouts{{
    {1, false, false},
    {2, true, false},
    {3, false, true},
    {4, true, true},
}};

// Lower-case names with a sign picture; picture 8 is not used.
const QHash<QString, int>& SymbolIndexes() {
    // Filled on the first call and kept for the rest of the run.
    static const QHash<QString, int> indexes = [] {
        const std::initializer_list<std::pair<int, QStringList>> rows{
            {10,
             {"dollar", "dollars", "us dollar", "us dollars", "usa dollar", "usa dollars",
              "u.s.a. dollar", "u.s.a. dollars", "usd"}},
            {2, {"yen"}},
            {3, {"pound", "pounds", "pound sterling"}},
            {0, {"euro", "euros"}},
            {4, {"cent", "cents", "us cent", "usa cent", "u.s.a. cent"}},
            {1, {"lira"}},
            {5, {"franc"}},
            {6, {"sheqel"}},
            {7, {"dong"}},
            {9, {"peseta"}},
        };
        QHash<QString, int> byName;
        for (const auto& [index, names] : rows)
            for (const QString& name : names)
                byName.insert(name, index);
        return byName;
    }();
    return indexes;
}
} // namespace

bool CCurrency::Serialize(CDocArchive& ar) {
    if (!CEntryBase::Serialize(ar))
        return false;
    const auto layout =
        ReferenceEntry::IoLayout(ar, kLayouts, !m_nameOrigin.isEmpty(), ImageCount() > 0);
    if (!layout)
        return false;
    // Loading version 1 or 3 skips this and leaves the origin text as it was.
    if (layout->hasFields)
        ar.Io(m_nameOrigin);
    // A layout without images succeeds here without touching the image list.
    return !layout->hasImages || SerializeImages(ar);
}

const CFieldTable& CCurrency::Fields() const {
    using namespace FieldAccess;
    using enum FieldSearch;
    static constexpr SRecordField kOwnFields[] = {
        {.column = ColumnId::Currency, .access = kTitle},
        {.search = Contains, .access = Text<&CCurrency::m_nameOrigin>()},
        {.column = ColumnId::Images, .search = Contains, .access = Pictures<CCurrency>()},
    };
    static const CFieldTable table{ReferenceEntry::CommonFields(), kOwnFields};
    return table;
}

void CCurrency::GetInfoLines(QStringList& lines, int maxCount, const IRecordLookup* lookup) const {
    ReferenceEntry::AppendLine(lines, maxCount, "Currency: " + m_title);
    if (!m_nameOrigin.isEmpty())
        ReferenceEntry::AppendLine(lines, maxCount, "Origin of currency name: " + m_nameOrigin);
    ReferenceEntry::AppendInfoTail(lines, maxCount, *this, lookup);
}

int CCurrency::GetSymbolIndex() const {
    // The whole title must match: "US Dollar" gives 10, but "Canadian dollar" gives -1. Not found
    // cannot be 0, which is the euro's picture.
    return SymbolIndexes().value(m_title.toLower(), -1);
}
