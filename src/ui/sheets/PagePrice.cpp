#include "ui/sheets/PagePrice.h"

#include "core/AppSettings.h"
#include "core/Collectible.h"
#include "ui/sheets/SheetContext.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QLabel* PriceSignLabel() {
    auto* sign = new QLabel(CAppSettings::Read(Settings::PriceSign));
    sign->setAccessibleName(QStringLiteral("Price sign"));
    return sign;
}

} // namespace

CPagePrice::CPagePrice(CCollectible& item, const SSheetContext& context)
    : CSheetPage(QStringLiteral("Price"), QStringLiteral("tab-price")), m_item(item),
      m_price(QStringLiteral("I've &pay for it:"), CNumberEdit::Kind::Decimal,
              QStringLiteral("price"), item.Price().IsPriceKnown()),
      m_realPrice(QStringLiteral("I know &real price of it:"), CNumberEdit::Kind::Decimal,
                  QStringLiteral("realPrice"), item.Price().IsRealPriceKnown()) {
    m_price.Edit().SetDecimal(item.Price().GetPrice());
    m_realPrice.Edit().SetDecimal(item.Price().GetRealPrice());

    auto* form = new QFormLayout;
    m_price.AddTo(*form, PriceSignLabel());
    m_realPrice.AddTo(*form, PriceSignLabel());
    auto* calculator = new QPushButton(QStringLiteral("&Calculator"));
    calculator->setObjectName(QStringLiteral("calculator"));
    connect(calculator, &QPushButton::clicked, this,
            [send = context.services.sendCommand] { send(CommandId::Calculator); });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(calculator);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
    layout->addStretch();
}

bool CPagePrice::WriteBack() {
    CItemPrice& price = m_item.Price();
    bool changed = WriteCheckedNumber(price, m_price, &CItemPrice::GetPrice, &CItemPrice::SetPrice,
                                      &CItemPrice::IsPriceKnown, &CItemPrice::SetPriceKnown);
    changed |=
        WriteCheckedNumber(price, m_realPrice, &CItemPrice::GetRealPrice, &CItemPrice::SetRealPrice,
                           &CItemPrice::IsRealPriceKnown, &CItemPrice::SetRealPriceKnown);
    return changed;
}
