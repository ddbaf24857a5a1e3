#pragma once

#include "core/CodePage.h"
#include "core/ShortTexts.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <vector>

class CPictureBytes;
class CPictureFile;
class IProgress;
class QIODevice;

// Thrown when a stream ends too early, a length exceeds what remains, or the
// underlying file cannot be written: it ends the whole load or save at once.
class CArchiveException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Thrown when a picture's bytes can no longer be read from the document file; the
// text is a sentence for the user.
class CPictureReadException : public CArchiveException {
public:
    using CArchiveException::CArchiveException;
};

// A picture written by a save, and where its bytes begin in what was written.
struct SStoredPicture {
    std::shared_ptr<CPictureBytes> bytes;
    qint64 offset = 0;
};

// The little-endian binary reader and writer of the document file. One
// instance works in one direction over a device or a memory block.
class CDocArchive {
public:
    // Storing into a device (buffered; Close() flushes).
    explicit CDocArchive(QIODevice& device);
    // Storing by appending to a memory block.
    explicit CDocArchive(QByteArray* block);
    // Loading from bytes that outlive the archive.
    explicit CDocArchive(QByteArrayView bytes);
    // A modifiable block would silently be read: say which direction is meant.
    explicit CDocArchive(QByteArray& block) = delete;
    ~CDocArchive();

    CDocArchive(const CDocArchive&) = delete;
    CDocArchive& operator=(const CDocArchive&) = delete;

    bool IsStoring() const { return m_storing; }
    bool IsLoading() const { return !m_storing; }

    void SetCodePage(const CCodePage& codePage) {
        m_codePage = &codePage;
        m_shortTexts.Clear();
    }
    void SetProgress(IProgress* progress) { m_progress = progress; }
    // Loading from the bytes of this file: pictures note their range in it instead
    // of copying their bytes.
    void SetPictureFile(std::shared_ptr<const CPictureFile> file) {
        m_pictureFile = std::move(file);
    }
    // Advances the progress display by one record, when there is one.
    void StepProgress();
    // The bytes being read are a mapped file: at each record, the pages already read
    // are handed back to the system (they are read again from the file if asked), so
    // that a large file does not stay in memory beside what was made of it.
    void ReleaseReadPages() { m_releaseRead = true; }

    void WriteByte(std::uint8_t value);
    void WriteWord(std::uint16_t value);
    void WriteInt(std::int32_t value);
    void WriteUInt(std::uint32_t value);
    void WriteFloat(float value);
    void WriteTime(std::int64_t secondsSince1970);
    void WriteString(const QString& text);
    void WriteCount(std::uint32_t count);
    void WriteRaw(QByteArrayView bytes);
    // A picture's bytes: from memory, or copied range by range from its file; throws
    // CPictureReadException when that file can no longer be read.
    void WritePicture(const std::shared_ptr<CPictureBytes>& bytes);
    // The pictures written so far and their offsets.
    const std::vector<SStoredPicture>& StoredPictures() const { return m_storedPictures; }

    std::uint8_t ReadByte();
    std::uint16_t ReadWord();
    std::int32_t ReadInt();
    std::uint32_t ReadUInt();
    float ReadFloat();
    std::int64_t ReadTime();
    QString ReadString();
    std::uint32_t ReadCount();
    QByteArray ReadRaw(qsizetype length);
    // A picture's bytes of this length: a range of the picture file when there is
    // one, else a copy.
    std::shared_ptr<CPictureBytes> ReadPicture(qsizetype length);
    // Skips bytes without copying them.
    void Skip(qsizetype length);

    // Both directions: writes the value when storing, reads into it when loading.
    void Io(std::uint8_t& value) { m_storing ? WriteByte(value) : void(value = ReadByte()); }
    void Io(std::int32_t& value) { m_storing ? WriteInt(value) : void(value = ReadInt()); }
    void Io(std::uint32_t& value) { m_storing ? WriteUInt(value) : void(value = ReadUInt()); }
    void Io(float& value) { m_storing ? WriteFloat(value) : void(value = ReadFloat()); }
    void Io(QString& value) { m_storing ? WriteString(value) : void(value = ReadString()); }
    void IoTime(std::int64_t& value) { m_storing ? WriteTime(value) : void(value = ReadTime()); }

    qsizetype Remaining() const { return m_input.size() - m_pos; }
    // Bytes read so far.
    qsizetype Position() const { return m_pos; }
    // Flushes a storing archive to its device.
    void Close();

private:
    void Put(const void* data, qsizetype length);
    const char* Take(qsizetype length);
    void Flush();
    QString ReadWide();
    void ReleasePagesBehind();

    bool m_storing;
    const CCodePage* m_codePage;
    IProgress* m_progress = nullptr;
    QIODevice* m_device = nullptr;
    QByteArray* m_block = nullptr;
    std::unique_ptr<char[]> m_buffer;
    qsizetype m_buffered = 0;
    QByteArrayView m_input;
    qsizetype m_pos = 0;
    std::shared_ptr<const CPictureFile> m_pictureFile;
    // Bytes stored so far.
    qint64 m_written = 0;
    std::vector<SStoredPicture> m_storedPictures;
    bool m_releaseRead = false;
    // The bytes before this place were handed back.
    qsizetype m_released = 0;
    // Short texts repeat across records (countries, qualities, donators): they are
    // decoded once per load and shared, which saves time and memory.
    CShortTexts m_shortTexts;
};
