/*
 * Declares a coin's physical data as a table of rows that the base class turns into bound fields.
 */
#include "ui/sheets/PageCoinInfo.h"

#include <QCoreApplication>

namespace {

// Widget and cell have separate names, such as "herdType" and "HerdType", so renaming one does not
// rename the other. Measurements use number editors; herd type and material use combos.
constexpr SPageRow kRows[] = {
    {QT_TRANSLATE_NOOP("CPageCoinInfo", "&Weight:"), "weight", EditorKind::Number, Cell("Weight")},
    {QT_TRANSLATE_NOOP("CPageCoinInfo", "&Diameter:"), "diameter", EditorKind::Number,
     Cell("Diameter")},
    {QT_TRANSLATE_NOOP("CPageCoinInfo", "&Thickness:"), "thickness", EditorKind::Number,
     Cell("Thickness")},
    {QT_TRANSLATE_NOOP("CPageCoinInfo", "&Rotation of revers:"), "reversRotation",
     EditorKind::Number, Cell("ReversRotation")},
    {QT_TRANSLATE_NOOP("CPageCoinInfo", "&Herd type:"), "herdType", EditorKind::ValueCombo,
     Cell("HerdType")},
    {QT_TRANSLATE_NOOP("CPageCoinInfo", "&Material:"), "material", EditorKind::ValueCombo,
     Cell("Material")},
};

} // namespace

CPageCoinInfo::CPageCoinInfo(const SSheetContext& context)
    : CBoundPage(tr("Info"), QStringLiteral("tab-info"), context) {
    AddRows(kRows);
    Load();
}
