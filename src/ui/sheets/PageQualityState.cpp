#include "ui/sheets/PageQualityState.h"

#include "core/EntryList.h"
#include "core/QualityLevel.h"
#include "ui/sheets/SheetFields.h"

#include <QFormLayout>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

CPageQualityState::CPageQualityState(CCollectible& item, const CEntryList& levels)
    : CSheetPage(QStringLiteral("Quality"), QStringLiteral("tab-quality")), m_item(item),
      m_levels(levels), m_list(new QListWidget), m_points(new QLabel), m_comments(new QLabel) {
    m_list->setObjectName(QStringLiteral("qualityLevels"));
    m_points->setObjectName(QStringLiteral("points"));
    m_comments->setObjectName(QStringLiteral("levelComments"));
    m_comments->setWordWrap(true);
    m_comments->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    int selected = -1;
    for (int i = 0; i < levels.Count(); ++i) {
        const auto& level = static_cast<const CQualityLevel&>(*levels.At(i));
        m_list->addItem(level.GetDisplayName());
        if (selected < 0 && level.GetTitle() == item.GetQuality())
            selected = i;
    }
    connect(m_list, &QListWidget::currentRowChanged, this, &CPageQualityState::ShowLevel);
    m_list->setCurrentRow(selected);

    auto* caption = new QLabel(QStringLiteral("&Quality levels:"));
    caption->setBuddy(m_list);
    auto* form = new QFormLayout;
    AddRow(*form, QStringLiteral("Points:"), m_points);
    AddRow(*form, QStringLiteral("Comments:"), m_comments);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(caption);
    layout->addWidget(m_list, 1);
    layout->addLayout(form);
}

void CPageQualityState::ShowLevel(int row) {
    const auto* level = static_cast<const CQualityLevel*>(m_levels.At(row));
    m_points->setText(level ? QString::number(level->GetPoints()) : QString());
    m_comments->setText(level ? level->GetComments() : QString());
}

bool CPageQualityState::WriteBack() {
    const CEntryBase* level = m_levels.At(m_list->currentRow());
    return level && WriteField(m_item, &CCollectible::GetQuality, &CCollectible::SetQuality,
                               level->GetTitle());
}
