#include "core/AppSettings.h"

#include <QHash>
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

QHash<QString, QVariant>*& Cache() {
    static QHash<QString, QVariant>* cache = nullptr;
    return cache;
}

QVariant Value(const QString& key) {
    QHash<QString, QVariant>* cache = Cache();
    if (!cache)
        return Store()->value(key);
    auto it = cache->constFind(key);
    if (it == cache->constEnd())
        it = cache->insert(key, Store()->value(key));
    return *it;
}

void SetValue(const QString& key, const QVariant& value) {
    if (Cache())
        Cache()->clear();
    Store()->setValue(key, value);
}

} // namespace

CAppSettings::CReadCache::CReadCache() : m_owner(Cache() == nullptr) {
    if (m_owner)
        Cache() = new QHash<QString, QVariant>();
}

CAppSettings::CReadCache::~CReadCache() {
    if (m_owner) {
        delete Cache();
        Cache() = nullptr;
    }
}

void CAppSettings::UseIniFile(const QString& path) {
    if (Cache())
        Cache()->clear();
    if (path.isEmpty())
        Store() =
            std::make_unique<QSettings>(QStringLiteral("Vellumark"), QStringLiteral("Vellumark"));
    else
        Store() = std::make_unique<QSettings>(path, QSettings::IniFormat);
}

int CAppSettings::ReadInt(const QString& section, const QString& name, int defaultValue) {
    bool ok = false;
    const int value = Value(Key(section, name)).toInt(&ok);
    return ok ? value : defaultValue;
}

QString CAppSettings::ReadString(const QString& section, const QString& name,
                                 const QString& defaultValue) {
    const QVariant value = Value(Key(section, name));
    return value.isValid() ? value.toString() : defaultValue;
}

QByteArray CAppSettings::ReadBinary(const QString& section, const QString& name) {
    return Value(Key(section, name)).toByteArray();
}

bool CAppSettings::HasValue(const QString& section, const QString& name) {
    return Store()->contains(Key(section, name));
}

void CAppSettings::WriteInt(const QString& section, const QString& name, int value) {
    SetValue(Key(section, name), value);
}

void CAppSettings::WriteString(const QString& section, const QString& name, const QString& value) {
    SetValue(Key(section, name), value);
}

void CAppSettings::RemoveValue(const QString& section, const QString& name) {
    if (Cache())
        Cache()->clear();
    Store()->remove(Key(section, name));
}

void CAppSettings::WriteBinary(const QString& section, const QString& name,
                               const QByteArray& value) {
    SetValue(Key(section, name), value);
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
    // Every record of a pass asks for the pattern: a read cache keeps the normalised form.
    const QString memoKey = QStringLiteral("\x01CollectibleTitle/") + kindName;
    if (QHash<QString, QVariant>* cache = Cache())
        if (auto it = cache->constFind(memoKey); it != cache->constEnd())
            return it->toString();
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
    if (QHash<QString, QVariant>* cache = Cache())
        cache->insert(memoKey, pattern);
    return pattern;
}
