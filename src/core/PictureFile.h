#pragma once

#include <QByteArray>
#include <QString>

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>

// The document file that pictures are read from when they are needed. It stays
// open from the load (or the save that wrote it) on: a file replaced on disk
// keeps its bytes for the descriptor, and a file changed in place is noticed by
// its size and modification time, after which nothing more is read from it.
class CPictureFile {
public:
    // Nothing when the file cannot be opened.
    static std::shared_ptr<CPictureFile> Open(const QString& path);
    ~CPictureFile();
    CPictureFile(const CPictureFile&) = delete;
    CPictureFile& operator=(const CPictureFile&) = delete;

    const QString& Path() const { return m_path; }
    int Descriptor() const { return m_descriptor; }
    // The size when it was opened.
    qint64 Size() const { return m_size; }
    // The bytes of a range; nothing when the file was changed since it was opened or
    // the range cannot be read whole. Safe from any thread.
    std::optional<QByteArray> Read(qint64 offset, qint64 size) const;
    // Appends a range to the descriptor at its position, through the kernel where it
    // can (copy_file_range), else in blocks. False as Read says nothing.
    bool CopyTo(int toDescriptor, qint64 offset, qint64 size) const;
    // The open file differs in size or modification time from what was opened.
    bool ChangedOnDisk() const;
    // The path names another file than the one open (replaced, moved or deleted),
    // or the open one changed.
    bool ReplacedOrChanged() const;
    // Reads of picture bytes from this file so far, and from any file of the
    // process (copies of ranges are no reads).
    int ReadCount() const { return m_reads.load(); }
    static int ReadsInProcess() { return s_reads.load(); }

private:
    CPictureFile(QString path, int descriptor);

    QString m_path;
    int m_descriptor = -1;
    qint64 m_size = 0;
    std::int64_t m_mtimeSeconds = 0;
    std::int64_t m_mtimeNanoseconds = 0;
    std::uint64_t m_device = 0;
    std::uint64_t m_inode = 0;
    mutable std::atomic<int> m_reads{0};
    static inline std::atomic<int> s_reads{0};
};

// Where one picture's bytes are: in memory (added or changed since the load), or
// a range of the file the document was loaded from. Copies of a picture share it,
// so a save that wrote the bytes to a new file moves every copy to it at once.
class CPictureBytes {
public:
    explicit CPictureBytes(QByteArray bytes) : m_bytes(std::move(bytes)), m_size(m_bytes.size()) {}
    CPictureBytes(std::shared_ptr<const CPictureFile> file, qint64 offset, qint64 size)
        : m_file(std::move(file)), m_offset(offset), m_size(size) {}

    qint64 Size() const { return m_size; }
    // Empty when the file's range can no longer be read.
    QByteArray Read() const;
    // The file range, when the bytes are in a file.
    const CPictureFile* File() const { return m_file.get(); }
    qint64 Offset() const { return m_offset; }
    bool InMemory() const { return !m_file; }
    const QByteArray& MemoryBytes() const { return m_bytes; }
    // The same bytes are now at the offset of that file; the copy in memory goes.
    void MoveTo(std::shared_ptr<const CPictureFile> file, qint64 offset);

private:
    QByteArray m_bytes;
    std::shared_ptr<const CPictureFile> m_file;
    qint64 m_offset = 0;
    qint64 m_size = 0;
};
