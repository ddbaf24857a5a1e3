/*
 * Writes an item's pictures as an Images block and reads them back. Write emits one Image element
 * per picture with its title, numeric type and Base64 data; Read walks the direct children and
 * passes each image element to ReadImage, which appends only complete pictures. The sizes written
 * beside the data are not used when reading.
 */
#include "exchange/ImageXml.h"

#include "core/ExportField.h"
#include "core/ItemImage.h"
#include "exchange/ExportText.h"
#include "exchange/XmlFields.h"

#include <optional>

using namespace Qt::StringLiterals;

namespace ImageXml {

namespace {
void AppendElement(QString& out, QLatin1StringView name, std::int64_t value) {
    ExportText::AppendAll(out, "\t\t\t\t<"_L1, name, u'>');
    ExportText::AppendInteger(out, value);
    ExportText::AppendAll(out, "</"_L1, name, ">\r\n"_L1);
}

void WriteImage(QString& out, const CItemImage& image) {
    // The title is free text and goes through AppendMarkup; numbers and Base64 contain no markup
    // characters and are appended as they are.
    out += "\t\t\t<Image>\r\n\t\t\t\t<Title>"_L1;
    ExportText::AppendMarkup(out, image.GetTitle());
    out += "</Title>\r\n"_L1;
    AppendElement(out, "Type"_L1, static_cast<std::int32_t>(image.GetType()));
    // A picture that cannot be decoded keeps its bytes but has no known size.
    if (const auto size = image.Validate()) {
        AppendElement(out, "Width"_L1, size->width);
        AppendElement(out, "Height"_L1, size->height);
    }
    const QByteArray& bytes = image.GetBytes();
    // Five bytes give a BufferSize of 5 and an EncodedSize of 8, padding included. Without bytes
    // no Data is written, and ReadImage skips such a picture.
    if (!bytes.isEmpty()) {
        const QByteArray base64 = bytes.toBase64();
        AppendElement(out, "BufferSize"_L1, bytes.size());
        AppendElement(out, "EncodedSize"_L1, base64.size());
        ExportText::AppendAll(out, "\t\t\t\t<Data>"_L1, QLatin1StringView(base64),
                              "</Data>\r\n"_L1);
    }
    out += "\t\t\t</Image>\r\n"_L1;
}

// White space is skipped and decoding stops at "="; any other character outside
// the Base64 alphabet fails.
std::optional<QByteArray> DecodeBase64(const QString& text) {
    QByteArray clean;
    clean.reserve(text.size());
    for (const QChar c : text) {
        if (c == u'=')
            break;
        if (c.isSpace())
            continue;
        const char16_t u = c.unicode();
        const bool alphabet = (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z') ||
                              (u >= u'0' && u <= u'9') || u == u'+' || u == u'/';
        // Only the standard alphabet passes, so a "-" or "_" of the URL form rejects the whole
        // text.
        if (!alphabet)
            return std::nullopt;
        clean += static_cast<char>(u);
    }
    auto decoded = QByteArray::fromBase64Encoding(clean, QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return std::nullopt;
    return std::move(*decoded);
}

void ReadImage(const pugi::xml_node& element, CItemImageList& images) {
    QString title;
    QString data;
    auto type = ImageType::None;
    // The tags are compared in lower case although WriteImage capitalises them, so this relies on
    // ForEachTextChild passing lower-case names. A repeated tag overwrites the earlier one.
    XmlFields::ForEachTextChild(element, [&](QStringView tag, const QString& text) {
        if (tag == u"title")
            title = text;
        else if (tag == u"type")
            type = static_cast<ImageType>(ImportText::Integer(text));
        else if (tag == u"data")
            data = text;
    });
    if (title.isEmpty() || data.isEmpty() || !FindImageTypeRow(type) || type == ImageType::All)
        return;
    const auto bytes = DecodeBase64(data);
    // Data such as "=" is not empty but leaves nothing to decode, hence the second test for
    // emptiness.
    if (bytes && !bytes->isEmpty())
        images.AppendImage(CItemImage(title, type, *bytes));
}
} // namespace

void Write(QString& out, const CItemImageList& images) {
    if (images.ImageCount() == 0)
        return;
    out += "\t\t<Images>\r\n"_L1;
    for (const CItemImage& image : images.Images())
        WriteImage(out, image);
    out += "\t\t</Images>\r\n"_L1;
}

void Read(const pugi::xml_node& imagesElement, CItemImageList& images) {
    for (const pugi::xml_node& child : imagesElement.children())
        if (child.type() == pugi::node_element && XmlFields::NameIs(child, "image"))
            ReadImage(child, images);
}

} // namespace ImageXml
