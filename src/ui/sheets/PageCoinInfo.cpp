#include "ui/sheets/PageCoinInfo.h"

#include "core/Coin.h"

#include <QFormLayout>

CPageCoinInfo::CPageCoinInfo(CCoin& coin, const CItemList& items)
    : CSheetPage(QStringLiteral("Info"), QStringLiteral("tab-info")), m_coin(coin),
      m_weight(new CNumberEdit(CNumberEdit::Kind::Decimal, QStringLiteral("weight"))),
      m_diameter(new CNumberEdit(CNumberEdit::Kind::Decimal, QStringLiteral("diameter"))),
      m_thickness(new CNumberEdit(CNumberEdit::Kind::Decimal, QStringLiteral("thickness"))),
      m_rotation(new CNumberEdit(CNumberEdit::Kind::Decimal, QStringLiteral("reversRotation"))),
      m_herdType(new CValueCombo(QStringLiteral("herdType"))),
      m_material(new CValueCombo(QStringLiteral("material"))) {
    m_weight->SetDecimal(coin.GetWeight());
    m_diameter->SetDecimal(coin.GetDiameter());
    m_thickness->SetDecimal(coin.GetThickness());
    m_rotation->SetDecimal(coin.GetReversRotation());
    m_herdType->Fill(
        DistinctItemValues<CCoin>(items, [](const CCoin& other) { return other.GetHerdType(); }),
        coin.GetHerdType());
    m_material->Fill(
        DistinctItemValues<CCoin>(items, [](const CCoin& other) { return other.GetMaterial(); }),
        coin.GetMaterial());

    auto* form = new QFormLayout(this);
    AddRow(*form, QStringLiteral("&Weight:"), m_weight);
    AddRow(*form, QStringLiteral("&Diameter:"), m_diameter);
    AddRow(*form, QStringLiteral("&Thickness:"), m_thickness);
    AddRow(*form, QStringLiteral("&Rotation of revers:"), m_rotation);
    AddRow(*form, QStringLiteral("&Herd type:"), m_herdType);
    AddRow(*form, QStringLiteral("&Material:"), m_material);
}

bool CPageCoinInfo::WriteBack() {
    CCoin& coin = m_coin;
    bool changed = WriteNumber(coin, &CCoin::GetWeight, &CCoin::SetWeight, *m_weight);
    changed |= WriteNumber(coin, &CCoin::GetDiameter, &CCoin::SetDiameter, *m_diameter);
    changed |= WriteNumber(coin, &CCoin::GetThickness, &CCoin::SetThickness, *m_thickness);
    changed |= WriteNumber(coin, &CCoin::GetReversRotation, &CCoin::SetReversRotation, *m_rotation);
    changed |= WriteField(coin, &CCoin::GetHerdType, &CCoin::SetHerdType, m_herdType->Value());
    changed |= WriteField(coin, &CCoin::GetMaterial, &CCoin::SetMaterial, m_material->Value());
    return changed;
}
