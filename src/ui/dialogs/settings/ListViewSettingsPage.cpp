#include "ui/dialogs/settings/ListViewSettingsPage.h"

#include "core/AppSettings.h"
#include "ui/dialogs/settings/ColourSwatch.h"
#include "ui/dialogs/settings/SettingsWriter.h"
#include "ui/view/StoredColour.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

struct SColourText {
    const char* label;
    const char* caption;
    const char* buttonName;
};

// The list's background, then the two row colours.
const std::array<SColourText, 3> kColourTexts{{
    {QT_TRANSLATE_NOOP("CListViewSettingsPage", "&Background Color:"),
     QT_TRANSLATE_NOOP("CListViewSettingsPage", "List"),
     QT_TRANSLATE_NOOP("CListViewSettingsPage", "Select list background color")},
    {QT_TRANSLATE_NOOP("CListViewSettingsPage", "Background Color, Row &1:"),
     QT_TRANSLATE_NOOP("CListViewSettingsPage", "Row 1"),
     QT_TRANSLATE_NOOP("CListViewSettingsPage", "Select background color of row 1")},
    {QT_TRANSLATE_NOOP("CListViewSettingsPage", "Background Color, Row &2:"),
     QT_TRANSLATE_NOOP("CListViewSettingsPage", "Row 2"),
     QT_TRANSLATE_NOOP("CListViewSettingsPage", "Select background color of row 2")},
}};

constexpr int kIndent = 24;

} // namespace

CListViewSettingsPage::CListViewSettingsPage(QWidget* parent)
    : CSettingsPage(parent),
      m_useList(BoundCheck(tr("&Use Colors In List"), Settings::UseListBkColor)),
      m_useRows(BoundCheck(tr("Use Colors in &Rows"), Settings::UseListRowColors)) {
    const std::array<const SIntSetting*, 3> keys{
        &Settings::ListBkColor, &Settings::ListItemBkColor1, &Settings::ListItemBkColor2};
    auto* grid = new QGridLayout;
    grid->setColumnMinimumWidth(0, kIndent);
    grid->setColumnStretch(2, 1);
    grid->addWidget(m_useList, 0, 0, 1, 4);
    grid->addWidget(m_useRows, 2, 0, 1, 4);
    for (size_t i = 0; i < m_colours.size(); ++i) {
        const SColourText& text = kColourTexts[i];
        SColourRow& row = m_colours[i];
        row.key = keys[i];
        row.swatch = new CColourSwatch(tr(text.caption));
        row.swatch->setObjectName(SettingObjectName(*row.key));
        row.choose = new QPushButton(QStringLiteral("..."));
        row.choose->setObjectName(SettingObjectName(*row.key) + QStringLiteral("/choose"));
        row.choose->setToolTip(tr("Select color"));
        row.choose->setAccessibleName(tr(text.buttonName));
        row.choose->setFixedWidth(row.choose->fontMetrics().horizontalAdvance(u'M') * 3);
        row.label = new QLabel(tr(text.label));
        row.label->setBuddy(row.choose);
        const int gridRow = i == kListRow ? 1 : static_cast<int>(i) + 2;
        grid->addWidget(row.label, gridRow, 1);
        grid->addWidget(row.swatch, gridRow, 2);
        grid->addWidget(row.choose, gridRow, 3);
        connect(row.choose, &QPushButton::clicked, this, [this, i] { ChooseColour(m_colours[i]); });
    }
    auto* defaults = new QPushButton(tr("Set &default"));
    defaults->setObjectName(QStringLiteral("setDefault"));
    grid->addWidget(defaults, 5, 1, 1, 3, Qt::AlignRight);
    AddToPage(grid);
    AddToPage(BoundCheck(tr("Auto-open generated file when List View is saved"),
                         Settings::OpenSaveViewFile));

    connect(m_useList, &QCheckBox::toggled, this, &CListViewSettingsPage::UpdateEnabling);
    connect(m_useRows, &QCheckBox::toggled, this, &CListViewSettingsPage::UpdateEnabling);
    connect(defaults, &QPushButton::clicked, this, &CListViewSettingsPage::SetDefaults);
}

void CListViewSettingsPage::Read() {
    CSettingsPage::Read();
    for (const SColourRow& row : m_colours)
        row.swatch->SetColour(StoredColour(CAppSettings::Read(*row.key)));
    UpdateEnabling();
}

void CListViewSettingsPage::Write(CSettingsWriter& writer) const {
    CSettingsPage::Write(writer);
    for (const SColourRow& row : m_colours)
        writer.Write(*row.key, StoredColourValue(row.swatch->Colour()));
}

// The row buttons stay enabled: a row colour can be chosen before the rows use it.
void CListViewSettingsPage::UpdateEnabling() {
    const bool list = m_useList->isChecked();
    const bool rows = m_useRows->isChecked();
    for (const SColourRow& row : m_colours) {
        const bool enabled = &row == &m_colours[kListRow] ? list : rows;
        row.label->setEnabled(enabled);
        row.swatch->setEnabled(enabled);
    }
    m_colours[kListRow].choose->setEnabled(list);
}

void CListViewSettingsPage::SetDefaults() {
    m_useList->setChecked(true);
    m_useRows->setChecked(true);
    for (const SColourRow& row : m_colours) {
        row.swatch->SetColour(StoredColour(row.key->defaultValue));
        row.choose->setEnabled(true);
    }
    UpdateEnabling();
}

void CListViewSettingsPage::ChooseColour(const SColourRow& row) {
    const QColor chosen = QColorDialog::getColor(row.swatch->Colour(), this, tr("Select color"));
    if (chosen.isValid())
        row.swatch->SetColour(chosen);
}
