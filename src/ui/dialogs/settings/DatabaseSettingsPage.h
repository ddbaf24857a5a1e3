#pragma once

#include "ui/dialogs/settings/SettingsPage.h"

// The flag and continent database files in use, chosen among those installed.
class CDatabaseSettingsPage : public CSettingsPage {
    Q_OBJECT
public:
    explicit CDatabaseSettingsPage(const SSettingsPageArgs& args);

    // A new continent list is read afresh at its next use.
    PageChanges WriteBack() override;
};
