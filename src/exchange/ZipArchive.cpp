#include "exchange/ZipArchive.h"

#include <QFile>

#include <zip.h>

CZipArchive::CZipArchive(const QString& path) {
    int error = 0;
    m_zip = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &error);
    if (!m_zip)
        SetError(error);
}

CZipArchive::CZipArchive(const QByteArray& bytes) {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_buffer_create(
        bytes.constData(), static_cast<zip_uint64_t>(bytes.size()), 0, &error);
    if (source) {
        m_zip = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error);
        if (!m_zip)
            zip_source_free(source);
    }
    if (!m_zip)
        m_error = QString::fromLocal8Bit(zip_error_strerror(&error));
    zip_error_fini(&error);
}

CZipArchive::~CZipArchive() {
    if (m_zip)
        zip_discard(m_zip); // never writes
}

void CZipArchive::SetError(int code) {
    zip_error_t reason;
    zip_error_init_with_code(&reason, code);
    m_error = QString::fromLocal8Bit(zip_error_strerror(&reason));
    zip_error_fini(&reason);
}

bool CZipArchive::Contains(const QByteArray& name) const {
    return m_zip && zip_name_locate(m_zip, name.constData(), 0) >= 0;
}

std::optional<QByteArray> CZipArchive::Member(const QByteArray& name, qint64 limit) const {
    if (!m_zip)
        return std::nullopt;
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat(m_zip, name.constData(), 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE) ||
        stat.size > static_cast<zip_uint64_t>(limit))
        return std::nullopt;
    zip_file_t* file = zip_fopen(m_zip, name.constData(), 0);
    if (!file)
        return std::nullopt;
    QByteArray bytes(static_cast<qsizetype>(stat.size), Qt::Uninitialized);
    const zip_int64_t read =
        stat.size > 0 ? zip_fread(file, bytes.data(), stat.size) : zip_int64_t{0};
    // One more read reaches the end, where the checksum is compared.
    char extra = 0;
    const zip_int64_t more = zip_fread(file, &extra, 1);
    zip_fclose(file);
    if (read != static_cast<zip_int64_t>(stat.size) || more != 0)
        return std::nullopt;
    return bytes;
}
