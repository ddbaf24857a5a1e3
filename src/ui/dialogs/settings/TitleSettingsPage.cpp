/*
 * Builds one text field per title pattern, with a note on the placeholders below them. The fields
 * show patterns in normalised form, read through a function given with the binding instead of
 * straight from the store.
 */
#include "ui/dialogs/settings/TitleSettingsPage.h"

#include "core/AppSettings.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

// The pattern with its placeholders in lower case, as the titles use it.
QString NormalisedPattern(const SStringSetting& key) {
    // Only the key's name is passed on; CollectibleTitle works from that without the section.
    return CAppSettings::CollectibleTitle(QLatin1String(key.name));
}

// The second argument of Setting replaces the plain read of the stored value. No group is named,
// so these rows stand without a group box.
constexpr SPageRow Pattern(const char* label, const SStringSetting& key, bool hidden = false) {
    return {.label = label,
            .objectName = nullptr,
            .editor = EditorKind::Text,
            .bind = Setting(key, &NormalisedPattern),
            .hidden = hidden};
}

// Discs are a kind no document has; their field stays hidden.
constexpr SPageRow kRows[] = {
    Pattern(QT_TRANSLATE_NOOP("CTitleSettingsPage", "&Banknote:"), Settings::TitleBanknote),
    Pattern(QT_TRANSLATE_NOOP("CTitleSettingsPage", "Boo&ks:"), Settings::TitleBook),
    Pattern(QT_TRANSLATE_NOOP("CTitleSettingsPage", "Coi&ns:"), Settings::TitleCoin),
    Pattern(QT_TRANSLATE_NOOP("CTitleSettingsPage", "Post&ers:"), Settings::TitlePoster),
    Pattern(QT_TRANSLATE_NOOP("CTitleSettingsPage", "&Stamps:"), Settings::TitleStamp),
    Pattern(QT_TRANSLATE_NOOP("CTitleSettingsPage", "&Discs:"), Settings::TitleDisc, true),
};

} // namespace

CTitleSettingsPage::CTitleSettingsPage(const SSettingsPageArgs& args) : CSettingsPage(args) {
    AddRows(kRows);
    auto* placeholders = new QLabel(
        tr("Placeholders: [index], [nominal], [title], [currency], [author], [year], [country]."));
    placeholders->setObjectName(QStringLiteral("placeholders"));
    placeholders->setWordWrap(true);
    placeholders->setForegroundRole(QPalette::PlaceholderText);
    // Inserted before the layout's last item, so what AddRows left at the end stays there: with
    // three items the label gets index 2. This must therefore follow AddRows.
    PageLayout().insertWidget(PageLayout().count() - 1, placeholders);
    Load();
}
