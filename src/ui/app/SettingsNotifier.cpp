/*
 * Relays changed settings through one shared object; IsKey compares section and name, so equal
 * names in different sections stay apart.
 */
#include "ui/app/SettingsNotifier.h"

CSettingsNotifier& CSettingsNotifier::Instance() {
    static CSettingsNotifier notifier;
    return notifier;
}

void CSettingsNotifier::Announce(const QString& section, const QString& name) {
    emit Changed(section, name);
}

bool CSettingsNotifier::IsKey(const SIntSetting& key, const QString& section, const QString& name) {
    return section == QLatin1String(key.section) && name == QLatin1String(key.name);
}
