#pragma once

#include "ui/dialogs/settings/SettingsPage.h"

class QCheckBox;
class QComboBox;
class QSpinBox;

// What happens at start-up, what built-in lists new and opened documents get, how
// many steps undo keeps and how many copies of the file saving keeps.
class CDocumentSettingsPage : public CSettingsPage {
    Q_OBJECT
public:
    explicit CDocumentSettingsPage(QWidget* parent = nullptr);

    void Read() override;
    void Write(CSettingsWriter& writer) const override;

private:
    QCheckBox* m_skipDialog;
    QComboBox* m_startupKind;
    QSpinBox* m_undoSteps;
    QSpinBox* m_backups;
};
