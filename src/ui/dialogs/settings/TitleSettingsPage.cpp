#include "ui/dialogs/settings/TitleSettingsPage.h"

#include "core/AppSettings.h"
#include "ui/dialogs/settings/SettingsWriter.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

namespace {

struct SPatternRow {
    const char* label;
    const SStringSetting& key;
};

// Discs are a kind no document has; their field stays hidden.
const std::array<SPatternRow, 6> kRows{{
    {QT_TRANSLATE_NOOP("CTitleSettingsPage", "&Banknote:"), Settings::TitleBanknote},
    {QT_TRANSLATE_NOOP("CTitleSettingsPage", "Boo&ks:"), Settings::TitleBook},
    {QT_TRANSLATE_NOOP("CTitleSettingsPage", "Coi&ns:"), Settings::TitleCoin},
    {QT_TRANSLATE_NOOP("CTitleSettingsPage", "Post&ers:"), Settings::TitlePoster},
    {QT_TRANSLATE_NOOP("CTitleSettingsPage", "&Stamps:"), Settings::TitleStamp},
    {QT_TRANSLATE_NOOP("CTitleSettingsPage", "&Discs:"), Settings::TitleDisc},
}};
constexpr size_t kHiddenRow = 5;

} // namespace

CTitleSettingsPage::CTitleSettingsPage(QWidget* parent) : CSettingsPage(parent) {
    auto* form = new QFormLayout;
    for (size_t i = 0; i < kRows.size(); ++i) {
        auto* field = new QLineEdit;
        field->setObjectName(SettingObjectName(kRows[i].key));
        AddRow(*form, tr(kRows[i].label), field);
        if (i == kHiddenRow)
            form->setRowVisible(field, false);
        m_fields[i] = {&kRows[i].key, field};
    }
    AddToPage(form);
    auto* placeholders = new QLabel(
        tr("Placeholders: [index], [nominal], [title], [currency], [author], [year], [country]."));
    placeholders->setObjectName(QStringLiteral("placeholders"));
    placeholders->setWordWrap(true);
    placeholders->setForegroundRole(QPalette::PlaceholderText);
    AddToPage(placeholders);
}

void CTitleSettingsPage::Read() {
    for (const SPatternField& pattern : m_fields)
        pattern.field->setText(CAppSettings::CollectibleTitle(QLatin1String(pattern.key->name)));
}

void CTitleSettingsPage::Write(CSettingsWriter& writer) const {
    for (const SPatternField& pattern : m_fields)
        writer.Write(*pattern.key, pattern.field->text());
}
