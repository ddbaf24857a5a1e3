#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>

class CDocArchive;
class CPictureBytes;
struct SIntakeRules;
namespace Magick {
class Image;
}

// Format codes of pictures; stored in the document and in XML.
enum class ImageType : std::int32_t {
    All = -1, // only a filter row, never a picture's type
    None = 0,
    Bmp = 1,
    Gif = 2,
    Jpg = 3,
    Png = 4,
    Tif = 5,
    Tga = 6,
    Pcx = 7,
    Wbmp = 8,
    Wmf = 9,
};

struct SImageTypeRow {
    ImageType type;
    bool canOpen;
    bool canSave;
    const char* description; // "JPG files"
    const char* pattern;     // "*.jpg;*.jpeg"
};

// The fixed table of ten rows: "All Supported files" first, then codes 1 to 9.
const QList<SImageTypeRow>& ImageTypeTable();
// The row of a type; nullptr for None or an unknown code.
const SImageTypeRow* FindImageTypeRow(ImageType type);
// GraphicsMagick's name of a type's format (the decoder asked for, the encoder
// chosen); nullptr for None or an unknown code.
const char* MagickNameOf(ImageType type);
// Type from the text after the last "." of a file name; None when unknown or absent.
ImageType ImageTypeFromFileName(const QString& fileName);
// Type from the magic number at the start of the bytes; None when it names no type
// of the table (WebP among them).
ImageType ImageTypeOfBytes(const QByteArray& bytes);
// The bytes are a WebP picture (which no type of the table holds) and this build
// can decode WebP.
bool IsWebpPicture(const QByteArray& bytes);

// Initialises GraphicsMagick once per process (thread-safe) with the resource
// limits every decode runs under; call before any other use of Magick++.
void InitImagingKit();

// One picture: the exact bytes of an image file in the format of its type, and a
// caption. The bytes are kept verbatim and written back unchanged. A loaded picture
// notes where its bytes lie in the document file and reads them when asked.
class CItemImage {
public:
    CItemImage() = default;
    CItemImage(QString title, ImageType type, QByteArray bytes);

    const QString& GetTitle() const { return m_title; }
    void SetTitle(const QString& title) { m_title = title; }
    ImageType GetType() const { return m_type; }
    // The bytes, read from the document file when they are there; empty when that
    // file was changed by another program since.
    QByteArray GetBytes() const;
    // Their size, without reading them.
    qint64 ByteSize() const;
    // Shares its bytes with the other picture, which then needs no second decode.
    bool SharesBytesWith(const CItemImage& other) const { return m_data == other.m_data; }

    // Stored form: byte 2, title, type, size, bytes.
    bool Serialize(CDocArchive& ar);

    // Reads an image file; the type comes from the extension and the bytes must
    // decode as that format, or it is a WebP file. It is taken in as TakeInPicture
    // says with the rules (without: upright and WebP converted, the size kept). The
    // title becomes the base name. On failure the picture is unchanged and the reason
    // is returned in error.
    bool LoadFromFile(const QString& path, QString* error = nullptr,
                      const SIntakeRules* rules = nullptr);
    // Writes the bytes to a file unchanged; false on a write error.
    bool SaveToFile(const QString& path) const;

    // Decodes the bytes with GraphicsMagick under resource limits and checks that
    // they are the format the type claims. Returns the size in pixels when valid.
    struct SSize {
        int width;
        int height;
    };
    std::optional<SSize> Validate(QString* error = nullptr) const;
    // The same checks and decode, keeping the first frame in image for drawing;
    // InitImagingKit must have run before the image was made.
    bool Decode(Magick::Image& image, QString* error = nullptr) const;

    // Title, type and bytes; bytes at the same place are equal without reading them.
    bool operator==(const CItemImage& other) const;

private:
    bool SameBytes(const CItemImage& other) const;

    QString m_title;
    ImageType m_type = ImageType::None;
    std::shared_ptr<CPictureBytes> m_data;
};

// The ordered pictures of one record.
class CItemImageList {
public:
    bool operator==(const CItemImageList&) const = default;
    virtual ~CItemImageList() = default;
    // The owning record's full title, used in captions.
    virtual QString OwnerName() const = 0;

    int ImageCount() const { return static_cast<int>(m_images.size()); }
    const CItemImage& ImageAt(int i) const { return m_images[i]; }
    const QList<CItemImage>& Images() const { return m_images; }
    void AppendImage(const CItemImage& image) { m_images.append(image); }
    void AppendImages(const CItemImageList& other) { m_images.append(other.m_images); }
    void RemoveImage(int i);
    // Ignored when the position is out of range.
    void SetImageTitle(int i, const QString& title);
    void ClearImages() { m_images.clear(); }

    // Stored form: byte 1, count (32-bit), each picture's block.
    bool SerializeImages(CDocArchive& ar);
    // True when any picture's title contains the text.
    bool ImagesMatch(const QString& text, bool matchCase) const;
    // True when counts differ or a pair differs in title, type or bytes.
    bool ImagesDiffer(const CItemImageList& other) const;
    // "%s, Image %d: %s" with the owner's name, i + 1 and the title.
    QString ImageCaption(int i) const;

private:
    QList<CItemImage> m_images;
};
