/*
 * Stores each value at once and collects the names of those that differed, without duplicates and
 * in the order they first changed.
 */
#include "ui/dialogs/settings/SettingsWriter.h"

#include "core/AppSettings.h"

void CSettingsWriter::Write(const SIntSetting& key, int value) {
    // Compared before writing, since afterwards the stored value would equal the new one.
    if (CAppSettings::Read(key) != value)
        Note(key.section, key.name);
    CAppSettings::Write(key, value);
}

void CSettingsWriter::Write(const SStringSetting& key, const QString& value) {
    if (CAppSettings::Read(key) != value)
        Note(key.section, key.name);
    CAppSettings::Write(key, value);
}

void CSettingsWriter::Note(const char* section, const char* name) {
    const SName changed{QLatin1String(section), QLatin1String(name)};
    if (!m_changed.contains(changed))
        m_changed << changed;
}
