/*
 * Declares a banknote's physical data as a constant table and lets the base class turn its rows
 * into bound fields.
 */
#include "ui/sheets/PageBanknoteInfo.h"

#include <QCoreApplication>

namespace {

// In the order of the stored value: 0 landscape, 1 portrait.
constexpr SChoice kOrientations[] = {
    {QT_TRANSLATE_NOOP("CPageBanknoteInfo", "Landscape")},
    {QT_TRANSLATE_NOOP("CPageBanknoteInfo", "Portrait")},
};

// QT_TRANSLATE_NOOP only marks a label for translation and leaves the literal as it is, so the
// table can be constexpr.
constexpr SPageRow kRows[] = {
    {QT_TRANSLATE_NOOP("CPageBanknoteInfo", "&Width:"), "width", EditorKind::Number, Cell("Width")},
    {QT_TRANSLATE_NOOP("CPageBanknoteInfo", "&Height:"), "height", EditorKind::Number,
     Cell("Height")},
    {.label = QT_TRANSLATE_NOOP("CPageBanknoteInfo", "&Orientation:"),
     .objectName = "orientation",
     .editor = EditorKind::Choice,
     .bind = Cell("Orientation"),
     .choices = kOrientations},
    {QT_TRANSLATE_NOOP("CPageBanknoteInfo", "&Material:"), "material", EditorKind::ValueCombo,
     Cell("Material")},
};

} // namespace

CPageBanknoteInfo::CPageBanknoteInfo(const SSheetContext& context)
    : CBoundPage(tr("Info"), QStringLiteral("tab-info"), context) {
    // The rows must exist before Load(), which has no fields to fill until then.
    AddRows(kRows);
    Load();
}
