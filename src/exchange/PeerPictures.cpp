#include "exchange/PeerPictures.h"

#include "core/ItemImage.h"
#include "exchange/ImportTable.h"

using namespace Qt::StringLiterals;

void CPeerPictures::Add(int row, const QString& title, const QByteArray& bytes,
                        const QString& owner) {
    const ImageType type = ImageTypeOfBytes(bytes);
    if (type != ImageType::None) {
        m_table.AddPicture(row, CItemImage(title, type, bytes));
        return;
    }
    if (std::optional<QByteArray> png = WebpAsPng(bytes)) {
        m_table.AddPicture(row, CItemImage(title, ImageType::Png, std::move(*png)));
        ++m_converted;
        return;
    }
    Missing(owner, title, u"its data is no picture Vellumark can keep"_s);
}

void CPeerPictures::Missing(const QString& owner, const QString& picture, const QString& reason) {
    m_table.AddNote(u"%1: the picture %2 was not imported: %3."_s.arg(owner, picture, reason));
}

void CPeerPictures::Finish() {
    if (m_converted > 0)
        m_table.AddNote(
            u"%1 WebP pictures were converted to PNG, which Vellumark keeps."_s.arg(m_converted));
}
