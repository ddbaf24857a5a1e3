#include "ui/sheets/PagePrice.h"

#include "core/AppSettings.h"
#include "ui/sheets/SheetContext.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// A cleared box clears the known flag and keeps the price.
constexpr SPageRow kRows[] = {
    {.label = QT_TRANSLATE_NOOP("CPagePrice", "I've &pay for it:"),
     .objectName = "price",
     .editor = EditorKind::Number,
     .bind = Cell("Price"),
     .check = CheckRole::Known,
     .checkBind = Cell("PriceKnown")},
    {.label = QT_TRANSLATE_NOOP("CPagePrice", "I know &real price of it:"),
     .objectName = "realPrice",
     .editor = EditorKind::Number,
     .bind = Cell("RealPrice"),
     .check = CheckRole::Known,
     .checkBind = Cell("RealPriceKnown")},
};

} // namespace

CPagePrice::CPagePrice(const SSheetContext& context)
    : CBoundPage(tr("Price"), QStringLiteral("tab-price"), context) {
    AddRows(kRows);
    auto* calculator = new QPushButton(tr("&Calculator"));
    calculator->setObjectName(QStringLiteral("calculator"));
    connect(calculator, &QPushButton::clicked, this,
            [send = context.services.sendCommand] { send(CommandId::Calculator); });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(calculator);
    PageLayout().insertLayout(PageLayout().count() - 1, buttons);
    Load();
}

QWidget* CPagePrice::Trailing(const SPageRow&, QWidget*) {
    auto* sign = new QLabel(CAppSettings::Read(Settings::PriceSign));
    sign->setAccessibleName(tr("Price sign"));
    return sign;
}
