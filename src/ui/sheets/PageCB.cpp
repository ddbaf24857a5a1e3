/*
 * Builds the main page of coins and banknotes from one shared table, then adapts it to the kind of
 * the document. The constructor adds the rows first, rewords the use check box for coins, puts the
 * dates calculator button under the fields and loads the values last.
 */
#include "ui/sheets/PageCB.h"

#include "core/ColDoc.h"
#include "ui/sheets/SheetContext.h"
#include "ui/sheets/SheetFields.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>

namespace {

constexpr SChoice kCoinTypes[] = {
    {QT_TRANSLATE_NOOP("CPageCB", "Regular"), "coinTypeRegular"},
    {QT_TRANSLATE_NOOP("CPageCB", "Commemorative"), "coinTypeCommemorative"},
    {QT_TRANSLATE_NOOP("CPageCB", "NCLT"), "coinTypeNCLT"},
};

// Banknotes have no coin type: their table has no such cell, so the row is left out.
constexpr SPageRow kRows[] = {
    {QT_TRANSLATE_NOOP("CPageCB", "&Nominal:"), "nominal", EditorKind::Number, Cell("Nominal")},
    {.label = QT_TRANSLATE_NOOP("CPageCB", "C&urrency name:"),
     .objectName = "currency",
     .editor = EditorKind::EntryCombo,
     .bind = Cell("Currency"),
     .entries = EntryType::Currency},
    {.label = QT_TRANSLATE_NOOP("CPageCB", "&Country:"),
     .objectName = "country",
     .editor = EditorKind::EntryCombo,
     .bind = Cell("Country"),
     .entries = EntryType::Country},
    {.label = QT_TRANSLATE_NOOP("CPageCB", "&Emmission year:"),
     .objectName = "year",
     .editor = EditorKind::WholeNumber,
     .bind = Cell("Year"),
     .check = CheckRole::Known,
     .checkBind = Field(kYearKnown)},
    {QT_TRANSLATE_NOOP("CPageCB", "Banknote in &use"), "inUse", EditorKind::Check, Cell("InUse")},
    {.label = QT_TRANSLATE_NOOP("CPageCB", "Re&gional issue:"),
     .objectName = "region",
     .editor = EditorKind::ValueCombo,
     .bind = Cell("Region"),
     .check = CheckRole::Enables,
     .checkBind = Cell("RegionalIssue"),
     .checkName = "regional"},
    {QT_TRANSLATE_NOOP("CPageCB", "&Mint:"), "mint", EditorKind::ValueCombo, Cell("Mint")},
    {.label = QT_TRANSLATE_NOOP("CPageCB", "Coin type"),
     .objectName = "coinType",
     .editor = EditorKind::RadioGroup,
     .bind = Cell("CoinType"),
     .choices = kCoinTypes},
};

} // namespace

CPageCB::CPageCB(const SSheetContext& context)
    : CBoundPage(tr("Main"), QStringLiteral("tab-item"), context) {
    AddRows(kRows);
    // The table carries the banknote wording, so a coin's text replaces it here. The cast is
    // unchecked and relies on the "inUse" row staying an EditorKind::Check; FieldOf() can find the
    // field only after AddRows().
    if (context.doc.Kind() == CollectibleKind::Coin)
        static_cast<QCheckBox*>(FieldOf("inUse"))->setText(tr("Coin in &use"));
    auto* dates = new QPushButton(tr("&Dates Calculator ..."));
    dates->setObjectName(QStringLiteral("datesCalculator"));
    // The lambda holds its own copy of sendCommand, because the button can be clicked long after
    // the constructor's context reference has gone.
    connect(dates, &QPushButton::clicked, this,
            [send = context.services.sendCommand] { send(CommandId::DatesCalculator); });
    auto* buttons = new QHBoxLayout;
    // The stretch comes first and takes the spare width, which pushes the button to the trailing
    // edge.
    buttons->addStretch();
    buttons->addWidget(dates);
    // Inserts before the layout's last item, which therefore stays at the bottom: with three items
    // the index is 2.
    PageLayout().insertLayout(PageLayout().count() - 1, buttons);
    Load();
}
