#pragma once

#include "ui/dialogs/settings/SettingsPageTable.h"
#include "ui/sheets/BoundPage.h"

// A page of the settings dialog: its rows are bound to stored values, read when the
// dialog is built and written at OK through the dialog's writer.
class CSettingsPage : public CBoundPage {
    Q_OBJECT
public:
    explicit CSettingsPage(const SSettingsPageArgs& args);
};

// A check box bound to a stored value, in a group box when a group is named.
constexpr SPageRow SettingCheck(const char* label, const SIntSetting& key,
                                const char* group = nullptr) {
    return {.label = label,
            .objectName = nullptr,
            .editor = EditorKind::Check,
            .bind = Setting(key),
            .group = group};
}

// A whole number with arrows bound to a stored value, in a group box when a group is
// named.
constexpr SPageRow SettingNumber(const char* label, const SIntSetting& key,
                                 const char* group = nullptr) {
    return {.label = label,
            .objectName = nullptr,
            .editor = EditorKind::SpinNumber,
            .bind = Setting(key),
            .group = group};
}

// A text field bound to a stored value, in a group box when a group is named.
constexpr SPageRow SettingText(const char* label, const SStringSetting& key,
                               const char* group = nullptr) {
    return {.label = label,
            .objectName = nullptr,
            .editor = EditorKind::Text,
            .bind = Setting(key),
            .group = group};
}

// The object name of the control that edits a stored value: "Section/Name".
template <class Key> QString SettingObjectName(const Key& key) {
    return QLatin1String(key.section) + u'/' + QLatin1String(key.name);
}
