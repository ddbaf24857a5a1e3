#include "ui/dialogs/settings/SoundsSettingsPage.h"

#include "core/AppSettings.h"
#include "ui/dialogs/settings/SettingsWriter.h"
#include "ui/view/Pictures.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QToolButton>

namespace {

struct SEventText {
    const SStringSetting& key;
    const char* label;
};

const std::array<SEventText, 8> kEvents{{
    {Settings::SoundDocLoad, QT_TRANSLATE_NOOP("CSoundsSettingsPage", "&Load doc:")},
    {Settings::SoundDocSave, QT_TRANSLATE_NOOP("CSoundsSettingsPage", "&Save doc:")},
    {Settings::SoundChangeView, QT_TRANSLATE_NOOP("CSoundsSettingsPage", "&Change view:")},
    {Settings::SoundSaveView, QT_TRANSLATE_NOOP("CSoundsSettingsPage", "S&ave view:")},
    {Settings::SoundExport, QT_TRANSLATE_NOOP("CSoundsSettingsPage", "&Export/Import:")},
    {Settings::SoundItemOpen, QT_TRANSLATE_NOOP("CSoundsSettingsPage", "&Open item:")},
    {Settings::SoundItemClose, QT_TRANSLATE_NOOP("CSoundsSettingsPage", "Close ite&m:")},
    {Settings::SoundExit, QT_TRANSLATE_NOOP("CSoundsSettingsPage", "E&xit:")},
}};

} // namespace

CSoundsSettingsPage::CSoundsSettingsPage(const QStringList& soundNames, Player play,
                                         QWidget* parent)
    : CSettingsPage(parent), m_play(std::move(play)),
      m_use(BoundCheck(tr("&Use sounds"), Settings::SoundsUse)) {
    AddToPage(m_use);
    auto* group = new QGroupBox(tr("Sounds of Events:"));
    auto* grid = new QGridLayout(group);
    grid->setColumnStretch(1, 1);
    for (size_t i = 0; i < m_events.size(); ++i) {
        SEventRow& row = m_events[i];
        row.key = &kEvents[i].key;
        row.sound = new QComboBox;
        row.sound->setObjectName(SettingObjectName(*row.key));
        // The empty entry stands for no sound.
        row.sound->addItem(tr("(none)"), QString());
        for (const QString& name : soundNames)
            row.sound->addItem(name, name);
        row.label = new QLabel(tr(kEvents[i].label));
        row.label->setBuddy(row.sound);
        row.play = new QToolButton;
        row.play->setObjectName(SettingObjectName(*row.key) + QStringLiteral("/play"));
        row.play->setIcon(DataIcon(QStringLiteral("sound-play")));
        row.play->setToolTip(tr("Play sound"));
        row.play->setAccessibleName(tr("Play sound for %1").arg(LabelName(row.label->text())));
        const int gridRow = static_cast<int>(i);
        grid->addWidget(row.label, gridRow, 0);
        grid->addWidget(row.sound, gridRow, 1);
        grid->addWidget(row.play, gridRow, 2);
        connect(row.play, &QToolButton::clicked, this,
                [this, &row] { m_play(row.sound->currentData().toString()); });
        connect(row.sound, &QComboBox::currentIndexChanged, this,
                &CSoundsSettingsPage::UpdateEnabling);
    }
    AddToPage(group);
    connect(m_use, &QCheckBox::toggled, this, &CSoundsSettingsPage::UpdateEnabling);
}

void CSoundsSettingsPage::Read() {
    CSettingsPage::Read();
    // A stored name without a file chooses no sound.
    for (const SEventRow& row : m_events)
        row.sound->setCurrentIndex(
            std::max(0, row.sound->findData(CAppSettings::Read(*row.key), Qt::UserRole,
                                            Qt::MatchFixedString)));
    UpdateEnabling();
}

void CSoundsSettingsPage::Write(CSettingsWriter& writer) const {
    CSettingsPage::Write(writer);
    for (const SEventRow& row : m_events)
        writer.Write(*row.key, row.sound->currentData().toString());
}

// A play button works while sounds are on and its event has a sound.
void CSoundsSettingsPage::UpdateEnabling() {
    const bool use = m_use->isChecked();
    for (const SEventRow& row : m_events) {
        row.label->setEnabled(use);
        row.sound->setEnabled(use);
        row.play->setEnabled(use && row.sound->currentIndex() > 0);
    }
}
