#include "core/MoneyItem.h"

#include "core/DisplayFormats.h"
#include "core/DocArchive.h"
#include "core/ReferenceEntry.h"

using namespace Qt::StringLiterals;

bool CMoneyItem::Matches(const QString& text, bool matchCase) const {
    return CCollectible::Matches(text, matchCase) || NominalText() == text ||
           ContainsText(m_region, text, matchCase) || ContainsText(m_mint, text, matchCase) ||
           ContainsText(m_material, text, matchCase);
}

void CMoneyItem::GetInfoLines(QStringList& lines, int maxCount, const IRecordLookup*) const {
    ReferenceEntry::AppendLine(lines, maxCount, GetFullTitle());
    if (!GetQuality().isEmpty())
        ReferenceEntry::AppendLine(lines, maxCount, "Quality: "_L1 + GetQuality());
    AppendCommonInfoTail(lines, maxCount);
}

QString CMoneyItem::GetGroupText(ViewKind view) const {
    switch (view) {
    case ViewKind::ByMaterial:
        return m_material;
    case ViewKind::ByMint:
        return m_mint;
    case ViewKind::ByRegion:
        return m_region;
    default:
        return CCollectible::GetGroupText(view);
    }
}

void CMoneyItem::ReplacePlaceholders(QString& text, bool withFullTitle,
                                     const IRecordLookup* lookup) const {
    CCollectible::ReplacePlaceholders(text, withFullTitle, lookup);
    ReplaceEach(text, {
                          {"[nominal]"_L1, [this] { return NominalText(); }},
                          {"[mint]"_L1, [this] { return m_mint; }},
                          {"[material]"_L1, [this] { return m_material; }},
                          {"[region]"_L1, [this] { return m_region; }},
                          {"[in_use]"_L1, [this] { return DisplayFormats::Flag(IsInUse()); }},
                      });
}

QString CMoneyItem::NominalText() const {
    return DisplayFormats::Number(m_nominal);
}

void CMoneyItem::SerializeValue(CDocArchive& ar) {
    ar.Io(m_inUse);
    ar.Io(m_nominal);
}

void CMoneyItem::SerializeIssue(CDocArchive& ar, bool withMaterial) {
    ar.Io(m_regionalIssue);
    ar.Io(m_region);
    ar.Io(m_mint);
    if (withMaterial)
        ar.Io(m_material);
}

bool CMoneyItem::HasPlainIssue() const {
    return m_regionalIssue == 0 && m_region.isEmpty() && m_mint.isEmpty() && m_material.isEmpty();
}
