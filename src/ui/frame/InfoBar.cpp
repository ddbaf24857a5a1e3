/*
 * Paints the bar from state that two setters store: SetView takes the view, keyword, item count
 * and kind, and SetFilteredCount takes a text that replaces the plain count. Both setters return
 * early when nothing changed; otherwise they refresh the accessible description and schedule a
 * repaint. The description and paintEvent build on the same Caption, CountLabel and CountText, so
 * a screen reader hears what is drawn. Painting measures the count lines first, because their
 * width limits the room left for the caption.
 */
#include "ui/frame/InfoBar.h"

#include "browse/CollectionTree.h"
#include "core/KindNames.h"
#include "ui/frame/BarBackground.h"
#include "ui/view/Pictures.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPainter>

namespace {

constexpr int kHeight = 30;
constexpr QPoint kCaptionOrigin(70, 6);
// 3 + 24 + 3 fills the height of 30, so the picture is centred; it ends at x 61, short of the
// caption at 70.
constexpr QRect kPictureRect(38, 3, 24, 24);
// The two right-aligned lines share the bar's height.
constexpr int kUpperBandTop = 1;
// 1 + 13 = 14: the lower band starts on the row after the upper one ends, so a new band height has
// to move this too.
constexpr int kLowerBandTop = 14;
constexpr int kBandHeight = 13;
constexpr int kCountPixelSize = 11;
constexpr double kCaptionScale = 1.15;
// Keeps the caption clear of the count.
constexpr int kCaptionGap = 16;
const QColor kEmbossInk(102, 102, 153);

// White first, then the ink one pixel up and to the left: letters pressed into the bar.
void DrawEmbossed(QPainter& painter, const QRect& rect, int flags, const QString& text) {
    if (text.isEmpty())
        return;
    painter.setPen(Qt::white);
    painter.drawText(rect, flags, text);
    painter.setPen(kEmbossInk);
    painter.drawText(rect.translated(-1, -1), flags, text);
}

// Qt offers class names to each installed factory; a null result leaves the object to the other
// factories or to Qt's own interfaces.
QAccessibleInterface* InfoBarAccessible(const QString& className, QObject* object) {
    if (className == QLatin1StringView("CInfoBar") && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::StaticText);
    return nullptr;
}

} // namespace

QString InfoBarPicture(ViewKind view) {
    switch (view) {
    case ViewKind::Collection:
    case ViewKind::WithoutYear:
    case ViewKind::WantList:
    case ViewKind::Deleted:
    case ViewKind::Duplicates:
    case ViewKind::Commemorative:
        return QStringLiteral("info-collection");
    case ViewKind::Currencies:
        return QStringLiteral("info-currencies");
    case ViewKind::Countries:
        return QStringLiteral("info-countries");
    case ViewKind::QualityLevels:
        return QStringLiteral("info-quality");
    case ViewKind::Statistics:
        return QStringLiteral("info-statistics");
    case ViewKind::SearchResults:
        return QStringLiteral("info-search");
    case ViewKind::Gallery:
        return QStringLiteral("info-gallery");
    case ViewKind::Contacts:
        return QStringLiteral("info-contacts");
    // Every view without a case above shares this picture, including one added to ViewKind later.
    default:
        return QStringLiteral("info-grouping");
    }
}

CInfoBar::CInfoBar(QWidget* parent) : QWidget(parent) {
    // The static's initializer runs once per process, so further bars do not install the factory
    // again.
    [[maybe_unused]] static const bool accessibleInstalled = [] {
        QAccessible::installFactory(InfoBarAccessible);
        return true;
    }();
    setObjectName(QStringLiteral("infoBar"));
    setAccessibleName(tr("Info Bar"));
    setFixedHeight(kHeight);
    // Qt does not clear the background before paintEvent, which therefore has to cover the whole
    // rectangle itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void CInfoBar::SetView(ViewKind view, const QString& searchKeyword, int items,
                       CollectibleKind kind) {
    // m_told lets the first call through even when its arguments equal the members' defaults, such
    // as an empty Collection of coins.
    if (m_told && view == m_view && searchKeyword == m_keyword && items == m_items &&
        kind == m_kind)
        return;
    m_told = true;
    m_view = view;
    m_keyword = searchKeyword;
    m_items = items;
    m_kind = kind;
    UpdateAccessibleText();
    update();
}

QString CInfoBar::Caption() const {
    return ViewCaption(m_view, m_keyword);
}

void CInfoBar::SetFilteredCount(const QString& text) {
    if (text == m_filteredCount)
        return;
    m_filteredCount = text;
    UpdateAccessibleText();
    update();
}

QString CInfoBar::CountText() const {
    if (!m_told)
        return {};
    if (!m_filteredCount.isEmpty())
        return m_filteredCount;
    // The flag is false for exactly 1, so 0 and 2 items take the same form of the name.
    return QStringLiteral("%1 %2").arg(m_items).arg(
        KindName(static_cast<int>(m_kind), m_items != 1, false));
}

QString CInfoBar::CountLabel() const {
    return m_filteredCount.isEmpty() ? tr("Collection on") : tr("Showing");
}

void CInfoBar::UpdateAccessibleText() {
    setAccessibleDescription(Caption() + QStringLiteral(". ") + CountLabel() + u' ' + CountText());
}

void CInfoBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    PaintBarBackground(painter, rect(), BarSeam::Bottom);
    DataIcon(InfoBarPicture(m_view)).paint(&painter, kPictureRect);

    // Stays 0 until SetView was called, which leaves the caption the full width but for the gap.
    int countWidth = 0;
    if (m_told) {
        QFont small = font();
        small.setPixelSize(kCountPixelSize);
        const QString onText = CountLabel() + QStringLiteral("  ");
        const QString countText = CountText() + QStringLiteral("  ");
        painter.setFont(small);
        countWidth = painter.fontMetrics().horizontalAdvance(onText);
        DrawEmbossed(painter, QRect(0, kUpperBandTop, width(), kBandHeight),
                     Qt::AlignRight | Qt::AlignVCenter, onText);
        small.setBold(true);
        painter.setFont(small);
        // Each line is measured in the font it is drawn with, regular then bold, and the wider one
        // counts: 80 and 95 give 95.
        countWidth = std::max(countWidth, painter.fontMetrics().horizontalAdvance(countText));
        DrawEmbossed(painter, QRect(0, kLowerBandTop, width(), kBandHeight),
                     Qt::AlignRight | Qt::AlignVCenter, countText);
    }

    QFont captionFont = font();
    captionFont.setBold(true);
    captionFont.setPointSizeF(captionFont.pointSizeF() * kCaptionScale);
    painter.setFont(captionFont);
    // The corner points are inclusive. With a bar 800 wide and a count of 95, the right edge is
    // 800 - 95 - 16 = 689 and the caption gets 689 - 70 + 1 = 620 pixels.
    const QRect captionRect(kCaptionOrigin,
                            QPoint(width() - countWidth - kCaptionGap, height() - 1));
    // The caption font is already set on the painter, so the text is shortened by the metrics it
    // is drawn with.
    DrawEmbossed(painter, captionRect, Qt::AlignLeft | Qt::AlignTop,
                 painter.fontMetrics().elidedText(Caption(), Qt::ElideRight, captionRect.width()));
}
