#pragma once

#include "ui/dialogs/settings/SettingsPage.h"

#include <array>

class QLineEdit;

// The full-title pattern of each kind.
class CTitleSettingsPage : public CSettingsPage {
    Q_OBJECT
public:
    explicit CTitleSettingsPage(QWidget* parent = nullptr);

    void Read() override;
    void Write(CSettingsWriter& writer) const override;

private:
    struct SPatternField {
        const SStringSetting* key;
        QLineEdit* field;
    };
    std::array<SPatternField, 6> m_fields;
};
