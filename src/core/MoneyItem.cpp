#include "core/MoneyItem.h"

#include "core/DisplayFormats.h"
#include "core/DocArchive.h"
#include "core/ReferenceEntry.h"

using namespace Qt::StringLiterals;

namespace {
const SPlaceholder kMoneyPlaceholders[] = {
    {"[nominal]"_L1,
     [](const CCollectible& item) { return KindItem<CMoneyItem>(item).NominalText(); }},
    {"[mint]"_L1, [](const CCollectible& item) { return KindItem<CMoneyItem>(item).GetMint(); }},
    {"[material]"_L1,
     [](const CCollectible& item) { return KindItem<CMoneyItem>(item).GetMaterial(); }},
    {"[region]"_L1,
     [](const CCollectible& item) { return KindItem<CMoneyItem>(item).GetRegion(); }},
    {"[in_use]"_L1,
     [](const CCollectible& item) {
         return DisplayFormats::Flag(KindItem<CMoneyItem>(item).IsInUse());
     }},
};
} // namespace

bool CMoneyItem::Matches(const QString& text, bool matchCase) const {
    return CCollectible::Matches(text, matchCase) ||
           DisplayFormats::IsNumberText(m_nominal, text) ||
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

PlaceholderTable CMoneyItem::MoneyPlaceholders() {
    return kMoneyPlaceholders;
}

void CMoneyItem::ExportKindFields(ExportFieldList& fields) const {
    using namespace SqlRank;
    fields.push_back(
        NumberField("Nominal"_L1, "NOMINAL"_L1, kFamily + 0, m_nominal, ExportKind::Nominal));
    fields.push_back(
        IntegerField({}, "IS_REGIONAL"_L1, kFamily + 1, IsRegionalIssue(), ExportKind::SqlFlag));
    fields.push_back(TextField("Mint"_L1, "MINT"_L1, kFamily + 3, m_mint));
    fields.push_back(TextField("Material"_L1, "MATERIAL"_L1, kFamily + 4, m_material));
    fields.push_back(TextField("Region"_L1, "REGION"_L1, kFamily + 2, m_region));
    fields.push_back(LabelledField("InUse"_L1, "IN_USE"_L1, kFamily + 5,
                                   DisplayFormats::Flag(IsInUse()), IsInUse(), ExportKind::Flag));
}

void CMoneyItem::ExportAddedFields(ExportFieldList& fields) const {
    CCollectible::ExportAddedFields(fields);
    fields.push_back(LabelledField("RegionalIssue"_L1, {}, 0,
                                   DisplayFormats::Flag(IsRegionalIssue()), IsRegionalIssue(),
                                   ExportKind::Flag));
}

bool CMoneyItem::ImportField(QStringView tag, const QString& text) {
    if (CCollectible::ImportField(tag, text))
        return true;
    if (tag == u"nominal")
        m_nominal = ImportText::Number(text);
    else if (tag == u"mint")
        m_mint = text;
    else if (tag == u"material")
        m_material = text;
    else if (tag == u"region")
        m_region = text;
    else if (tag == u"inuse")
        SetInUse(ImportText::IsYes(text));
    else if (tag == u"regionalissue")
        SetRegionalIssue(ImportText::IsYes(text));
    else
        return false;
    return true;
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
