/*
 * Stores and loads contacts, lists their searchable fields and builds their info lines. One
 * Serialize routine serves both directions, since the archive's Io either writes its argument or
 * fills it. A contact passes through its base, the layout version, the images and the two details
 * blocks before its own texts. Searches go through the field table, whose entries are handed the
 * record to look at.
 */
#include "core/Contact.h"

#include "core/CustomFieldValues.h"
#include "core/DocArchive.h"
#include "core/FieldAccess.h"
#include "core/ReferenceEntry.h"

#include <algorithm>
#include <array>
#include <span>

namespace {
// The single layout has both fields and images, so Serialize passes true for both even when a
// contact has no pictures.
constexpr std::array<ReferenceEntry::SLayout, 1> kLayouts{{{1, true, true}}};

void IoTexts(CDocArchive& ar, std::span<QString> texts) {
    for (QString& text : texts)
        ar.Io(text);
}

bool AnyContains(std::span<const QString> texts, const QString& text, bool matchCase) {
    return std::ranges::any_of(
        texts, [&](const QString& field) { return ContainsText(field, text, matchCase); });
}
} // namespace

bool CContactDetails::Serialize(CDocArchive& ar) {
    std::uint8_t version = 1;
    ar.Io(version);
    // Storing writes the 1 set above, so this fails only on loading, before a text has been
    // touched.
    if (version != 1)
        return false;
    IoTexts(ar, m_texts);
    return true;
}

bool CContactDetails::Matches(const QString& text, bool matchCase) const {
    return AnyContains(m_texts, text, matchCase);
}

bool CContact::Serialize(CDocArchive& ar) {
    // The order of these operands is the stored order, and the first failure ends the chain. A
    // failed load can therefore leave the contact partly filled.
    if (!CEntryBase::Serialize(ar) || !ReferenceEntry::IoLayout(ar, kLayouts, true, true) ||
        !SerializeImages(ar) || !m_detailsA.Serialize(ar) || !m_detailsB.Serialize(ar))
        return false;
    IoTexts(ar, m_fields);
    return true;
}

const CFieldTable& CContact::Fields() const {
    using namespace FieldAccess;
    using enum FieldSearch;
    static constexpr SRecordField kOwnFields[] = {
        {.column = ColumnId::Title, .access = kTitle},
        {.column = ColumnId::Email, .search = Contains, .access = TextOf<&CContact::GetEmail>()},
        {.column = ColumnId::Url, .search = Contains, .access = TextOf<&CContact::GetWebSite>()},
        {.column = ColumnId::WorkPhone,
         .search = Contains,
         .access = TextOf<&CContact::GetWorkPhone>()},
        {.column = ColumnId::HomePhone,
         .search = Contains,
         .access = TextOf<&CContact::GetHomePhone>()},
        {.column = ColumnId::Fax, .search = Contains, .access = TextOf<&CContact::GetFax>()},
        {.column = ColumnId::Pager, .search = Contains, .access = TextOf<&CContact::GetPager>()},
        {.column = ColumnId::MobilePhone,
         .search = Contains,
         .access = TextOf<&CContact::GetMobilePhone>()},
        // Stored and searched, shown nowhere.
        {.search = Contains,
         .access = {.contains =
                        [](const CEntryBase& r, const QString& keyword, bool matchCase) {
                            // The cast relies on this table being used with contacts only, as it
                            // is the one CContact::Fields returns.
                            const CContact& contact = static_cast<const CContact&>(r);
                            return contact.m_detailsA.Matches(keyword, matchCase) ||
                                   contact.m_detailsB.Matches(keyword, matchCase);
                        }}},
        {.column = ColumnId::Images, .search = Contains, .access = Pictures<CContact>()},
    };
    // Built on the first call and shared by all contacts, which is why the accessors take the
    // record as an argument.
    static const CFieldTable table{ReferenceEntry::CommonFields(), kOwnFields};
    return table;
}

void CContact::GetInfoLines(QStringList& lines, int maxCount, const IRecordLookup* lookup) const {
    ReferenceEntry::AppendLine(lines, maxCount, m_title);
    ReferenceEntry::AppendInfoTail(lines, maxCount, *this, lookup);
}
