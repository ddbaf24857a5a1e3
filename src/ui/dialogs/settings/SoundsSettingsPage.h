#pragma once

#include "ui/dialogs/settings/SettingsPage.h"

#include <QStringList>

#include <array>
#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QToolButton;

// Whether sounds play, and the sound of each event with a button to hear it.
class CSoundsSettingsPage : public CSettingsPage {
    Q_OBJECT
public:
    using Player = std::function<void(const QString& soundName)>;

    CSoundsSettingsPage(const QStringList& soundNames, Player play, QWidget* parent = nullptr);

    void Read() override;
    void Write(CSettingsWriter& writer) const override;

private:
    struct SEventRow {
        const SStringSetting* key;
        QLabel* label;
        QComboBox* sound;
        QToolButton* play;
    };

    void UpdateEnabling();

    Player m_play;
    QCheckBox* m_use;
    std::array<SEventRow, 8> m_events;
};
