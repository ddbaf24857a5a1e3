#include "core/DocArchive.h"

#include "core/Interfaces.h"
#include "core/PictureFile.h"

#include <QFileDevice>
#include <QIODevice>
#include <QtEndian>

#include <bit>
#include <cerrno>
#include <cstring>

#include <sys/mman.h>
#include <unistd.h>

namespace {
constexpr qsizetype kBufferSize = 64 * 1024;
constexpr std::uint8_t kLongMarker = 0xFF;
constexpr std::uint16_t kWideMarker = 0xFFFE;
constexpr std::uint16_t kDwordMarker = 0xFFFF;
constexpr std::uint32_t kMaxWordLength = 0xFFFD;
// Read pages are handed back in steps of this size, a step behind the reading.
constexpr qsizetype kReleaseStep = 8 * 1024 * 1024;
} // namespace

CDocArchive::CDocArchive(QIODevice& device)
    : m_storing(true), m_codePage(&CCodePage::Current()), m_device(&device),
      m_buffer(new char[kBufferSize]) {}

CDocArchive::CDocArchive(QByteArray* block)
    : m_storing(true), m_codePage(&CCodePage::Current()), m_block(block) {}

CDocArchive::CDocArchive(QByteArrayView bytes)
    : m_storing(false), m_codePage(&CCodePage::Current()), m_input(bytes) {}

CDocArchive::~CDocArchive() {
    if (m_storing && m_device && m_buffered > 0) {
        // A destructor must not throw; callers that care call Close().
        m_device->write(m_buffer.get(), m_buffered);
    }
}

void CDocArchive::StepProgress() {
    if (m_releaseRead)
        ReleasePagesBehind();
    if (m_progress)
        m_progress->Step();
}

void CDocArchive::ReleasePagesBehind() {
    if (m_pos - m_released < 2 * kReleaseStep)
        return;
    static const auto kPage = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto start = reinterpret_cast<std::uintptr_t>(m_input.data() + m_released);
    const auto end = reinterpret_cast<std::uintptr_t>(m_input.data() + m_pos - kReleaseStep);
    const std::uintptr_t first = (start + kPage - 1) & ~(kPage - 1);
    const std::uintptr_t last = end & ~(kPage - 1);
    if (last > first)
        madvise(reinterpret_cast<void*>(first), last - first, MADV_DONTNEED);
    m_released = static_cast<qsizetype>(last - reinterpret_cast<std::uintptr_t>(m_input.data()));
}

void CDocArchive::Put(const void* data, qsizetype length) {
    m_written += length;
    if (m_block) {
        m_block->append(static_cast<const char*>(data), length);
        return;
    }
    if (m_buffered + length > kBufferSize)
        Flush();
    if (length > kBufferSize) {
        if (m_device->write(static_cast<const char*>(data), length) != length)
            throw CArchiveException("write failed: " + m_device->errorString().toStdString());
        return;
    }
    std::memcpy(m_buffer.get() + m_buffered, data, static_cast<size_t>(length));
    m_buffered += length;
}

void CDocArchive::Flush() {
    if (!m_device || m_buffered == 0)
        return;
    if (m_device->write(m_buffer.get(), m_buffered) != m_buffered)
        throw CArchiveException("write failed: " + m_device->errorString().toStdString());
    m_buffered = 0;
}

void CDocArchive::Close() {
    if (m_storing)
        Flush();
}

const char* CDocArchive::Take(qsizetype length) {
    // Comparing with what remains, rather than adding to the position first, cannot overflow, and
    // a refused length leaves the position unchanged.
    if (length < 0 || length > Remaining())
        throw CArchiveException("unexpected end of file");
    const char* data = m_input.data() + m_pos;
    m_pos += length;
    return data;
}

void CDocArchive::WriteByte(std::uint8_t value) {
    Put(&value, 1);
}

void CDocArchive::WriteWord(std::uint16_t value) {
    const auto le = qToLittleEndian(value);
    Put(&le, 2);
}

void CDocArchive::WriteInt(std::int32_t value) {
    const auto le = qToLittleEndian(value);
    Put(&le, 4);
}

void CDocArchive::WriteUInt(std::uint32_t value) {
    const auto le = qToLittleEndian(value);
    Put(&le, 4);
}

void CDocArchive::WriteFloat(float value) {
    WriteUInt(std::bit_cast<std::uint32_t>(value));
}

void CDocArchive::WriteTime(std::int64_t secondsSince1970) {
    WriteInt(static_cast<std::int32_t>(secondsSince1970));
}

namespace {
// The length prefix shared by narrow strings and the code-unit count of wide ones.
void WriteLengthPrefix(CDocArchive& ar, std::uint32_t length) {
    // 254 takes the single byte FE, 255 becomes FF FF 00, and 65534 becomes FF FF FF FE FF 00 00,
    // since as a word it would read as the wide marker.
    if (length < kLongMarker) {
        ar.WriteByte(static_cast<std::uint8_t>(length));
    } else if (length <= kMaxWordLength) {
        ar.WriteByte(kLongMarker);
        ar.WriteWord(static_cast<std::uint16_t>(length));
    } else {
        ar.WriteByte(kLongMarker);
        ar.WriteWord(kDwordMarker);
        ar.WriteUInt(length);
    }
}
} // namespace

void CDocArchive::WriteString(const QString& text) {
    if (text.isEmpty()) {
        WriteByte(0);
        return;
    }
    // Up to 254 code units are encoded on the stack, one byte for each, so the text size is also
    // the byte length.
    if (text.size() < kLongMarker) {
        char narrow[kLongMarker];
        if (m_codePage->EncodeInto(text, narrow)) {
            WriteByte(static_cast<std::uint8_t>(text.size()));
            Put(narrow, text.size());
            return;
        }
    } else if (auto narrow = m_codePage->Encode(text)) {
        WriteLengthPrefix(*this, static_cast<std::uint32_t>(narrow->size()));
        Put(narrow->constData(), narrow->size());
        return;
    }
    // Only texts the code page cannot carry take the wide form, so nothing typed is lost.
    WriteByte(kLongMarker);
    // Together with the byte before, this gives FF FE FF; a text of three units then follows as 03
    // and six bytes.
    WriteWord(kWideMarker);
    WriteLengthPrefix(*this, static_cast<std::uint32_t>(text.size()));
    if constexpr (std::endian::native == std::endian::little) {
        Put(text.constData(), text.size() * 2);
    } else {
        for (QChar c : text)
            WriteWord(c.unicode());
    }
}

void CDocArchive::WriteCount(std::uint32_t count) {
    // 65535 itself needs the long form, FF FF FF FF 00 00, because as a plain word it is the
    // marker.
    if (count < 0xFFFF) {
        WriteWord(static_cast<std::uint16_t>(count));
    } else {
        WriteWord(0xFFFF);
        WriteUInt(count);
    }
}

void CDocArchive::WriteRaw(QByteArrayView bytes) {
    Put(bytes.data(), bytes.size());
}

std::uint8_t CDocArchive::ReadByte() {
    return static_cast<std::uint8_t>(*Take(1));
}

std::uint16_t CDocArchive::ReadWord() {
    return qFromLittleEndian<std::uint16_t>(Take(2));
}

std::int32_t CDocArchive::ReadInt() {
    return qFromLittleEndian<std::int32_t>(Take(4));
}

std::uint32_t CDocArchive::ReadUInt() {
    return qFromLittleEndian<std::uint32_t>(Take(4));
}

float CDocArchive::ReadFloat() {
    return std::bit_cast<float>(ReadUInt());
}

std::int64_t CDocArchive::ReadTime() {
    // Sign extension brings times before 1970 back as negative numbers.
    return ReadInt();
}

QString CDocArchive::ReadString() {
    std::uint32_t length = ReadByte();
    if (length == kLongMarker) {
        const std::uint16_t word = ReadWord();
        if (word == kWideMarker)
            return ReadWide();
        length = word == kDwordMarker ? ReadUInt() : word;
    }
    if (length == 0)
        return {};
    const char* bytes = Take(static_cast<qsizetype>(length));
    if (length > CShortTexts::kLongest)
        return m_codePage->Decode(bytes, length);
    return m_shortTexts.Text(bytes, length, *m_codePage);
}

QString CDocArchive::ReadWide() {
    std::uint32_t units = ReadByte();
    if (units == kLongMarker) {
        const std::uint16_t word = ReadWord();
        if (word == kWideMarker)
            throw CArchiveException("malformed wide string");
        units = word == kDwordMarker ? ReadUInt() : word;
    }
    // Halving what remains avoids doubling a count read from the file, and the test comes before
    // the string is allocated: 9 bytes left allow 4 units.
    if (units > static_cast<std::uint64_t>(Remaining()) / 2)
        throw CArchiveException("unexpected end of file");
    const char* bytes = Take(static_cast<qsizetype>(units) * 2);
    QString text(units, Qt::Uninitialized);
    // The bytes may start at an odd address, so each unit is converted from its bytes instead of
    // being read in place as a QChar.
    for (std::uint32_t i = 0; i < units; ++i)
        text[i] = QChar(qFromLittleEndian<std::uint16_t>(bytes + 2 * i));
    return text;
}

std::uint32_t CDocArchive::ReadCount() {
    const std::uint16_t word = ReadWord();
    return word == 0xFFFF ? ReadUInt() : word;
}

std::shared_ptr<CPictureBytes> CDocArchive::ReadPicture(qsizetype length) {
    if (!m_pictureFile)
        return std::make_shared<CPictureBytes>(ReadRaw(length));
    const qsizetype offset = m_pos;
    Take(length);
    return std::make_shared<CPictureBytes>(m_pictureFile, offset, length);
}

void CDocArchive::WritePicture(const std::shared_ptr<CPictureBytes>& bytes) {
    m_storedPictures.push_back({bytes, m_written});
    if (bytes->InMemory()) {
        Put(bytes->MemoryBytes().constData(), bytes->MemoryBytes().size());
        return;
    }
    const auto unreadable = [&bytes] {
        return CPictureReadException(
            QStringLiteral("The pictures can no longer be read from %1: another program "
                           "changed the file on disk since it was opened.")
                .arg(bytes->File()->Path())
                .toStdString());
    };
    auto* file = qobject_cast<QFileDevice*>(m_device);
    if (!file || file->handle() < 0) {
        const QByteArray copy = bytes->Read();
        if (copy.size() != bytes->Size())
            throw unreadable();
        Put(copy.constData(), copy.size());
        return;
    }
    // Straight from file to file: the bytes never pass through this process where
    // the kernel can copy them.
    Flush();
    if (!file->flush())
        throw CArchiveException("write failed: " + file->errorString().toStdString());
    const qint64 at = file->pos();
    if (!bytes->File()->CopyTo(file->handle(), bytes->Offset(), bytes->Size())) {
        if (bytes->File()->ChangedOnDisk())
            throw unreadable();
        throw CArchiveException(std::strerror(errno));
    }
    if (!file->seek(at + bytes->Size()))
        throw CArchiveException("write failed: " + file->errorString().toStdString());
    m_written += bytes->Size();
}

QByteArray CDocArchive::ReadRaw(qsizetype length) {
    const char* bytes = Take(length);
    return QByteArray(bytes, length);
}

void CDocArchive::Skip(qsizetype length) {
    Take(length);
}
