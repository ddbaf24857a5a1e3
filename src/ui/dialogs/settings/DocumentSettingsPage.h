#pragma once

#include "ui/dialogs/settings/SettingsPage.h"

// What happens at start-up, what built-in lists new and opened documents get, how
// many steps undo keeps and how many copies of the file saving keeps.
class CDocumentSettingsPage : public CSettingsPage {
    Q_OBJECT
public:
    explicit CDocumentSettingsPage(const SSettingsPageArgs& args);

protected:
    void Loaded() override;

private:
    // How much space the open collection's backups take.
    void AddBackupSpace(const QString& documentPath);
};
