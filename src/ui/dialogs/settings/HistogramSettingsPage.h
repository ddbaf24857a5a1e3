#pragma once

#include "ui/dialogs/settings/SettingsPage.h"

#include <array>

class CHistogramPreview;
class CWholeNumberField;
class QCheckBox;

// The histogram's depth, grid and background, with a preview that follows every edit.
class CHistogramSettingsPage : public CSettingsPage {
    Q_OBJECT
public:
    explicit CHistogramSettingsPage(QWidget* parent = nullptr);

    void Read() override;
    std::optional<SFieldProblem> Problem() const override;
    void Write(CSettingsWriter& writer) const override;

    const CHistogramPreview& Preview() const { return *m_preview; }

private:
    struct SNumberField {
        const SIntSetting* key;
        QString name;
        CWholeNumberField* field;
    };

    // A field that holds no number keeps the value the preview had.
    void UpdatePreview();

    CHistogramPreview* m_preview;
    QCheckBox* m_gradient;
    std::array<SNumberField, 3> m_numbers;
};
