#pragma once

#include "ui/dialogs/settings/SettingsPage.h"
#include "ui/dialogs/settings/SettingsPorts.h"

// Makes this program the desktop's handler of .col files, or undoes that. It
// stores nothing.
class CAssociationSettingsPage : public CSettingsPage {
    Q_OBJECT
public:
    using Step = std::function<SAssociationOutcome()>;

    explicit CAssociationSettingsPage(const SSettingsPageArgs& args);

private:
    void Run(const Step& step);
};
