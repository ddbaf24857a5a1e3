#include "ui/sheets/PageCurrency.h"

#include "core/Currency.h"
#include "core/FieldAccess.h"

namespace {

constexpr SPageRow kRows[] = {
    {QT_TRANSLATE_NOOP("CPageCurrency", "&Title:"), "title", EditorKind::Text,
     Field(FieldAccess::kTitle.edit)},
    {QT_TRANSLATE_NOOP("CPageCurrency", "&Origin of name:"), "nameOrigin",
     EditorKind::MultiLineText,
     Field(kAccessors<&CCurrency::GetNameOrigin, &CCurrency::SetNameOrigin>)},
};

} // namespace

CPageCurrency::CPageCurrency(const SSheetContext& context)
    : CBoundPage(tr("Currency"), QStringLiteral("tab-currency"), context) {
    AddRows(kRows);
    Load();
}
