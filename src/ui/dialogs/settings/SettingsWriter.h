#pragma once

#include "core/SettingKeys.h"

#include <QList>
#include <QString>

// Writes the settings pages' values and remembers which of them changed, so that
// the window is told after all pages wrote.
class CSettingsWriter {
public:
    struct SName {
        QString section;
        QString name;
        bool operator==(const SName&) const = default;
    };

    void Write(const SIntSetting& key, int value);
    void Write(const SStringSetting& key, const QString& value);

    const QList<SName>& Changed() const { return m_changed; }

private:
    void Note(const char* section, const char* name);

    QList<SName> m_changed;
};
