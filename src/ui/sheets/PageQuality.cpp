#include "ui/sheets/PageQuality.h"

#include "core/QualityLevel.h"
#include "ui/sheets/SheetFields.h"

#include <QFormLayout>
#include <QLabel>

CPageQuality::CPageQuality(CQualityLevel& level)
    : CSheetPage(QStringLiteral("Quality"), QStringLiteral("tab-quality")), m_level(level),
      m_points(new CNumberEdit(CNumberEdit::Kind::Whole, QStringLiteral("points"))) {
    m_points->SetWhole(level.GetPoints());
    auto* comments = new QLabel(level.GetComments());
    comments->setObjectName(QStringLiteral("levelComments"));
    comments->setWordWrap(true);
    auto* form = new QFormLayout(this);
    m_title =
        AddTextRow(*form, QStringLiteral("&Title:"), QStringLiteral("title"), level.GetTitle());
    AddRow(*form, QStringLiteral("&Mark:"), m_points);
    AddRow(*form, QStringLiteral("Comments:"), comments);
}

bool CPageQuality::WriteBack() {
    bool changed =
        WriteField(m_level, &CQualityLevel::GetTitle, &CQualityLevel::SetTitle, m_title->text());
    changed |=
        WriteNumber(m_level, &CQualityLevel::GetPoints, &CQualityLevel::SetPoints, *m_points);
    return changed;
}
