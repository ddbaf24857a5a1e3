/*
 * Edits the histogram's look beside a live preview. Each edit, and each load, goes through
 * UpdatePreview(), which reads the fields again and hands the preview a complete look. Nothing is
 * stored on that path.
 */
#include "ui/dialogs/settings/HistogramSettingsPage.h"

#include "ui/dialogs/settings/HistogramPreview.h"
#include "ui/dialogs/settings/WholeNumberField.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QVBoxLayout>

namespace {

// The three number rows must stay first and in the order of kLookOfNumber, because the code below
// pairs them by index.
constexpr SPageRow kRows[] = {
    SettingNumber(QT_TRANSLATE_NOOP("CHistogramSettingsPage", "Depth c&x:"),
                  Settings::HistogramDepthCX),
    SettingNumber(QT_TRANSLATE_NOOP("CHistogramSettingsPage", "Depth c&y:"),
                  Settings::HistogramDepthCY),
    SettingNumber(QT_TRANSLATE_NOOP("CHistogramSettingsPage", "&Line spacing:"),
                  Settings::HistogramLineSpacing),
    SettingCheck(QT_TRANSLATE_NOOP("CHistogramSettingsPage", "&Gradient as background"),
                 Settings::HistogramShowGradient),
};

// The preview's part that each number row sets, in the rows' order.
constexpr int SHistogramLook::*kLookOfNumber[] = {&SHistogramLook::depthX, &SHistogramLook::depthY,
                                                  &SHistogramLook::lineSpacing};

} // namespace

CHistogramSettingsPage::CHistogramSettingsPage(const SSettingsPageArgs& args)
    : CSettingsPage(args), m_preview(new CHistogramPreview) {
    m_preview->setObjectName(QStringLiteral("histogramPreview"));
    PageLayout().insertWidget(0, m_preview);
    AddRows(kRows);
    FormOf("Histogram/DepthCX")->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    // Stops before the check box row, whose field is no CWholeNumberField. Another number row
    // would need a higher count here and an entry in kLookOfNumber.
    for (const SPageRow& row : std::span(kRows).first(3))
        connect(static_cast<CWholeNumberField*>(FieldOf(SettingObjectName(*row.bind.number))),
                &CWholeNumberField::Edited, this, &CHistogramSettingsPage::UpdatePreview);
    connect(static_cast<QCheckBox*>(FieldOf("Histogram/ShowGradient")), &QCheckBox::toggled, this,
            &CHistogramSettingsPage::UpdatePreview);
    Load();
}

// Loading may leave a field as it was and so send no signal; the preview is refreshed regardless.
void CHistogramSettingsPage::Loaded() {
    UpdatePreview();
}

// Starts from the look on display rather than a blank one: if depth x shows 8 and its field is
// emptied, Value() holds nothing and 8 stays while the other parts are still updated.
void CHistogramSettingsPage::UpdatePreview() {
    SHistogramLook look = m_preview->Look();
    look.gradient = static_cast<QCheckBox*>(FieldOf("Histogram/ShowGradient"))->isChecked();
    for (size_t i = 0; i < std::size(kLookOfNumber); ++i) {
        const auto* field =
            static_cast<CWholeNumberField*>(FieldOf(SettingObjectName(*kRows[i].bind.number)));
        if (const std::optional<int> value = field->Value())
            look.*kLookOfNumber[i] = *value;
    }
    m_preview->SetLook(look);
}
