#pragma once

#include "ui/dialogs/settings/SettingsPage.h"

// What happens at start-up and what built-in lists new and opened documents get.
class CDocumentSettingsPage : public CSettingsPage {
    Q_OBJECT
public:
    explicit CDocumentSettingsPage(const SSettingsPageArgs& args);

protected:
    void Loaded() override;
};
