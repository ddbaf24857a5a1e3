/*
 * Makes a label act as a link that the mouse, Space, the context menu and assistive technology can
 * all open. Each of these routes ends in Open(), which works on Target() and marks the link
 * visited only when OpenUrlEx reports success. The hover, clicked and visited flags, together with
 * the options and colours, decide TextColour(); code that changes one of them calls ApplyColour()
 * afterwards, so that the palette follows.
 */
#include "ui/sheets/HyperLink.h"

#include "ui/frame/AddressOpener.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPainter>
#include <QStyleOptionFocusRect>
#include <QUrl>

namespace {

// Readers meet a link they can press, named by its text.
class CHyperLinkInterface : public QAccessibleWidget {
public:
    explicit CHyperLinkInterface(CHyperLink* link) : QAccessibleWidget(link, QAccessible::Link) {}

    QString text(QAccessible::Text type) const override {
        const auto* link = static_cast<const CHyperLink*>(widget());
        // The link's text stands in only while no accessible name is set; an explicit one is left
        // to the base class to return.
        if (type == QAccessible::Name && link->accessibleName().isEmpty())
            return link->text();
        if (type == QAccessible::Description && link->accessibleDescription().isEmpty())
            return link->Target();
        return QAccessibleWidget::text(type);
    }
    QStringList actionNames() const override {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }
    // A press from a screen reader goes straight to Open() without setting m_clicked, so a link
    // opened this way takes the visited colour, not the clicked one.
    void doAction(const QString& name) override {
        if (name == pressAction())
            static_cast<CHyperLink*>(widget())->Open();
        else
            QAccessibleWidget::doAction(name);
    }
};

QAccessibleInterface* HyperLinkFactory(const QString& className, QObject* object) {
    if (className == QLatin1StringView("CHyperLink") && object->isWidgetType())
        return new CHyperLinkInterface(static_cast<CHyperLink*>(object));
    // Null tells Qt that this factory does not serve the object, and the search goes on elsewhere.
    return nullptr;
}

} // namespace

QString LinkClipboardText(const QString& target) {
    const QUrl url(target);
    // The path of a mailto URL is the bare address: "mailto:NAME?subject=Hi" gives NAME, without
    // scheme or query, and percent escapes are decoded. Other targets are copied unchanged.
    if (url.scheme().compare(QLatin1StringView("mailto"), Qt::CaseInsensitive) == 0)
        return url.path(QUrl::FullyDecoded);
    return target;
}

CHyperLink::CHyperLink(const QString& text, QWidget* parent) : QLabel(text, parent) {
    // A function's static is initialised once, so the first link installs the factory and later
    // links do not add it again.
    [[maybe_unused]] static const bool accessibleInstalled = [] {
        QAccessible::installFactory(HyperLinkFactory);
        return true;
    }();
    // Without this, QLabel would guess the format and could render a text with tags as rich text.
    setTextFormat(Qt::PlainText);
    setCursor(Qt::PointingHandCursor);
    setToolTip(Target());
    // Runs the defaults through the setter, so a link nobody configures still gets its focus
    // policy, size policy, underline and colour.
    SetOptions(m_options);
}

void CHyperLink::SetTarget(const QString& target) {
    // An empty target is allowed: Target() then falls back to the label's text, and the tooltip
    // shows that.
    m_target = target;
    setToolTip(Target());
}

QString CHyperLink::Target() const {
    return m_target.isEmpty() ? text() : m_target;
}

void CHyperLink::SetColours(const SColours& colours) {
    m_colours = colours;
    ApplyColour();
}

void CHyperLink::SetOptions(const SOptions& options) {
    m_options = options;
    // Both policies keep the link reachable with Tab; only StrongFocus also takes the focus on a
    // click.
    setFocusPolicy(m_options.focusOnClick ? Qt::StrongFocus : Qt::TabFocus);
    setSizePolicy(m_options.resizeToFit ? QSizePolicy::Fixed : QSizePolicy::Preferred,
                  m_options.resizeToFit ? QSizePolicy::Fixed : QSizePolicy::Preferred);
    ApplyFont();
    ApplyColour();
}

// The first match wins: hover, clicked, then visited or plain. With the default options a mouse
// click leaves the text at 0,128,128 even after a successful open, while Space leads to 128,0,128.
// With keepColourAfterClick the clicked step is skipped and a successful click shows the visited
// colour too.
QColor CHyperLink::TextColour() const {
    if (m_hover && m_options.hoverColour)
        return m_colours.hover.isValid() ? m_colours.hover : palette().color(QPalette::Highlight);
    if (m_clicked && !m_options.keepColourAfterClick)
        return m_colours.clicked;
    return m_visited ? m_colours.visited : m_colours.link;
}

void CHyperLink::ApplyColour() {
    const QColor colour = TextColour();
    if (palette().color(QPalette::WindowText) == colour)
        return;
    QPalette coloured = palette();
    coloured.setColor(QPalette::WindowText, colour);
    setPalette(coloured);
}

void CHyperLink::ApplyFont() {
    // This return also ends a loop: setFont() raises a FontChange event, and changeEvent() calls
    // this method again.
    if (font().underline() == m_options.underline)
        return;
    QFont underlined = font();
    underlined.setUnderline(m_options.underline);
    setFont(underlined);
}

void CHyperLink::Open() {
    if (OpenUrlEx(this, Target())) {
        m_visited = true;
        ApplyColour();
    }
}

void CHyperLink::CopyTarget() {
    QApplication::clipboard()->setText(LinkClipboardText(Target()));
}

void CHyperLink::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    // A new font keeps the link's underline.
    if (event->type() == QEvent::FontChange)
        ApplyFont();
}

void CHyperLink::enterEvent(QEnterEvent* event) {
    QLabel::enterEvent(event);
    m_hover = true;
    ApplyColour();
}

void CHyperLink::leaveEvent(QEvent* event) {
    QLabel::leaveEvent(event);
    m_hover = false;
    ApplyColour();
}

void CHyperLink::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return QLabel::mousePressEvent(event);
    m_clicked = true;
    ApplyColour();
    if (m_options.openOnButtonDown)
        Open();
}

void CHyperLink::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return QLabel::mouseReleaseEvent(event);
    // The widget that got the press also gets the release, even when the pointer has left it, so
    // dragging off the link cancels the opening. The option test keeps one click from opening the
    // target twice.
    if (!m_options.openOnButtonDown && rect().contains(event->position().toPoint()))
        Open();
}

void CHyperLink::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier)
        Open();
    else
        QLabel::keyPressEvent(event);
}

void CHyperLink::contextMenuEvent(QContextMenuEvent* event) {
    QMenu menu(this);
    menu.addAction(tr("&Copy"), this, &CHyperLink::CopyTarget);
    menu.addAction(tr("&Open"), this, &CHyperLink::Open);
    menu.exec(event->globalPos());
}

void CHyperLink::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    // The focus frame is drawn after the label, so it lies on top of the text.
    if (!hasFocus())
        return;
    QPainter painter(this);
    QStyleOptionFocusRect option;
    option.initFrom(this);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
}
