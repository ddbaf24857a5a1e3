#include "core/Coin.h"

#include "core/DisplayFormats.h"
#include "core/DocArchive.h"

#include <array>

using namespace Qt::StringLiterals;

namespace {
// Names of the coin types, indexed by their value.
constexpr std::array<QLatin1StringView, 3> kCoinTypeNames{"Regular"_L1, "Commemorative"_L1,
                                                          "NCLT"_L1};

const SPlaceholder kCoinPlaceholders[] = {
    {"[herdtype]"_L1, [](const CCollectible& item) { return KindItem<CCoin>(item).GetHerdType(); }},
    {"[diameter]"_L1,
     [](const CCollectible& item) { return KindItem<CCoin>(item).DiameterText(); }},
    {"[thickness]"_L1,
     [](const CCollectible& item) { return KindItem<CCoin>(item).ThicknessText(); }},
    {"[reversrotation]"_L1,
     [](const CCollectible& item) { return KindItem<CCoin>(item).ReversRotationText(); }},
    {"[weight]"_L1, [](const CCollectible& item) { return KindItem<CCoin>(item).WeightText(); }},
    {"[cointype]"_L1,
     [](const CCollectible& item) { return KindItem<CCoin>(item).CoinTypeName(); }},
};
} // namespace

std::uint8_t CCoin::CompactVersion() const {
    if (m_coinType != CoinType::Regular)
        return 5;
    if (!m_herdType.isEmpty() || !HasNoMeasures())
        return 4;
    return HasPlainIssue() ? 1 : 3;
}

bool CCoin::HasNoMeasures() const {
    return m_diameter == 0 && m_thickness == 0 && m_reversRotation == 0 && m_weight == 0;
}

bool CCoin::Serialize(CDocArchive& ar) {
    if (!CCollectible::Serialize(ar))
        return false;
    std::uint8_t version = ar.IsStoring() ? CompactVersion() : 0;
    ar.Io(version);
    if (version < 1 || version > 5)
        return false;
    SerializeValue(ar);
    if (version >= 2)
        SerializeIssue(ar, version != 2);
    if (version >= 4) {
        ar.Io(m_herdType);
        for (float* measure : {&m_diameter, &m_thickness, &m_reversRotation, &m_weight})
            ar.Io(*measure);
    }
    if (version >= 5) {
        auto type = static_cast<std::int32_t>(m_coinType);
        ar.Io(type);
        SetCoinTypeFromNumber(type);
    }
    return true;
}

bool CCoin::Matches(const QString& text, bool matchCase) const {
    if (CMoneyItem::Matches(text, matchCase) || ContainsText(m_herdType, text, matchCase))
        return true;
    for (const float measure : {m_diameter, m_thickness, m_reversRotation, m_weight})
        if (ContainsNumberText(measure, text, matchCase))
            return true;
    return false;
}

std::span<const PlaceholderTable> CCoin::KindPlaceholders() const {
    static const PlaceholderTable tables[] = {MoneyPlaceholders(), kCoinPlaceholders};
    return tables;
}

void CCoin::ExportKindFields(ExportFieldList& fields) const {
    using namespace SqlRank;
    CMoneyItem::ExportKindFields(fields);
    fields.push_back(TextField("HerdType"_L1, "HERD_TYPE"_L1, kOwn + 0, m_herdType));
    fields.push_back(NumberField("Diameter"_L1, "DIAMETER"_L1, kOwn + 1, m_diameter));
    fields.push_back(NumberField("Thickness"_L1, "THICKNESS"_L1, kOwn + 2, m_thickness));
    fields.push_back(
        NumberField("ReversRotation"_L1, "REVERS_ROTATION"_L1, kOwn + 3, m_reversRotation));
    fields.push_back(NumberField("Weight"_L1, "WEIGHT"_L1, kOwn + 4, m_weight));
    fields.push_back(LabelledField("CoinType"_L1, "COINTYPE"_L1, kOwn + 5, CoinTypeName(),
                                   static_cast<std::int32_t>(m_coinType), ExportKind::Choice));
}

bool CCoin::ImportField(QStringView tag, const QString& text) {
    if (CMoneyItem::ImportField(tag, text))
        return true;
    if (tag == u"herdtype")
        m_herdType = text;
    else if (tag == u"diameter")
        m_diameter = ImportText::Number(text);
    else if (tag == u"thickness")
        m_thickness = ImportText::Number(text);
    else if (tag == u"reversrotation")
        m_reversRotation = ImportText::Number(text);
    else if (tag == u"weight")
        m_weight = ImportText::Number(text);
    else if (tag == u"cointype")
        SetCoinTypeFromText(text);
    else
        return false;
    return true;
}

QString CCoin::DiameterText() const {
    return DisplayFormats::Number(m_diameter);
}

QString CCoin::ThicknessText() const {
    return DisplayFormats::Number(m_thickness);
}

QString CCoin::ReversRotationText() const {
    return DisplayFormats::Number(m_reversRotation);
}

QString CCoin::WeightText() const {
    return DisplayFormats::Number(m_weight);
}

void CCoin::SetCoinTypeFromNumber(std::int32_t number) {
    const bool known = number == static_cast<std::int32_t>(CoinType::Commemorative) ||
                       number == static_cast<std::int32_t>(CoinType::NCLT);
    m_coinType = known ? static_cast<CoinType>(number) : CoinType::Regular;
}

void CCoin::SetCoinTypeFromText(const QString& text) {
    for (size_t i = 0; i < kCoinTypeNames.size(); ++i) {
        if (text.compare(kCoinTypeNames[i], Qt::CaseInsensitive) == 0) {
            m_coinType = static_cast<CoinType>(i);
            return;
        }
    }
}

QString CCoin::CoinTypeName() const {
    return kCoinTypeNames[static_cast<size_t>(m_coinType)];
}
