#include "core/ItemImage.h"

#include "core/CustomFieldValues.h"
#include "core/DocArchive.h"
#include "core/PictureFile.h"
#include "core/PictureIntake.h"

#include <Magick++.h>

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <array>
#include <exception>
#include <limits>
#include <string_view>
#include <utility>

namespace {

// Reading refuses any other version byte, so raising one of these numbers makes stored documents
// unreadable unless the reader still takes the old layout too.
constexpr std::uint8_t kImageVersion = 2;
constexpr std::uint8_t kListVersion = 1;

// Largest image file LoadFromFile accepts; far above any scan a collector keeps.
constexpr qint64 kMaxFileBytes = 256LL * 1024 * 1024;

// GraphicsMagick resource limits for every decode.
constexpr std::int64_t kMaxPixels = 100LL * 1000 * 1000;
// The limit for width and for height; Validate relies on it when it narrows both to int.
constexpr std::int64_t kMaxSide = 65535;
// Pixels beyond the memory limit go to a mapped or disk cache, so each of these stores has a limit
// of its own.
constexpr std::int64_t kMaxMemoryBytes = 512LL * 1024 * 1024;
constexpr std::int64_t kMaxMapBytes = 512LL * 1024 * 1024;
constexpr std::int64_t kMaxDiskBytes = 1024LL * 1024 * 1024;
constexpr std::int64_t kMaxReadBytes = 512LL * 1024 * 1024;

// GraphicsMagick format names per type: the first is the decoder asked for when
// the bytes carry no magic number; all of them are accepted as "this format".
struct SMagickNames {
    ImageType type;
    std::array<const char*, 7> names; // nullptr-terminated
};

constexpr std::array<SMagickNames, 9> kMagickNames{{
    {ImageType::Bmp, {"BMP", "BMP2", "BMP3", nullptr}},
    {ImageType::Gif, {"GIF", "GIF87", nullptr}},
    {ImageType::Jpg, {"JPEG", "JPG", nullptr}},
    {ImageType::Png, {"PNG", "PNG00", "PNG8", "PNG24", "PNG32", "PNG48", "PNG64"}},
    {ImageType::Tif, {"TIFF", "TIF", "TIFF64", "BIGTIFF", "PTIF", nullptr}},
    {ImageType::Tga, {"TGA", "ICB", "VDA", "VST", nullptr}},
    {ImageType::Pcx, {"PCX", nullptr}},
    {ImageType::Wbmp, {"WBMP", nullptr}},
    {ImageType::Wmf, {"WMF", nullptr}},
}};

// Returns nullptr for None, for All and for a number from a document that names no type. The
// caller must test for it.
const SMagickNames* FindMagickNames(ImageType type) {
    for (const SMagickNames& entry : kMagickNames)
        if (entry.type == type)
            return &entry;
    return nullptr;
}

// The type a GraphicsMagick format name belongs to; None for any other format.
ImageType TypeOfMagick(std::string_view magick) {
    // The loop covers the whole array and skips null slots, because PNG fills all seven names and
    // has no nullptr after them.
    for (const SMagickNames& entry : kMagickNames)
        for (const char* name : entry.names)
            if (name && magick == name)
                return entry.type;
    return ImageType::None;
}

QString TypeName(ImageType type) {
    const char* name = MagickNameOf(type);
    return name ? QString::fromLatin1(name) : QStringLiteral("type %1").arg(static_cast<int>(type));
}

void SetError(QString* error, const QString& text) {
    // Callers that need only the true or false result pass nullptr.
    if (error)
        *error = text;
}

// Initialises GraphicsMagick once per process and sets its resource limits.
void InitMagickOnce() {
    // The initialiser of a static local runs once, and other threads wait until it is done. Later
    // calls cost next to nothing, so each function that needs the library can call this itself.
    static const bool initialised = [] {
        // This comes before the limits, because the library sets up its own default limits while
        // it starts.
        Magick::InitializeMagick(nullptr);
        using namespace MagickLib;
        SetMagickResourceLimit(PixelsResource, kMaxPixels);
        SetMagickResourceLimit(WidthResource, kMaxSide);
        SetMagickResourceLimit(HeightResource, kMaxSide);
        SetMagickResourceLimit(MemoryResource, kMaxMemoryBytes);
        SetMagickResourceLimit(MapResource, kMaxMapBytes);
        SetMagickResourceLimit(DiskResource, kMaxDiskBytes);
        SetMagickResourceLimit(ReadResource, kMaxReadBytes);
        return true;
    }();
    (void)initialised;
}

// The format GraphicsMagick recognises from the magic number at the start of the
// bytes (the same table its own reader consults); empty when there is none.
QByteArray DetectMagick(const QByteArray& bytes) {
    char format[MaxTextExtent] = {};
    // The C interface reports errors through this record, which has to be destroyed after use; the
    // result is therefore kept in a variable and returned afterwards.
    MagickLib::ExceptionInfo exception;
    MagickLib::GetExceptionInfo(&exception);
    const auto found = MagickLib::GetMagickFileFormat(
        reinterpret_cast<const unsigned char*>(bytes.constData()),
        static_cast<size_t>(bytes.size()), format, sizeof(format), &exception);
    MagickLib::DestroyExceptionInfo(&exception);
    return found == MagickPass ? QByteArray(format) : QByteArray();
}

// Whether this GraphicsMagick build has a decoder for the format.
bool HasDecoder(const char* magick) {
    MagickLib::ExceptionInfo exception;
    MagickLib::GetExceptionInfo(&exception);
    const MagickLib::MagickInfo* info = MagickLib::GetMagickInfo(magick, &exception);
    MagickLib::DestroyExceptionInfo(&exception);
    // A format can be known to the library and still have no decoder, so the entry alone is not
    // enough. The entry belongs to the library's own table and is not freed here.
    return info && info->decoder;
}

} // namespace

// Lets a program choose when the start-up cost falls; without this call the first use of a picture
// pays it.
void InitImagingKit() {
    InitMagickOnce();
}

ImageType ImageTypeOfBytes(const QByteArray& bytes) {
    InitMagickOnce();
    // None has two causes: no magic number was recognised, or it names a format outside
    // kMagickNames, such as WebP.
    return TypeOfMagick(DetectMagick(bytes).toStdString());
}

bool IsWebpPicture(const QByteArray& bytes) {
    InitMagickOnce();
    // The magic number is checked first, so no other coder sees the bytes.
    return DetectMagick(bytes) == "WEBP" && HasDecoder("WEBP");
}

// ---------------------------------------------------------------------------
// Format table

const QList<SImageTypeRow>& ImageTypeTable() {
    static const QList<SImageTypeRow> table{
        {ImageType::All, true, true, "All Supported files",
         "*.bmp;*.gif;*.jpg;*.jpeg;*.tif;*.tiff;*.tga;*.png;*.pcx;*.wbmp;*.wmf;*.emf;*.webp"},
        {ImageType::Bmp, true, true, "BMP files", "*.bmp"},
        {ImageType::Gif, true, true, "GIF files", "*.gif"},
        {ImageType::Jpg, true, true, "JPG files", "*.jpg;*.jpeg"},
        {ImageType::Png, true, true, "PNG files", "*.png"},
        {ImageType::Tif, true, true, "TIF files", "*.tif;*.tiff"},
        {ImageType::Tga, true, true, "TGA files", "*.tga"},
        {ImageType::Pcx, true, true, "PCX files", "*.pcx"},
        {ImageType::Wbmp, true, true, "WBMP files", "*.wbmp"},
        {ImageType::Wmf, true, false, "WMF EMF files", "*.wmf;*.emf"},
    };
    return table;
}

// The pointer leads into the static table and stays valid while the program runs. None has no row
// and gives nullptr.
const SImageTypeRow* FindImageTypeRow(ImageType type) {
    for (const SImageTypeRow& row : ImageTypeTable())
        if (row.type == type)
            return &row;
    return nullptr;
}

const char* MagickNameOf(ImageType type) {
    const SMagickNames* names = FindMagickNames(type);
    return names ? names->names[0] : nullptr;
}

ImageType ImageTypeFromFileName(const QString& fileName) {
    // Only the file name counts: a "." in a folder name is no extension.
    const QString name = QFileInfo(fileName).fileName();
    // The last dot counts: "scan.front.JPEG" gives "jpeg" and so Jpg. A name that ends in a dot
    // has an empty extension, which matches nothing below.
    const qsizetype dot = name.lastIndexOf(u'.');
    if (dot < 0)
        return ImageType::None;
    const QString ext = name.mid(dot + 1).toLower();
    static const std::array<std::pair<const char*, ImageType>, 12> extensions{{
        {"bmp", ImageType::Bmp},
        {"jpg", ImageType::Jpg},
        {"jpeg", ImageType::Jpg},
        {"gif", ImageType::Gif},
        {"png", ImageType::Png},
        {"tiff", ImageType::Tif},
        {"tif", ImageType::Tif},
        {"tga", ImageType::Tga},
        {"pcx", ImageType::Pcx},
        {"wbmp", ImageType::Wbmp},
        {"wmf", ImageType::Wmf},
        {"emf", ImageType::Wmf},
    }};
    // An .emf name gives Wmf as well, so Decode has to tell the two apart by their bytes.
    for (const auto& [text, type] : extensions)
        if (ext == QLatin1String(text))
            return type;
    return ImageType::None;
}

// ---------------------------------------------------------------------------
// CItemImage

CItemImage::CItemImage(QString title, ImageType type, QByteArray bytes)
    : m_title(std::move(title)), m_type(type),
      m_data(std::make_shared<CPictureBytes>(std::move(bytes))) {}

QByteArray CItemImage::GetBytes() const {
    return m_data ? m_data->Read() : QByteArray();
}

qint64 CItemImage::ByteSize() const {
    return m_data ? m_data->Size() : 0;
}

bool CItemImage::SameBytes(const CItemImage& other) const {
    if (m_data == other.m_data)
        return true;
    if (ByteSize() != other.ByteSize())
        return false;
    if (m_data && other.m_data && m_data->File() && m_data->File() == other.m_data->File() &&
        m_data->Offset() == other.m_data->Offset())
        return true;
    return GetBytes() == other.GetBytes();
}

bool CItemImage::operator==(const CItemImage& other) const {
    return m_title == other.m_title && m_type == other.m_type && SameBytes(other);
}

bool CItemImage::Serialize(CDocArchive& ar) {
    if (ar.IsStoring()) {
        // The bytes are written as they were read: re-encoding would lose quality.
        const qint64 size = ByteSize();
        if (size <= 0 || size > std::numeric_limits<std::int32_t>::max())
            return false;
        ar.WriteByte(kImageVersion);
        ar.WriteString(m_title);
        ar.WriteInt(static_cast<std::int32_t>(m_type));
        ar.WriteInt(static_cast<std::int32_t>(size));
        ar.WritePicture(m_data);
        return true;
    }
    if (ar.ReadByte() != kImageVersion)
        return false;
    QString title = ar.ReadString();
    const std::int32_t type = ar.ReadInt();
    const std::int32_t size = ar.ReadInt();
    if (size <= 0)
        return false;
    // Both throw CArchiveException when size exceeds what remains, before allocating.
    std::shared_ptr<CPictureBytes> data = ar.ReadPicture(size);
    m_title = std::move(title);
    m_type = static_cast<ImageType>(type);
    m_data = std::move(data);
    return true;
}

// Decodes the first frame in full to prove that the picture can be shown, then drops the pixels
// and returns just the size. When it returns nullopt, the reason is in the error text if the
// caller passed one.
std::optional<CItemImage::SSize> CItemImage::Validate(QString* error) const {
    InitMagickOnce(); // before the image is made
    Magick::Image image;
    if (!Decode(image, error))
        return std::nullopt;
    // Width and height are at most kMaxSide here.
    return SSize{static_cast<int>(image.columns()), static_cast<int>(image.rows())};
}

bool CItemImage::Decode(Magick::Image& image, QString* error) const {
    if (ByteSize() == 0) {
        SetError(error, QStringLiteral("The picture holds no data."));
        return false;
    }
    const SMagickNames* names = FindMagickNames(m_type);
    if (!names) {
        SetError(error, QStringLiteral("The picture has no supported format (type %1).")
                            .arg(static_cast<int>(m_type)));
        return false;
    }
    const QString claimed = TypeName(m_type);
    const QByteArray bytes = GetBytes();
    if (bytes.isEmpty()) {
        SetError(error, QStringLiteral("The picture cannot be read: the collection's file was "
                                       "changed on disk by another program since it was opened."));
        return false;
    }
    try {
        InitMagickOnce();

        // Only bytes whose magic number names the claimed format (or that carry
        // none, as TGA and WBMP) reach a decoder: no other coder or delegate runs.
        const QByteArray detected = DetectMagick(bytes);
        if (!detected.isEmpty() && TypeOfMagick(detected.toStdString()) != m_type) {
            if (m_type == ImageType::Wmf && detected == "EMF")
                SetError(error, QStringLiteral("EMF pictures cannot be decoded by this build of "
                                               "GraphicsMagick."));
            else
                SetError(error, QStringLiteral("The data is a %1 picture, not %2.")
                                    .arg(QString::fromLatin1(detected), claimed));
            return false;
        }
        const char* decoderName = names->names[0];
        if (!HasDecoder(decoderName)) {
            SetError(error, QStringLiteral("%1 pictures cannot be decoded by this build of "
                                           "GraphicsMagick.")
                                .arg(claimed));
            return false;
        }

        image.quiet(true); // warnings (a recoverable flaw) do not reject a decodable picture
        image.subRange(1); // the first frame is enough
        image.magick(decoderName);
        image.read(Magick::Blob(bytes.constData(), static_cast<size_t>(bytes.size())));

        if (!image.isValid() || image.columns() == 0 || image.rows() == 0) {
            SetError(error, QStringLiteral("The data is not a valid %1 picture.").arg(claimed));
            return false;
        }
        const std::string decodedAs = image.magick();
        if (TypeOfMagick(decodedAs) != m_type) {
            SetError(error, QStringLiteral("The data is a %1 picture, not %2.")
                                .arg(QString::fromStdString(decodedAs), claimed));
            return false;
        }
        return true;
    } catch (const Magick::Exception& e) {
        SetError(error, QStringLiteral("The data is not a valid %1 picture: %2")
                            .arg(claimed, QString::fromLocal8Bit(e.what())));
    } catch (const std::bad_alloc&) {
        SetError(error, QStringLiteral("Not enough memory to decode the %1 picture.").arg(claimed));
    } catch (const std::exception& e) {
        SetError(error, QStringLiteral("The %1 picture cannot be decoded: %2")
                            .arg(claimed, QString::fromLocal8Bit(e.what())));
    }
    return false;
}

bool CItemImage::LoadFromFile(const QString& path, QString* error, const SIntakeRules* rules) {
    const ImageType type = ImageTypeFromFileName(path);
    const bool webp = QFileInfo(path).suffix().compare(u"webp", Qt::CaseInsensitive) == 0;
    if (type == ImageType::None && !webp) {
        SetError(error, QStringLiteral("\"%1\" has no supported picture extension.")
                            .arg(QFileInfo(path).fileName()));
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        SetError(error, QStringLiteral("Cannot open \"%1\": %2").arg(path, file.errorString()));
        return false;
    }
    if (file.size() > kMaxFileBytes) {
        SetError(error, QStringLiteral("\"%1\" is too large for a picture.").arg(path));
        return false;
    }
    const QByteArray bytes = file.readAll(); // size checked above
    if (file.error() != QFileDevice::NoError) {
        SetError(error, QStringLiteral("Cannot read \"%1\": %2").arg(path, file.errorString()));
        return false;
    }
    if (bytes.size() > kMaxFileBytes) {
        SetError(error, QStringLiteral("\"%1\" is too large for a picture.").arg(path));
        return false;
    }
    if (bytes.isEmpty()) {
        SetError(error, QStringLiteral("\"%1\" is empty.").arg(path));
        return false;
    }

    const QString title = QFileInfo(path).completeBaseName();
    QString reason;
    if (type != ImageType::None && !CItemImage(title, type, bytes).Validate(&reason)) {
        SetError(error, QStringLiteral("\"%1\" is not a valid picture. %2").arg(path, reason));
        return false;
    }
    const std::optional<STakenPicture> taken =
        TakeInPicture(bytes, rules ? *rules : SIntakeRules(), &reason, type);
    if (!taken) {
        SetError(error, QStringLiteral("\"%1\" is not a valid picture. %2").arg(path, reason));
        return false;
    }
    *this = CItemImage(title, taken->type, taken->bytes);
    return true;
}

bool CItemImage::SaveToFile(const QString& path) const {
    const QByteArray bytes = GetBytes();
    if (bytes.isEmpty())
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

// ---------------------------------------------------------------------------
// CItemImageList

void CItemImageList::RemoveImage(int i) {
    // An index outside the list is ignored, so callers may pass -1 when nothing is selected.
    if (i >= 0 && i < m_images.size())
        m_images.removeAt(i);
}

void CItemImageList::SetImageTitle(int i, const QString& title) {
    if (i >= 0 && i < m_images.size())
        m_images[i].SetTitle(title);
}

// Reading appends to the pictures already held, so the list has to be empty beforehand to match
// the stored one. If a picture fails, those read before it stay in the list.
bool CItemImageList::SerializeImages(CDocArchive& ar) {
    if (ar.IsStoring()) {
        ar.WriteByte(kListVersion);
        // The count goes out before the pictures. If one of them then cannot be stored, the output
        // is incomplete and false tells the caller so.
        ar.WriteInt(static_cast<std::int32_t>(m_images.size()));
        for (CItemImage& image : m_images)
            if (!image.Serialize(ar))
                return false;
        return true;
    }
    if (ar.ReadByte() != kListVersion)
        return false;
    const std::int32_t count = ar.ReadInt();
    if (count < 0)
        return false;
    // Read picture by picture: a hostile count ends at the stream's end, never
    // in one large allocation.
    for (std::int32_t i = 0; i < count; ++i) {
        CItemImage image;
        if (!image.Serialize(ar))
            return false;
        m_images.append(std::move(image));
    }
    return true;
}

// Looks at the titles alone; a list without pictures never matches.
bool CItemImageList::ImagesMatch(const QString& text, bool matchCase) const {
    for (const CItemImage& image : m_images)
        if (ContainsText(image.GetTitle(), text, matchCase))
            return true;
    return false;
}

bool CItemImageList::ImagesDiffer(const CItemImageList& other) const {
    if (m_images.size() != other.m_images.size())
        return true;
    for (qsizetype i = 0; i < m_images.size(); ++i) {
        const CItemImage& a = m_images[i];
        const CItemImage& b = other.m_images[i];
        if (a != b)
            return true;
    }
    return false;
}

QString CItemImageList::ImageCaption(int i) const {
    // Captions count from 1, so index 0 reads "Image 1". An index outside the list gets an empty
    // title but keeps its number.
    const QString title = i >= 0 && i < m_images.size() ? m_images[i].GetTitle() : QString();
    // One-pass multi-argument arg(): a "%1" in a title is not substituted again.
    return QStringLiteral("%1, Image %2: %3").arg(OwnerName(), QString::number(i + 1), title);
}
