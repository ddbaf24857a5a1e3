/*
 * Builds the sounds page: one switch for all sounds, then a choice and a play button per event.
 * AddRows creates the controls and calls Trailing for the buttons, the constructor fills the
 * choices with sound names, and Load selects the stored ones. After that UpdateEnabling keeps the
 * controls in step with the switch and the choices. The parts find each other by object name,
 * built from the setting's section and name.
 */
#include "ui/dialogs/settings/SoundsSettingsPage.h"

#include "ui/dialogs/settings/SettingsPorts.h"
#include "ui/view/Pictures.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QToolButton>

namespace {

constexpr const char* kEvents = QT_TRANSLATE_NOOP("CSoundsSettingsPage", "Sounds of Events:");

// A stored name without a file chooses no sound.
constexpr SPageRow Event(const char* label, const SStringSetting& key) {
    return {.label = label,
            .objectName = nullptr,
            .editor = EditorKind::Choice,
            .bind = Setting(key),
            .group = kEvents,
            .firstWhenUnlisted = true};
}

// The switch must stay the first row and the only one that is not an event, because EventRows
// skips exactly one. Of these nine rows it returns eight, each with a string key in bind.text.
constexpr SPageRow kRows[] = {
    SettingCheck(QT_TRANSLATE_NOOP("CSoundsSettingsPage", "&Use sounds"), Settings::SoundsUse),
    Event(QT_TRANSLATE_NOOP("CSoundsSettingsPage", "&Load doc:"), Settings::SoundDocLoad),
    Event(QT_TRANSLATE_NOOP("CSoundsSettingsPage", "&Save doc:"), Settings::SoundDocSave),
    Event(QT_TRANSLATE_NOOP("CSoundsSettingsPage", "&Change view:"), Settings::SoundChangeView),
    Event(QT_TRANSLATE_NOOP("CSoundsSettingsPage", "S&ave view:"), Settings::SoundSaveView),
    Event(QT_TRANSLATE_NOOP("CSoundsSettingsPage", "&Export/Import:"), Settings::SoundExport),
    Event(QT_TRANSLATE_NOOP("CSoundsSettingsPage", "&Open item:"), Settings::SoundItemOpen),
    Event(QT_TRANSLATE_NOOP("CSoundsSettingsPage", "Close ite&m:"), Settings::SoundItemClose),
    Event(QT_TRANSLATE_NOOP("CSoundsSettingsPage", "E&xit:"), Settings::SoundExit),
};

std::span<const SPageRow> EventRows() {
    return std::span(kRows).subspan(1);
}

} // namespace

CSoundsSettingsPage::CSoundsSettingsPage(const SSettingsPageArgs& args)
    : CSettingsPage(args), m_ports(args.ports) {
    AddRows(kRows);
    const QStringList names = m_ports.soundNames();
    for (const SPageRow& row : EventRows()) {
        // The choices must be filled before Load, which can only select an entry that is already
        // there. "(none)" goes first because firstWhenUnlisted falls back to the first entry and
        // UpdateEnabling treats index 0 as no sound.
        auto* sound = static_cast<QComboBox*>(FieldOf(SettingObjectName(*row.bind.text)));
        // The empty entry stands for no sound.
        sound->addItem(tr("(none)"), QString());
        for (const QString& name : names)
            sound->addItem(name, name);
        // Connected after filling, as adding the first entry to an empty combo box already changes
        // its index.
        connect(sound, &QComboBox::currentIndexChanged, this, &CSoundsSettingsPage::UpdateEnabling);
    }
    connect(static_cast<QCheckBox*>(FieldOf("Sounds/Use")), &QCheckBox::toggled, this,
            &CSoundsSettingsPage::UpdateEnabling);
    Load();
}

QWidget* CSoundsSettingsPage::Trailing(const SPageRow& row, QWidget* field) {
    if (row.editor != EditorKind::Choice)
        return nullptr;
    auto* play = new QToolButton;
    // UpdateEnabling looks the button up by this name, so the "/play" ending must be the same in
    // both places.
    play->setObjectName(field->objectName() + QStringLiteral("/play"));
    play->setIcon(DataIcon(QStringLiteral("sound-play")));
    play->setToolTip(tr("Play sound"));
    // Access key marks and colons are removed for screen readers: "S&ave view:" is read as "Play
    // sound for Save view".
    play->setAccessibleName(
        tr("Play sound for %1").arg(QString(tr(row.label)).remove(u'&').remove(u':')));
    auto* sound = static_cast<QComboBox*>(field);
    // The choice is read at the click, so a sound can be heard before OK stores it.
    connect(play, &QToolButton::clicked, this,
            [this, sound] { m_ports.playSound(sound->currentData().toString()); });
    return play;
}

// Needed besides the signals: if the loaded values equal the controls' initial state, no signal is
// sent and the enabling would never be set.
void CSoundsSettingsPage::Loaded() {
    UpdateEnabling();
}

// A play button works while sounds are on and its event has a sound.
void CSoundsSettingsPage::UpdateEnabling() {
    const bool use = static_cast<QCheckBox*>(FieldOf("Sounds/Use"))->isChecked();
    for (const SPageRow& row : EventRows()) {
        const QString name = SettingObjectName(*row.bind.text);
        auto* sound = static_cast<QComboBox*>(FieldOf(name));
        sound->setEnabled(use);
        LabelOf(name)->setEnabled(use);
        findChild<QToolButton*>(name + QStringLiteral("/play"))
            ->setEnabled(use && sound->currentIndex() > 0);
    }
}
