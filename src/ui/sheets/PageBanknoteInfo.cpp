#include "ui/sheets/PageBanknoteInfo.h"

#include "core/Banknote.h"

#include <QFormLayout>

CPageBanknoteInfo::CPageBanknoteInfo(CBanknote& banknote, const CItemList& items)
    : CSheetPage(QStringLiteral("Info"), QStringLiteral("tab-info")), m_banknote(banknote),
      m_width(new CNumberEdit(CNumberEdit::Kind::Decimal, QStringLiteral("width"))),
      m_height(new CNumberEdit(CNumberEdit::Kind::Decimal, QStringLiteral("height"))),
      m_orientation(new QComboBox), m_material(new CValueCombo(QStringLiteral("material"))) {
    m_width->SetDecimal(banknote.GetWidth());
    m_height->SetDecimal(banknote.GetHeight());
    m_orientation->setObjectName(QStringLiteral("orientation"));
    m_orientation->addItems({QStringLiteral("Landscape"), QStringLiteral("Portrait")});
    m_orientation->setCurrentIndex(banknote.IsPortrait() ? Portrait : Landscape);
    m_material->Fill(DistinctItemValues<CBanknote>(
                         items, [](const CBanknote& other) { return other.GetMaterial(); }),
                     banknote.GetMaterial());

    auto* form = new QFormLayout(this);
    AddRow(*form, QStringLiteral("&Width:"), m_width);
    AddRow(*form, QStringLiteral("&Height:"), m_height);
    AddRow(*form, QStringLiteral("&Orientation:"), m_orientation);
    AddRow(*form, QStringLiteral("&Material:"), m_material);
}

bool CPageBanknoteInfo::WriteBack() {
    CBanknote& note = m_banknote;
    bool changed = WriteNumber(note, &CBanknote::GetWidth, &CBanknote::SetWidth, *m_width);
    changed |= WriteNumber(note, &CBanknote::GetHeight, &CBanknote::SetHeight, *m_height);
    const bool portrait = m_orientation->currentIndex() == Portrait;
    if (portrait != note.IsPortrait()) {
        portrait ? note.SetPortrait() : note.SetLandscape();
        changed = true;
    }
    changed |=
        WriteField(note, &CBanknote::GetMaterial, &CBanknote::SetMaterial, m_material->Value());
    return changed;
}
