#pragma once

#include "ui/dialogs/settings/SettingsPage.h"

// The main list's background and row colours, and Save View's opening of its file.
class CListViewSettingsPage : public CSettingsPage {
    Q_OBJECT
public:
    explicit CListViewSettingsPage(const SSettingsPageArgs& args);

protected:
    void Loaded() override;

private:
    void UpdateEnabling();
    void SetDefaults();
};
