#pragma once

#include "core/SettingKeys.h"

#include <QObject>
#include <QString>

// Tells the window which stored values a dialog changed, so that what shows them
// updates itself instead of being told by each dialog.
class CSettingsNotifier : public QObject {
    Q_OBJECT
public:
    static CSettingsNotifier& Instance();

    void Announce(const QString& section, const QString& name);

    static bool IsKey(const SIntSetting& key, const QString& section, const QString& name);

signals:
    void Changed(const QString& section, const QString& name);
};
