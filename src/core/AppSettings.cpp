/*
 * Reads and writes the user's settings through one shared QSettings object, with an optional
 * memory of past reads in front of it. Reads of values go through Value, which asks the live read
 * cache first and the store second; writes, removals and a change of store empty that cache before
 * they touch the store. The cache exists only while a CReadCache lives, so without one each read
 * reaches the store. Typed keys, title patterns and derived objects are further layers on the same
 * cache and are dropped together with it.
 */
#include "core/AppSettings.h"

#include <QHash>
#include <QSettings>

#include <memory>
#include <utility>
#include <vector>

namespace {
// Returns the pointer by reference so that UseIniFile can swap the store; the user's own store is
// opened at first use if none was chosen before.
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

// What a live read cache remembers.
struct SReadCache {
    // Store values by "section/name".
    QHash<QString, QVariant> values;
    // Typed string reads by their key of SettingKeys.h, which spares building the name.
    QHash<const SStringSetting*, QString> strings;
    // CAppSettings::CachedDerived objects by their type's tag.
    std::vector<std::pair<const void*, std::shared_ptr<void>>> derived;

    void Clear() {
        values.clear();
        strings.clear();
        derived.clear();
    }
};

SReadCache*& Cache() {
    static SReadCache* cache = nullptr;
    return cache;
}

// Clears everything, not just one key, because a derived object or a title pattern doesn't record
// which settings it was built from.
void ForgetReads() {
    if (Cache())
        Cache()->Clear();
}

QVariant Value(const QString& key) {
    SReadCache* cache = Cache();
    if (!cache)
        return Store()->value(key);
    auto it = cache->values.constFind(key);
    // A key missing from the store is remembered too, as an invalid QVariant, so repeated reads of
    // an unset value also skip the store. Defaults are not kept here; each caller applies its own.
    if (it == cache->values.constEnd())
        it = cache->values.insert(key, Store()->value(key));
    return *it;
}

void SetValue(const QString& key, const QVariant& value) {
    ForgetReads();
    Store()->setValue(key, value);
}

} // namespace

// Only the first of several nested caches creates the memory and owns it. An inner one finds it in
// place, sets m_owner to false and leaves it alive when it ends, so the owner has to outlive the
// inner ones.
CAppSettings::CReadCache::CReadCache() : m_owner(Cache() == nullptr) {
    if (m_owner)
        Cache() = new SReadCache();
}

CAppSettings::CReadCache::~CReadCache() {
    if (m_owner) {
        delete Cache();
        Cache() = nullptr;
    }
}

void* CAppSettings::CachedDerived(const void* tag, std::shared_ptr<void> (*make)()) {
    SReadCache* cache = Cache();
    if (!cache)
        return nullptr;
    // The tag's address identifies the type; the list is searched in order.
    for (const auto& [owner, derived] : cache->derived)
        if (owner == tag)
            return derived.get();
    std::shared_ptr<void> made = make();
    void* result = made.get();
    // Growth of the list moves the shared_ptr but not the object it holds, so result stays valid
    // until a write, a change of store or the end of the cache.
    cache->derived.emplace_back(tag, std::move(made));
    return result;
}

void CAppSettings::UseIniFile(const QString& path) {
    // Remembered values belong to the old store and must not answer for the new one.
    ForgetReads();
    if (path.isEmpty())
        Store() =
            std::make_unique<QSettings>(QStringLiteral("Vellumark"), QStringLiteral("Vellumark"));
    else
        Store() = std::make_unique<QSettings>(path, QSettings::IniFormat);
}

QString CAppSettings::StoreLocation() {
    return Store()->fileName();
}

int CAppSettings::ReadInt(const QString& section, const QString& name, int defaultValue) {
    bool ok = false;
    // A missing value and a text that is no number both leave ok false and give the default: "12"
    // reads as 12, "abc" as defaultValue.
    const int value = Value(Key(section, name)).toInt(&ok);
    return ok ? value : defaultValue;
}

QString CAppSettings::ReadString(const QString& section, const QString& name,
                                 const QString& defaultValue) {
    const QVariant value = Value(Key(section, name));
    // The default stands in only for a missing value; a stored empty text is returned as it is.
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
    // Removal doesn't pass through SetValue, so it has to empty the cache itself.
    ForgetReads();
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
    const auto read = [&key] {
        return ReadString(QLatin1String(key.section), QLatin1String(key.name),
                          QString::fromUtf8(key.defaultValue));
    };
    SReadCache* cache = Cache();
    if (!cache)
        return read();
    // The key's address is the lookup, so the key object must outlive the cache. The remembered
    // text already has the default applied.
    auto it = cache->strings.constFind(&key);
    if (it == cache->strings.constEnd())
        it = cache->strings.insert(&key, read());
    return *it;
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
    // The normalised pattern shares the hash of store values; its key starts with a control
    // character to keep it apart from "section/name" keys.
    if (SReadCache* cache = Cache())
        if (auto it = cache->values.constFind(memoKey); it != cache->values.constEnd())
            return it->toString();
    static const SStringSetting* const kPatterns[] = {
        &Settings::TitleCoin, &Settings::TitleBanknote, &Settings::TitleStamp,
        &Settings::TitleBook, &Settings::TitlePoster,   &Settings::TitleDisc};
    QString pattern;
    // A kind name that matches no key leaves the pattern empty.
    for (const SStringSetting* key : kPatterns)
        if (kindName == QLatin1String(key->name))
            pattern = Read(*key);
    for (const char* placeholder :
         {"[INDEX]", "[NOMINAL]", "[TITLE]", "[CURRENCY]", "[AUTHOR]", "[YEAR]", "[COUNTRY]"}) {
        // The match is case-sensitive: "[TITLE] [YEAR]" becomes "[title] [year]", while "[Title]"
        // stays as typed.
        const QString upper = QString::fromLatin1(placeholder);
        pattern.replace(upper, upper.toLower());
    }
    if (SReadCache* cache = Cache())
        cache->values.insert(memoKey, pattern);
    return pattern;
}
