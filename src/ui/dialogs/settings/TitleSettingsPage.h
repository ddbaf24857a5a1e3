#pragma once

#include "ui/dialogs/settings/SettingsPage.h"

// The full-title pattern of each kind.
class CTitleSettingsPage : public CSettingsPage {
    Q_OBJECT
public:
    explicit CTitleSettingsPage(const SSettingsPageArgs& args);
};
