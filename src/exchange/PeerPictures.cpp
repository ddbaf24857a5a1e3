#include "exchange/PeerPictures.h"

#include "exchange/ImportTable.h"

using namespace Qt::StringLiterals;

bool CPeerPictures::AddKnown(int row, const QString& title, const QString& key,
                             const QString& owner) {
    const auto kept = m_kept.constFind(key);
    if (kept == m_kept.cend())
        return false;
    if (kept->type == ImageType::None)
        Missing(owner, kept->picture, kept->reason);
    else
        m_table.AddPicture(row, CItemImage(title, kept->type, kept->bytes));
    return true;
}

void CPeerPictures::Add(int row, const QString& title, const QByteArray& bytes,
                        const QString& owner, const QString& key) {
    ImageType type = ImageTypeOfBytes(bytes);
    QByteArray kept = bytes;
    if (type == ImageType::None) {
        if (std::optional<QByteArray> png = WebpAsPng(bytes)) {
            type = ImageType::Png;
            kept = std::move(*png);
            ++m_converted;
        }
    }
    if (type == ImageType::None) {
        Missing(owner, title, u"its data is no picture Vellumark can keep"_s, key);
        return;
    }
    m_table.AddPicture(row, CItemImage(title, type, kept));
    if (!key.isEmpty())
        m_kept.insert(key, {type, kept, {}, {}});
}

void CPeerPictures::Missing(const QString& owner, const QString& picture, const QString& reason,
                            const QString& key) {
    m_table.AddNote(u"%1: the picture %2 was not imported: %3."_s.arg(owner, picture, reason));
    if (!key.isEmpty())
        m_kept.insert(key, {ImageType::None, {}, picture, reason});
}

void CPeerPictures::Finish() {
    if (m_converted > 0)
        m_table.AddNote(
            u"%1 WebP pictures were converted to PNG, which Vellumark keeps."_s.arg(m_converted));
}
