#include "ui/sheets/PageQualityState.h"

#include "core/ColDoc.h"
#include "core/QualityLevel.h"
#include "ui/sheets/SheetContext.h"

#include <QFormLayout>
#include <QLabel>
#include <QListWidget>

namespace {

constexpr SPageRow kRows[] = {
    {.label = QT_TRANSLATE_NOOP("CPageQualityState", "&Quality levels:"),
     .objectName = "qualityLevels",
     .editor = EditorKind::EntryList,
     .bind = Cell("Quality"),
     .entries = EntryType::QualityLevel},
};

} // namespace

CPageQualityState::CPageQualityState(const SSheetContext& context)
    : CBoundPage(tr("Quality"), QStringLiteral("tab-quality"), context),
      m_levels(context.doc.QualityLevels()), m_points(new QLabel), m_comments(new QLabel) {
    AddRows(kRows);
    m_points->setObjectName(QStringLiteral("points"));
    m_comments->setObjectName(QStringLiteral("levelComments"));
    m_comments->setWordWrap(true);
    m_comments->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QFormLayout* form = FormOf("qualityLevels");
    form->addRow(tr("Points:"), m_points);
    form->addRow(tr("Comments:"), m_comments);
    auto* list = static_cast<QListWidget*>(FieldOf("qualityLevels"));
    connect(list, &QListWidget::currentRowChanged, this, &CPageQualityState::ShowLevel);
    FillHeight();
    Load();
}

void CPageQualityState::ShowLevel(int row) {
    const auto* level = static_cast<const CQualityLevel*>(m_levels.At(row));
    m_points->setText(level ? QString::number(level->GetPoints()) : QString());
    m_comments->setText(level ? level->GetComments() : QString());
}
