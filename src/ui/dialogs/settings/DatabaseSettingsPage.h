#pragma once

#include "ui/dialogs/settings/SettingsPage.h"

class QComboBox;

// The flag and continent database files in use, chosen among those installed.
class CDatabaseSettingsPage : public CSettingsPage {
    Q_OBJECT
public:
    explicit CDatabaseSettingsPage(QWidget* parent = nullptr);

    void Read() override;
    void Write(CSettingsWriter& writer) const override;

private:
    QComboBox* m_flags;
    QComboBox* m_continents;
};
