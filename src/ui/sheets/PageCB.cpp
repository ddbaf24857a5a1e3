#include "ui/sheets/PageCB.h"

#include "core/Coin.h"
#include "core/ColDoc.h"
#include "ui/sheets/EntryCombo.h"
#include "ui/sheets/SheetContext.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

CPageCB::CPageCB(CMoneyItem& item, CCoin* coin, const SSheetContext& context)
    : CSheetPage(QStringLiteral("Main"), QStringLiteral("tab-item")), m_item(item), m_coin(coin),
      m_nominal(new CNumberEdit(CNumberEdit::Kind::Decimal, QStringLiteral("nominal"))),
      m_country(new CCountryCombo), m_currency(new CCurrencyCombo),
      m_year(QStringLiteral("&Emmission year:"), item.Year()),
      m_inUse(new QCheckBox(coin ? QStringLiteral("Coin in &use")
                                 : QStringLiteral("Banknote in &use"))),
      m_regional(new QCheckBox(QStringLiteral("Re&gional issue:"))),
      m_region(new CValueCombo(QStringLiteral("region"))),
      m_mint(new CValueCombo(QStringLiteral("mint"))) {
    const CItemList& items = context.doc.Items();
    m_nominal->SetDecimal(item.GetNominal());
    m_country->Fill(item.GetCountry(), context.unlisted, context.doc, context.icons);
    m_currency->Fill(item.GetCurrency(), context.unlisted, context.doc, context.icons);
    m_inUse->setObjectName(QStringLiteral("inUse"));
    m_inUse->setChecked(item.IsInUse());
    m_regional->setObjectName(QStringLiteral("regional"));
    m_regional->setChecked(item.IsRegionalIssue());
    m_region->Fill(DistinctItemValues<CMoneyItem>(
                       items, [](const CMoneyItem& other) { return other.GetRegion(); }),
                   item.GetRegion());
    m_region->setEnabled(item.IsRegionalIssue());
    m_region->setAccessibleName(QStringLiteral("Region"));
    connect(m_regional, &QCheckBox::toggled, m_region, &QWidget::setEnabled);
    m_mint->Fill(DistinctItemValues<CMoneyItem>(
                     items, [](const CMoneyItem& other) { return other.GetMint(); }),
                 item.GetMint());

    auto* form = new QFormLayout;
    AddRow(*form, QStringLiteral("&Nominal:"), m_nominal);
    AddRow(*form, QStringLiteral("C&urrency name:"), m_currency);
    AddRow(*form, QStringLiteral("&Country:"), m_country);
    m_year.AddTo(*form);
    form->addRow(QString(), m_inUse);
    form->addRow(m_regional, m_region);
    AddRow(*form, QStringLiteral("&Mint:"), m_mint);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    if (coin) {
        auto* group = new QGroupBox(QStringLiteral("Coin type"));
        group->setObjectName(QStringLiteral("coinType"));
        auto* row = new QHBoxLayout(group);
        m_coinType = new QButtonGroup(this);
        for (const CoinType type :
             {CoinType::Regular, CoinType::Commemorative, CoinType::NonCirculatingLegalTender}) {
            CCoin sample;
            sample.SetCoinType(type);
            auto* button = new QRadioButton(sample.CoinTypeName());
            button->setObjectName(QStringLiteral("coinType") + sample.CoinTypeName());
            m_coinType->addButton(button, static_cast<int>(type));
            row->addWidget(button);
        }
        m_coinType->button(static_cast<int>(coin->GetCoinType()))->setChecked(true);
        layout->addWidget(group);
    }
    auto* dates = new QPushButton(QStringLiteral("&Dates Calculator ..."));
    dates->setObjectName(QStringLiteral("datesCalculator"));
    connect(dates, &QPushButton::clicked, this,
            [send = context.services.sendCommand] { send(CommandId::DatesCalculator); });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(dates);
    layout->addLayout(buttons);
    layout->addStretch();
}

bool CPageCB::WriteBack() {
    CMoneyItem& item = m_item;
    bool changed = WriteNumber(item, &CMoneyItem::GetNominal, &CMoneyItem::SetNominal, *m_nominal);
    changed |=
        WriteField(item, &CMoneyItem::GetCountry, &CMoneyItem::SetCountry, m_country->Value());
    changed |=
        WriteField(item, &CMoneyItem::GetCurrency, &CMoneyItem::SetCurrency, m_currency->Value());
    changed |= m_year.WriteBack(item.Year());
    changed |= WriteField(item, &CMoneyItem::IsInUse, &CMoneyItem::SetInUse, m_inUse->isChecked());
    changed |= WriteField(item, &CMoneyItem::IsRegionalIssue, &CMoneyItem::SetRegionalIssue,
                          m_regional->isChecked());
    changed |= WriteField(item, &CMoneyItem::GetRegion, &CMoneyItem::SetRegion, m_region->Value());
    changed |= WriteField(item, &CMoneyItem::GetMint, &CMoneyItem::SetMint, m_mint->Value());
    if (m_coin)
        changed |= WriteField(*m_coin, &CCoin::GetCoinType, &CCoin::SetCoinType,
                              static_cast<CoinType>(m_coinType->checkedId()));
    return changed;
}
