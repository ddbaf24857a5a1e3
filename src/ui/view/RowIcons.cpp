/*
 * Turns a strip and a picture number into an icon, going through one cache shared by the strips.
 * On a miss the icon comes from a data file for the tree, from the flags database's picture path
 * for a flag, or is painted here for a currency. Numbers without a picture end as null icons, and
 * these are cached like the others.
 */
#include "ui/view/RowIcons.h"

#include "browse/FlagsDb.h"
#include "ui/view/Pictures.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPixmap>

#include <array>

namespace {

// Keeps the strips' cache keys apart as long as picture numbers stay between 0 and 999.
constexpr int kStripSize = 1000;

// The tree strip's pictures by number; empty where the strip has none.
const char* TreePicture(int number) {
    // The position is the picture number, so the empty names must stay: without the one at 1,
    // "tree-countries" would no longer be number 2.
    static constexpr std::array<const char*, 13> kPictures{"tree-quality",
                                                           "",
                                                           "tree-countries",
                                                           "tree-grouping",
                                                           "",
                                                           "",
                                                           "tree-currencies",
                                                           "tree-items",
                                                           "tree-search",
                                                           "tree-gallery",
                                                           "tree-statistics",
                                                           "tree-contacts",
                                                           "tree-statistics-line"};
    // The range is checked while the number is still signed; cast first, a negative one would
    // become a huge index.
    if (number < 0 || number >= static_cast<int>(kPictures.size()))
        return "";
    return kPictures[static_cast<size_t>(number)];
}

// The symbol of a currency's symbol number (8 is not used).
QString CurrencySymbol(int number) {
    // The empty string at 8 keeps the peseta sign at 9 and the dollar at 10.
    static const std::array<QString, 11> kSymbols{
        QStringLiteral("€"), QStringLiteral("₤"), QStringLiteral("¥"), QStringLiteral("£"),
        QStringLiteral("¢"), QStringLiteral("₣"), QStringLiteral("₪"), QStringLiteral("₫"),
        QString(),           QStringLiteral("₧"), QStringLiteral("$")};
    if (number < 0 || number >= static_cast<int>(kSymbols.size()))
        return {};
    return kSymbols[static_cast<size_t>(number)];
}

// A small gold coin with the currency's sign.
QIcon CurrencyIcon(const QString& symbol) {
    QIcon icon;
    // Two sizes are painted rather than one scaled, so the sign and the outline keep their
    // proportions on whole pixels.
    for (const int size : {16, 32}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        // The outline is 1 pixel wide at size 16 and 2 at size 32.
        painter.setPen(QPen(QColor(0x9a, 0x6b, 0x12), size / 16.0));
        painter.setBrush(QColor(0xf2, 0xc2, 0x4b));
        // At size 16 the ellipse runs from 0.5 to 15.5, so its 1 pixel outline, centred on that
        // edge, stays inside the pixmap.
        painter.drawEllipse(QRectF(0.5, 0.5, size - 1.0, size - 1.0));
        QFont font = painter.font();
        font.setBold(true);
        // Multiplying first keeps the integer result exact: 11 pixels for 16 and 22 for 32.
        // Dividing 11 by 16 first would give 0.
        font.setPixelSize(size * 11 / 16);
        painter.setFont(font);
        painter.setPen(QColor(0x5a, 0x3d, 0x05));
        painter.drawText(QRect(0, 0, size, size), Qt::AlignCenter, symbol);
        icon.addPixmap(pixmap);
    }
    return icon;
}

} // namespace

QIcon CRowIcons::Icon(IconStrip strip, int number) {
    if (number == kNoRowIcon)
        return {};
    // Number 12 of a strip whose value is 2 gets key 2012.
    const int key = static_cast<int>(strip) * kStripSize + number;
    auto it = m_cache.constFind(key);
    if (it == m_cache.constEnd())
        it = m_cache.insert(key, Make(strip, number));
    return *it;
}

QIcon CRowIcons::Make(IconStrip strip, int number) {
    switch (strip) {
    case IconStrip::Tree:
        return DataIcon(QString::fromLatin1(TreePicture(number)));
    case IconStrip::Flags: {
        const QImage picture(m_flags.PicturePath(number));
        // An empty path or an unreadable file leaves the image null, and the row then has no flag.
        return picture.isNull() ? QIcon() : QIcon(QPixmap::fromImage(picture));
    }
    case IconStrip::Currencies: {
        const QString symbol = CurrencySymbol(number);
        return symbol.isEmpty() ? QIcon() : CurrencyIcon(symbol);
    }
    }
    return {};
}
