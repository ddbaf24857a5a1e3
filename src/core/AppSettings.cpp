#include "core/AppSettings.h"

#include <QSettings>

#include <memory>

namespace {
std::unique_ptr<QSettings>& Store() {
    static std::unique_ptr<QSettings> store;
    if (!store)
        store =
            std::make_unique<QSettings>(QStringLiteral("Vellumark"), QStringLiteral("Vellumark"));
    return store;
}

QString Key(const QString& section, const QString& name) {
    return section + u'/' + name;
}

} // namespace

void CAppSettings::UseIniFile(const QString& path) {
    if (path.isEmpty())
        Store() =
            std::make_unique<QSettings>(QStringLiteral("Vellumark"), QStringLiteral("Vellumark"));
    else
        Store() = std::make_unique<QSettings>(path, QSettings::IniFormat);
}

int CAppSettings::ReadInt(const QString& section, const QString& name, int defaultValue) {
    bool ok = false;
    const int value = Store()->value(Key(section, name)).toInt(&ok);
    return ok ? value : defaultValue;
}

QString CAppSettings::ReadString(const QString& section, const QString& name,
                                 const QString& defaultValue) {
    const QVariant value = Store()->value(Key(section, name));
    return value.isValid() ? value.toString() : defaultValue;
}

QByteArray CAppSettings::ReadBinary(const QString& section, const QString& name) {
    return Store()->value(Key(section, name)).toByteArray();
}

bool CAppSettings::HasValue(const QString& section, const QString& name) {
    return Store()->contains(Key(section, name));
}

void CAppSettings::WriteInt(const QString& section, const QString& name, int value) {
    Store()->setValue(Key(section, name), value);
}

void CAppSettings::WriteString(const QString& section, const QString& name, const QString& value) {
    Store()->setValue(Key(section, name), value);
}

void CAppSettings::RemoveValue(const QString& section, const QString& name) {
    Store()->remove(Key(section, name));
}

void CAppSettings::WriteBinary(const QString& section, const QString& name,
                               const QByteArray& value) {
    Store()->setValue(Key(section, name), value);
}

int CAppSettings::Read(const SIntSetting& key) {
    return ReadInt(QLatin1String(key.section), QLatin1String(key.name), key.defaultValue);
}

QString CAppSettings::Read(const SStringSetting& key) {
    return ReadString(QLatin1String(key.section), QLatin1String(key.name),
                      QString::fromUtf8(key.defaultValue));
}

void CAppSettings::Write(const SIntSetting& key, int value) {
    WriteInt(QLatin1String(key.section), QLatin1String(key.name), value);
}

void CAppSettings::Write(const SStringSetting& key, const QString& value) {
    WriteString(QLatin1String(key.section), QLatin1String(key.name), value);
}

QString CAppSettings::CollectibleTitle(const QString& kindName) {
    static const SStringSetting* const kPatterns[] = {
        &Settings::TitleCoin, &Settings::TitleBanknote, &Settings::TitleStamp,
        &Settings::TitleBook, &Settings::TitlePoster,   &Settings::TitleDisc};
    QString pattern;
    for (const SStringSetting* key : kPatterns)
        if (kindName == QLatin1String(key->name))
            pattern = Read(*key);
    for (const char* placeholder :
         {"[INDEX]", "[NOMINAL]", "[TITLE]", "[CURRENCY]", "[AUTHOR]", "[YEAR]", "[COUNTRY]"}) {
        const QString upper = QString::fromLatin1(placeholder);
        pattern.replace(upper, upper.toLower());
    }
    return pattern;
}
