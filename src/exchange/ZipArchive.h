#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

struct zip;
struct zip_source;

// A ZIP archive opened for reading only, from a file or from bytes in memory.
class CZipArchive {
public:
    explicit CZipArchive(const QString& path);
    // The bytes must outlive the archive.
    explicit CZipArchive(const QByteArray& bytes);
    ~CZipArchive();
    CZipArchive(const CZipArchive&) = delete;
    CZipArchive& operator=(const CZipArchive&) = delete;

    bool IsOpen() const { return m_zip != nullptr; }
    // Why it did not open.
    const QString& Error() const { return m_error; }

    bool Contains(const QByteArray& name) const;
    // The member's bytes, checked against its checksum; nothing when it is missing,
    // larger than the limit or damaged. The size is checked before anything is
    // allocated.
    std::optional<QByteArray> Member(const QByteArray& name, qint64 limit) const;

private:
    void SetError(int code);

    struct zip* m_zip = nullptr;
    QString m_error;
};
