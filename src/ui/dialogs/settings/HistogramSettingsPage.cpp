#include "ui/dialogs/settings/HistogramSettingsPage.h"

#include "core/AppSettings.h"
#include "ui/dialogs/settings/HistogramPreview.h"
#include "ui/dialogs/settings/SettingsWriter.h"
#include "ui/dialogs/settings/WholeNumberField.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QFrame>

namespace {

struct SNumberRow {
    const char* label;
    const SIntSetting& key;
    int SHistogramLook::*look;
};

const std::array<SNumberRow, 3> kNumberRows{{
    {QT_TRANSLATE_NOOP("CHistogramSettingsPage", "Depth c&x:"), Settings::HistogramDepthCX,
     &SHistogramLook::depthX},
    {QT_TRANSLATE_NOOP("CHistogramSettingsPage", "Depth c&y:"), Settings::HistogramDepthCY,
     &SHistogramLook::depthY},
    {QT_TRANSLATE_NOOP("CHistogramSettingsPage", "&Line spacing:"), Settings::HistogramLineSpacing,
     &SHistogramLook::lineSpacing},
}};

} // namespace

CHistogramSettingsPage::CHistogramSettingsPage(QWidget* parent)
    : CSettingsPage(parent), m_preview(new CHistogramPreview),
      m_gradient(BoundCheck(tr("&Gradient as background"), Settings::HistogramShowGradient)) {
    m_preview->setObjectName(QStringLiteral("histogramPreview"));
    AddToPage(m_preview);
    auto* form = new QFormLayout;
    form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    for (size_t i = 0; i < m_numbers.size(); ++i) {
        auto* field = new CWholeNumberField;
        field->setObjectName(SettingObjectName(kNumberRows[i].key));
        const QString label = tr(kNumberRows[i].label);
        AddRow(*form, label, field);
        m_numbers[i] = {&kNumberRows[i].key, LabelName(label), field};
        connect(field, &CWholeNumberField::Edited, this, &CHistogramSettingsPage::UpdatePreview);
    }
    form->addRow(m_gradient);
    AddToPage(form);
    connect(m_gradient, &QCheckBox::toggled, this, &CHistogramSettingsPage::UpdatePreview);
}

void CHistogramSettingsPage::Read() {
    CSettingsPage::Read();
    for (const SNumberField& number : m_numbers)
        number.field->SetValue(CAppSettings::Read(*number.key));
    UpdatePreview();
}

std::optional<SFieldProblem> CHistogramSettingsPage::Problem() const {
    for (const SNumberField& number : m_numbers)
        if (!number.field->Value())
            return SFieldProblem{number.field,
                                 tr("Please enter a whole number for \"%1\".").arg(number.name)};
    return std::nullopt;
}

void CHistogramSettingsPage::Write(CSettingsWriter& writer) const {
    CSettingsPage::Write(writer);
    // The dialog asks Problem() first; a field without a number keeps the stored value.
    for (const SNumberField& number : m_numbers)
        writer.Write(*number.key, number.field->Value().value_or(CAppSettings::Read(*number.key)));
}

void CHistogramSettingsPage::UpdatePreview() {
    SHistogramLook look = m_preview->Look();
    look.gradient = m_gradient->isChecked();
    for (size_t i = 0; i < m_numbers.size(); ++i)
        if (const std::optional<int> value = m_numbers[i].field->Value())
            look.*kNumberRows[i].look = *value;
    m_preview->SetLook(look);
}
