#pragma once

#include "core/AppSettings.h"
#include "core/Collectible.h"
#include "core/DocArchive.h"

#include <QByteArray>
#include <QString>

#include <gtest/gtest.h>

// Helpers shared by the collectible record tests.
namespace RecordTest {

// A fixed creation and income time (0x01020304 seconds) for byte fixtures.
constexpr std::int64_t kFixedTime = 0x01020304;
inline const char* const kFixedTimeHex = "04030201";

inline QByteArray Store(CEntryBase& record) {
    QByteArray bytes;
    CDocArchive ar(&bytes);
    EXPECT_TRUE(record.Serialize(ar));
    return bytes;
}

// Loads a record; a successful load must consume every byte.
inline bool Load(CEntryBase& record, const QByteArray& bytes) {
    CDocArchive ar{QByteArrayView(bytes)};
    const bool ok = record.Serialize(ar);
    if (ok) {
        EXPECT_EQ(ar.Remaining(), 0);
    }
    return ok;
}

// The bytes the common collectible part of an item takes.
inline QByteArray StoreCommon(CCollectible& item) {
    QByteArray bytes;
    CDocArchive ar(&bytes);
    EXPECT_TRUE(item.CCollectible::Serialize(ar));
    return bytes;
}

// What a kind writes after the common collectible part.
inline QByteArray KindBlock(CCollectible& item) {
    return Store(item).mid(StoreCommon(item).size());
}

inline QByteArray Hex(const char* text) {
    return QByteArray::fromHex(text);
}

// Sets a setting for one test and puts the documented default back afterwards.
class CScopedSetting {
public:
    CScopedSetting(QString section, QString name, const QString& value, QString defaultValue)
        : m_section(std::move(section)), m_name(std::move(name)),
          m_default(std::move(defaultValue)) {
        CAppSettings::WriteString(m_section, m_name, value);
    }
    ~CScopedSetting() { CAppSettings::WriteString(m_section, m_name, m_default); }
    CScopedSetting(const CScopedSetting&) = delete;
    CScopedSetting& operator=(const CScopedSetting&) = delete;

private:
    QString m_section;
    QString m_name;
    QString m_default;
};

} // namespace RecordTest
