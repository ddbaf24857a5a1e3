#pragma once

#include "ui/dialogs/settings/SettingsPage.h"

class CHistogramPreview;

// The histogram's depth, grid and background, with a preview that follows every edit.
class CHistogramSettingsPage : public CSettingsPage {
    Q_OBJECT
public:
    explicit CHistogramSettingsPage(const SSettingsPageArgs& args);

    const CHistogramPreview& Preview() const { return *m_preview; }

protected:
    void Loaded() override;

private:
    // A field that holds no number keeps the value the preview had.
    void UpdatePreview();

    CHistogramPreview* m_preview;
};
