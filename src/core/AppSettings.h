#pragma once

#include <QByteArray>
#include <QString>

#include "core/SettingKeys.h"

#include <memory>

// The per-user settings store. Every value is read where it is used, with the
// documented default, so a change takes effect at the next use.
class CAppSettings {
public:
    // While one lives, reads are remembered: a pass over many records that each
    // ask for the same pattern reads the store once. Writes forget what was read.
    class CReadCache {
    public:
        CReadCache();
        ~CReadCache();
        CReadCache(const CReadCache&) = delete;
        CReadCache& operator=(const CReadCache&) = delete;

    private:
        bool m_owner;
    };

    // What a pass builds from settings once for all its records (a parsed pattern,
    // memoised texts): the live read cache keeps one T, made on first use, until it
    // ends or a write happens. Null when no read cache lives.
    template <class T> static T* CachedDerived() {
        static const char tag = 0; // one address per type
        return static_cast<T*>(CachedDerived(
            &tag, [] { return std::static_pointer_cast<void>(std::make_shared<T>()); }));
    }

    // Points the store at an INI file (tests, command line); an empty path returns
    // to the user's own store (organisation and application "Vellumark").
    static void UseIniFile(const QString& path);

    // Where the store keeps its values (a file name or a registry-like path).
    static QString StoreLocation();

    static int ReadInt(const QString& section, const QString& name, int defaultValue);
    static QString ReadString(const QString& section, const QString& name,
                              const QString& defaultValue);
    static QByteArray ReadBinary(const QString& section, const QString& name);
    static bool HasValue(const QString& section, const QString& name);
    static void WriteInt(const QString& section, const QString& name, int value);
    static void WriteString(const QString& section, const QString& name, const QString& value);
    static void RemoveValue(const QString& section, const QString& name);
    static void WriteBinary(const QString& section, const QString& name, const QByteArray& value);

    // Typed access through the keys of SettingKeys.h, which carry the defaults.
    static int Read(const SIntSetting& key);
    static QString Read(const SStringSetting& key);
    static void Write(const SIntSetting& key, int value);
    static void Write(const SStringSetting& key, const QString& value);

    // Full title pattern of a kind from section "CollectibleTitle" ("Coin",
    // "Banknote", "Stamp", "Book", "Poster", "Disc"), with the upper-case
    // placeholders turned into lower case.
    static QString CollectibleTitle(const QString& kindName);

private:
    static void* CachedDerived(const void* tag, std::shared_ptr<void> (*make)());
};
