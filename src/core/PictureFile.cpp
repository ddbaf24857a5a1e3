#include "core/PictureFile.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <memory>

namespace {

constexpr qint64 kCopyBlock = 1 << 20;

struct SFileState {
    qint64 size = 0;
    std::int64_t seconds = 0;
    std::int64_t nanoseconds = 0;
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
};

SFileState StateOf(const struct stat& info) {
    return {static_cast<qint64>(info.st_size), static_cast<std::int64_t>(info.st_mtim.tv_sec),
            static_cast<std::int64_t>(info.st_mtim.tv_nsec),
            static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino)};
}

// Reads the whole range at the offset; false on an error or an early end.
bool ReadFully(int descriptor, char* into, qint64 offset, qint64 size) {
    while (size > 0) {
        const ssize_t got = ::pread(descriptor, into, static_cast<size_t>(size), offset);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return false;
        into += got;
        offset += got;
        size -= got;
    }
    return true;
}

bool WriteFully(int descriptor, const char* from, qint64 size) {
    while (size > 0) {
        const ssize_t put = ::write(descriptor, from, static_cast<size_t>(size));
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0)
            return false;
        from += put;
        size -= put;
    }
    return true;
}

} // namespace

std::shared_ptr<CPictureFile> CPictureFile::Open(const QString& path) {
    const int descriptor = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        return nullptr;
    std::shared_ptr<CPictureFile> file(new CPictureFile(path, descriptor));
    struct stat info {};
    if (::fstat(descriptor, &info) != 0)
        return nullptr;
    const SFileState state = StateOf(info);
    file->m_size = state.size;
    file->m_mtimeSeconds = state.seconds;
    file->m_mtimeNanoseconds = state.nanoseconds;
    file->m_device = state.device;
    file->m_inode = state.inode;
    return file;
}

CPictureFile::CPictureFile(QString path, int descriptor)
    : m_path(std::move(path)), m_descriptor(descriptor) {}

CPictureFile::~CPictureFile() {
    if (m_descriptor >= 0)
        ::close(m_descriptor);
}

bool CPictureFile::ChangedOnDisk() const {
    struct stat info {};
    if (::fstat(m_descriptor, &info) != 0)
        return true;
    const SFileState now = StateOf(info);
    return now.size != m_size || now.seconds != m_mtimeSeconds ||
           now.nanoseconds != m_mtimeNanoseconds;
}

bool CPictureFile::ReplacedOrChanged() const {
    struct stat info {};
    if (::stat(QFile::encodeName(m_path).constData(), &info) != 0)
        return true;
    const SFileState atPath = StateOf(info);
    return atPath.device != m_device || atPath.inode != m_inode || ChangedOnDisk();
}

std::optional<QByteArray> CPictureFile::Read(qint64 offset, qint64 size) const {
    if (offset < 0 || size < 0 || offset > m_size || size > m_size - offset || ChangedOnDisk())
        return std::nullopt;
    ++m_reads;
    ++s_reads;
    QByteArray bytes(size, Qt::Uninitialized);
    if (!ReadFully(m_descriptor, bytes.data(), offset, size))
        return std::nullopt;
    // A change while reading would have mixed old and new bytes.
    if (ChangedOnDisk())
        return std::nullopt;
    return bytes;
}

bool CPictureFile::CopyTo(int toDescriptor, qint64 offset, qint64 size) const {
    if (offset < 0 || size < 0 || offset > m_size || size > m_size - offset || ChangedOnDisk())
        return false;
    loff_t from = offset;
    qint64 left = size;
    while (left > 0) {
        const ssize_t copied = ::copy_file_range(m_descriptor, &from, toDescriptor, nullptr,
                                                 static_cast<size_t>(left), 0);
        if (copied < 0 && errno == EINTR)
            continue;
        if (copied <= 0)
            break;
        left -= copied;
    }
    // The kernel cannot copy between these files (or an old one has no such call):
    // blocks through memory.
    if (left > 0) {
        auto block = std::make_unique<char[]>(static_cast<size_t>(std::min(left, kCopyBlock)));
        while (left > 0) {
            const qint64 step = std::min(left, kCopyBlock);
            if (!ReadFully(m_descriptor, block.get(), from, step) ||
                !WriteFully(toDescriptor, block.get(), step))
                return false;
            from += step;
            left -= step;
        }
    }
    return !ChangedOnDisk();
}

QByteArray CPictureBytes::Read() const {
    if (!m_file)
        return m_bytes;
    return m_file->Read(m_offset, m_size).value_or(QByteArray());
}

void CPictureBytes::MoveTo(std::shared_ptr<const CPictureFile> file, qint64 offset) {
    m_file = std::move(file);
    m_offset = offset;
    m_bytes = QByteArray();
}
