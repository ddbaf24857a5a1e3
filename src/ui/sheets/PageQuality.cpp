#include "ui/sheets/PageQuality.h"

#include "core/FieldAccess.h"
#include "core/QualityLevel.h"
#include "ui/sheets/SheetContext.h"

#include <QFormLayout>
#include <QLabel>

namespace {

constexpr SPageRow kRows[] = {
    {QT_TRANSLATE_NOOP("CPageQuality", "&Title:"), "title", EditorKind::Text,
     Field(FieldAccess::kTitle.edit)},
    {QT_TRANSLATE_NOOP("CPageQuality", "&Mark:"), "points", EditorKind::WholeNumber,
     Field(kAccessors<&CQualityLevel::GetPoints, &CQualityLevel::SetPoints>)},
};

} // namespace

CPageQuality::CPageQuality(const SSheetContext& context)
    : CBoundPage(tr("Quality"), QStringLiteral("tab-quality"), context) {
    AddRows(kRows);
    auto* comments = new QLabel(context.records.front()->GetComments());
    comments->setObjectName(QStringLiteral("levelComments"));
    comments->setWordWrap(true);
    FormOf("points")->addRow(tr("Comments:"), comments);
    Load();
}
