/*
 * Draws the buttons and the information box itself and does its own hit testing, as none of them
 * is a child widget. ButtonRect is the common source of geometry for painting, for ButtonAt and
 * for InfoBoxRect. Mouse moves go through SetHovered, which updates the cursor and emits the hint;
 * a left press sets m_pressed, and a release over the same button ends in Press, which emits
 * CommandRequested and leaves running the command to the receiver. SetModified and SetInfoLines
 * change the remaining state and also notify accessibility.
 */
#include "ui/frame/MainBar.h"

#include "ui/commands/CommandTable.h"
#include "ui/frame/BarBackground.h"
#include "ui/frame/MainBarAccessible.h"
#include "ui/view/Pictures.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeySequence>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <array>
#include <utility>

namespace {

// 5 above, 40 of picture, 20 of caption and 5 below add up to 70.
constexpr int kHeight = 70;
constexpr int kTop = 5;
constexpr int kPicture = 40;
constexpr int kIcon = 32;
// The caption area below the picture belongs to the button.
constexpr int kCaptionHeight = 20;
constexpr int kEdge = 16;
constexpr int kGap = 16;
// Three rows of 15 from here end at 55, inside the box, which spans rows 5 to 64.
constexpr int kLineTop = 10;
constexpr int kLineHeight = 15;
constexpr int kLinePadding = 10;
constexpr int kLineCount = 3;

const QColor kCaptionInk(36, 48, 78);
const QColor kInactiveInk(150, 158, 172);
const QColor kHoverFill(255, 255, 255, 190);
const QColor kHoverEdge(147, 172, 222);
const QColor kPressedFill(196, 212, 246);
const QColor kBoxFill(204, 221, 254);
const QColor kBoxEdge(190, 190, 190);
const QColor kLineInk(28, 36, 58);

// The caption is the untranslated source text. It goes through tr() at each use, which lets the
// table be constexpr.
struct SButton {
    CommandId command;
    const char* caption;
    const char* picture;
};

// The entries follow the order of MainBarButton, because ButtonOf uses the enum value as the
// index. Reorder both together.
constexpr std::array<SButton, kMainBarButtonCount> kButtons{{
    {CommandId::FileOpen, QT_TRANSLATE_NOOP("CMainBar", "Open"), "bar-open"},
    {CommandId::FileSave, QT_TRANSLATE_NOOP("CMainBar", "Save"), "bar-save"},
    {CommandId::Settings, QT_TRANSLATE_NOOP("CMainBar", "Settings"), "bar-settings"},
    {CommandId::Help, QT_TRANSLATE_NOOP("CMainBar", "Help"), "bar-help"},
    {CommandId::Exit, QT_TRANSLATE_NOOP("CMainBar", "Exit"), "bar-exit"},
}};
// Open and Save sit at the left, the others at the right.
constexpr int kLeftButtons = 2;

const SButton& ButtonOf(MainBarButton button) {
    return kButtons[static_cast<size_t>(button)];
}

} // namespace

CMainBar::CMainBar(QWidget* parent) : QWidget(parent) {
    // Comes first, since the calls below can already make Qt create and cache an accessible
    // interface for this widget.
    InstallMainBarAccessible();
    setObjectName(QStringLiteral("mainBar"));
    setAccessibleName(tr("Main bar"));
    setFixedHeight(kHeight);
    // Without tracking, Qt sends move events only while a mouse button is held, and hovering would
    // go unnoticed.
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // This font serves both SlotWidth's measuring and the painting, so the captions fit their
    // slots.
    QFont bold = QApplication::font("QStatusBar");
    bold.setBold(true);
    setFont(bold);
}

void CMainBar::SetInfoLines(const QStringList& lines) {
    if (lines == m_lines)
        return;
    m_lines = lines;
    setAccessibleDescription(m_lines.join(u'\n'));
    // The lines are stored before this call, because a reader that reacts to it fetches them
    // through InfoLines.
    NotifyMainBarLinesChanged(*this);
    update();
}

void CMainBar::SetModified(bool modified) {
    if (modified == m_modified)
        return;
    m_modified = modified;
    // The pointer may be resting on Save when its state flips, and no mouse move would come to
    // correct the cursor.
    UpdateCursor();
    NotifyMainBarButtonChanged(*this, MainBarButton::Save);
    update();
}

// All buttons share the width of the widest translated caption, but at least that of the picture,
// so they stay evenly spaced in any language.
int CMainBar::SlotWidth() const {
    int widest = kPicture;
    for (const SButton& button : kButtons)
        widest = std::max(widest, fontMetrics().horizontalAdvance(tr(button.caption)));
    return widest;
}

QRect CMainBar::ButtonRect(MainBarButton button) const {
    const int index = static_cast<int>(button);
    const int slot = SlotWidth();
    // The right group counts back from the right edge, and the final kGap takes back the gap after
    // the last button. With a slot of 60 and a bar of 1000, Open starts at 16 and Save at 92;
    // Settings starts at 1000 - 16 - 3 * 76 + 16 = 772, and Exit at 924, ending 16 before the
    // edge.
    const int left = index < kLeftButtons
                         ? kEdge + index * (slot + kGap)
                         : width() - kEdge - (kMainBarButtonCount - index) * (slot + kGap) + kGap;
    return {left, kTop, slot, kPicture + kCaptionHeight};
}

QString CMainBar::ButtonCaption(MainBarButton button) const {
    return tr(ButtonOf(button).caption);
}

QString CMainBar::ButtonHint(MainBarButton button) const {
    const SCommand* command = FindCommand(ButtonOf(button).command);
    if (!command)
        return ButtonCaption(button);
    QString hint = QString::fromUtf8(command->prompt);
    QStringList keys;
    // The table keeps its keys as portable text; the hint shows them as the platform writes them.
    // With no usable key the prompt stands alone.
    for (const QKeySequence& key : QKeySequence::listFromString(QString::fromLatin1(command->keys),
                                                                QKeySequence::PortableText))
        if (!key.isEmpty())
            keys << key.toString(QKeySequence::NativeText);
    if (!keys.isEmpty())
        hint += tr("; Hot-key for ") + keys.join(QStringLiteral(", "));
    return hint;
}

bool CMainBar::IsButtonActive(MainBarButton button) const {
    return button != MainBarButton::Save || m_modified;
}

// Mouse and screen reader both arrive here, so this check keeps an inactive Save from emitting its
// command by either way.
void CMainBar::Press(MainBarButton button) {
    if (IsButtonActive(button))
        emit CommandRequested(ButtonOf(button).command);
}

QRect CMainBar::InfoBoxRect() const {
    const bool anyText =
        std::any_of(m_lines.begin(), m_lines.end(), [](const QString& l) { return !l.isEmpty(); });
    if (!anyText)
        return {};
    // QRect's right() is the last pixel inside, hence the + 1 and - 1. In the example of
    // ButtonRect, Save ends at 151 and Settings starts at 772, so the box runs from 168 to 755.
    const QRect box(
        QPoint(ButtonRect(MainBarButton::Save).right() + 1 + kGap, kTop),
        QPoint(ButtonRect(MainBarButton::Settings).left() - kGap - 1, height() - kTop - 1));
    // A box with no room for text becomes a null QRect, because the callers test isNull(), which
    // is false for a rectangle with a negative width.
    return box.width() > 2 * kLinePadding ? box : QRect();
}

std::optional<MainBarButton> CMainBar::ButtonAt(const QPoint& pos) const {
    for (int i = 0; i < kMainBarButtonCount; ++i)
        if (ButtonRect(static_cast<MainBarButton>(i)).contains(pos))
            return static_cast<MainBarButton>(i);
    return std::nullopt;
}

void CMainBar::SetHovered(std::optional<MainBarButton> button) {
    if (button == m_hovered)
        return;
    m_hovered = button;
    // Leaving the pressed button drops the press, and coming back with the mouse button still down
    // does not restore it.
    if (m_pressed != button)
        m_pressed.reset();
    UpdateCursor();
    update();
    emit HintChanged(button ? ButtonHint(*button) : QString());
}

void CMainBar::UpdateCursor() {
    // The inactive Save keeps the arrow: it does not react.
    if (m_hovered && IsButtonActive(*m_hovered))
        setCursor(Qt::PointingHandCursor);
    else
        unsetCursor();
}

void CMainBar::mouseMoveEvent(QMouseEvent* event) {
    SetHovered(ButtonAt(event->position().toPoint()));
}

void CMainBar::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    const auto button = ButtonAt(event->position().toPoint());
    // An inactive Save never becomes pressed, so it gets no pressed look and no release action.
    if (button && IsButtonActive(*button)) {
        m_pressed = button;
        update();
    }
}

void CMainBar::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    // The press is cleared before Press emits, so a receiver that opens a dialog does not find it
    // still pending.
    const auto pressed = std::exchange(m_pressed, std::nullopt);
    if (!pressed)
        return;
    update();
    if (ButtonAt(event->position().toPoint()) == pressed)
        Press(*pressed);
}

void CMainBar::contextMenuEvent(QContextMenuEvent* event) {
    event->accept();
    emit MenuRequested(event->globalPos());
}

void CMainBar::leaveEvent(QEvent*) {
    SetHovered(std::nullopt);
}

void CMainBar::hideEvent(QHideEvent*) {
    // A hover left standing would show again, with its hint, the next time the bar appears.
    SetHovered(std::nullopt);
}

void CMainBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    PaintBarBackground(painter, rect(), BarSeam::Top);
    for (int i = 0; i < kMainBarButtonCount; ++i)
        PaintButton(painter, static_cast<MainBarButton>(i));
    PaintInfoBox(painter);
}

void CMainBar::PaintButton(QPainter& painter, MainBarButton button) const {
    const QRect area = ButtonRect(button);
    const bool active = IsButtonActive(button);
    const bool pressed = m_pressed == button;
    if (active && (m_hovered == button || pressed)) {
        QPainterPath tile;
        // The tile reaches 6 pixels into the gap of 16 on each side. The half-pixel inset puts the
        // one-pixel outline on pixel centres, which keeps it sharp under antialiasing.
        tile.addRoundedRect(QRectF(area.adjusted(-6, -2, 6, 2)).adjusted(0.5, 0.5, -0.5, -0.5), 8,
                            8);
        painter.fillPath(tile, pressed ? kPressedFill : kHoverFill);
        painter.strokePath(tile, kHoverEdge);
    }
    QRect icon(0, 0, kIcon, kIcon);
    icon.moveCenter(QRect(area.left(), kTop, area.width(), kPicture).center());
    if (pressed)
        icon.translate(1, 1);
    DataIcon(QString::fromLatin1(ButtonOf(button).picture))
        .paint(&painter, icon, Qt::AlignCenter, active ? QIcon::Normal : QIcon::Disabled);
    painter.setPen(active ? kCaptionInk : kInactiveInk);
    painter.setFont(font());
    painter.drawText(QRect(area.left(), kTop + kPicture, area.width(), kCaptionHeight),
                     Qt::AlignHCenter | Qt::AlignTop, ButtonCaption(button));
}

void CMainBar::PaintInfoBox(QPainter& painter) const {
    const QRect box = InfoBoxRect();
    if (box.isNull())
        return;
    QPainterPath outline;
    outline.addRoundedRect(QRectF(box).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
    painter.fillPath(outline, kBoxFill);
    painter.strokePath(outline, kBoxEdge);
    painter.setPen(kLineInk);
    QFont regular = font();
    regular.setBold(false);
    const int textWidth = box.width() - 2 * kLinePadding;
    // Lines after the third are stored but not drawn. An empty line keeps its row, since the
    // position follows from the index.
    for (int i = 0; i < std::min<int>(kLineCount, m_lines.size()); ++i) {
        // The first line names the entry; the others describe it.
        painter.setFont(i == 0 ? font() : regular);
        const QRect row(box.left() + kLinePadding, kLineTop + i * kLineHeight, textWidth,
                        kLineHeight);
        painter.drawText(row, Qt::AlignLeft | Qt::AlignVCenter,
                         painter.fontMetrics().elidedText(m_lines[i], Qt::ElideRight, textWidth));
    }
}
