#pragma once

#include "ui/dialogs/settings/SettingsPage.h"

// Whether sounds play, and the sound of each event with a button to hear it.
class CSoundsSettingsPage : public CSettingsPage {
    Q_OBJECT
public:
    explicit CSoundsSettingsPage(const SSettingsPageArgs& args);

protected:
    // The button that plays the chosen sound.
    QWidget* Trailing(const SPageRow& row, QWidget* field) override;
    void Loaded() override;

private:
    void UpdateEnabling();

    const SSettingsPorts& m_ports;
};
