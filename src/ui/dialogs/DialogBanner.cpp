/*
 * Paints a fixed-height band by hand: a gradient, the picture, a bold title and a wrapped text
 * below it. The strings live in members that paintEvent reads, and they are copied to the
 * accessibility properties because painted text is invisible to a screen reader.
 */
#include "ui/dialogs/DialogBanner.h"

#include "ui/view/Pictures.h"

#include <QLinearGradient>
#include <QPainter>

namespace {
constexpr int kHeight = 64;
constexpr int kPicture = 40;
constexpr int kMargin = 12;
} // namespace

CDialogBanner::CDialogBanner(const QString& title, const QString& text, QWidget* parent)
    : QWidget(parent), m_title(title), m_text(text) {
    setObjectName(QStringLiteral("banner"));
    setAccessibleName(title);
    setAccessibleDescription(text);
    setFixedHeight(kHeight);
    setMinimumWidth(320);
}

// The accessible description must change along with the painted text; update() then schedules the
// repaint.
void CDialogBanner::SetText(const QString& text) {
    m_text = text;
    setAccessibleDescription(text);
    update();
}

void CDialogBanner::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient fill(rect().topLeft(), rect().topRight());
    fill.setColorAt(0, QColor(0xe8, 0xf0, 0xfc));
    fill.setColorAt(1, QColor(0xcc, 0xdd, 0xfe));
    painter.fillRect(rect(), fill);
    // The top is (64 - 40) / 2 = 12, which centres the picture vertically.
    const QRect picture(kMargin, (kHeight - kPicture) / 2, kPicture, kPicture);
    DataIcon(QStringLiteral("vellumark")).paint(&painter, picture);
    // QRect::right() is the last column inside, 12 + 40 - 1 = 51, so the texts start at 63.
    const int textLeft = picture.right() + kMargin;
    QFont titleFont = font();
    titleFont.setBold(true);
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.25);
    painter.setFont(titleFont);
    painter.setPen(QColor(0x1f, 0x3a, 0x6e));
    painter.drawText(QRect(textLeft, 8, width() - textLeft - kMargin, kHeight / 2 - 4),
                     Qt::AlignLeft | Qt::AlignBottom, m_title);
    painter.setFont(font());
    painter.setPen(QColor(0x33, 0x33, 0x44));
    // Starts at 34 and is 28 high, so it ends above the border line in the last row, 63.
    painter.drawText(
        QRect(textLeft, kHeight / 2 + 2, width() - textLeft - kMargin, kHeight / 2 - 4),
        Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, m_text);
    painter.setPen(QColor(0xa0, 0xb4, 0xd8));
    painter.drawLine(rect().bottomLeft(), rect().bottomRight());
}
