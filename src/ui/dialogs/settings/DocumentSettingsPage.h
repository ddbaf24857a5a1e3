#pragma once

#include "ui/dialogs/settings/SettingsPage.h"

class QCheckBox;
class QComboBox;

// What happens at start-up and what built-in lists new and opened documents get.
class CDocumentSettingsPage : public CSettingsPage {
    Q_OBJECT
public:
    explicit CDocumentSettingsPage(QWidget* parent = nullptr);

    void Read() override;
    void Write(CSettingsWriter& writer) const override;

private:
    QCheckBox* m_skipDialog;
    QComboBox* m_startupKind;
};
