#include "ui/sheets/PageStamp.h"

#include "ui/sheets/SheetFields.h"

#include <QCoreApplication>

namespace {

constexpr SPageRow kRows[] = {
    {QT_TRANSLATE_NOOP("CPageStamp", "&Title:"), "title", EditorKind::Text, Cell("Title")},
    {QT_TRANSLATE_NOOP("CPageStamp", "&Nominal:"), "nominal", EditorKind::Number, Cell("Nominal")},
    {.label = QT_TRANSLATE_NOOP("CPageStamp", "C&urrency name:"),
     .objectName = "currency",
     .editor = EditorKind::EntryCombo,
     .bind = Cell("Currency"),
     .entries = EntryType::Currency},
    {.label = QT_TRANSLATE_NOOP("CPageStamp", "&Country:"),
     .objectName = "country",
     .editor = EditorKind::EntryCombo,
     .bind = Cell("Country"),
     .entries = EntryType::Country},
    {.label = QT_TRANSLATE_NOOP("CPageStamp", "&Year:"),
     .objectName = "year",
     .editor = EditorKind::WholeNumber,
     .bind = Cell("Year"),
     .check = CheckRole::Known,
     .checkBind = Field(kYearKnown)},
    {QT_TRANSLATE_NOOP("CPageStamp", "In sou&venir sheet"), "souvenirSheet", EditorKind::Check,
     Cell("SouvenirSheet")},
    {QT_TRANSLATE_NOOP("CPageStamp", "T&opic:"), "topic", EditorKind::Text, Cell("Topic")},
    {QT_TRANSLATE_NOOP("CPageStamp", "&Postmark:"), "postmark", EditorKind::Text, Cell("Postmark")},
};

} // namespace

CPageStamp::CPageStamp(const SSheetContext& context)
    : CBoundPage(tr("Main"), QStringLiteral("tab-item"), context) {
    AddRows(kRows);
    Load();
}
