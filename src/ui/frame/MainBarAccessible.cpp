/*
 * Gives screen readers a tree of objects for a bar whose buttons are only painted. MainBarFactory
 * hands Qt a CMainBarInterface for the widget, which creates a CMainBarPart per child on first
 * request and remembers it by id. The parts keep no copy of text, geometry or state but ask
 * CMainBar each time, so the notify functions merely announce that something changed. Child
 * indexes and button values differ, because the box sits among the buttons; ButtonOfChild and
 * ChildOfButton translate between them.
 */
#include "ui/frame/MainBarAccessible.h"

#include <QAccessibleWidget>
#include <QPointer>

#include <array>
#include <optional>

namespace {

// Children in the order a reader meets them: Open, Save, the box, Settings, Help, Exit.
constexpr int kInfoChild = 2;
constexpr int kChildCount = kMainBarButtonCount + 1;

// No value stands for the box. Child 1 is Save, 2 the box, and 3 becomes button 2, Settings.
std::optional<MainBarButton> ButtonOfChild(int child) {
    if (child == kInfoChild)
        return std::nullopt;
    return static_cast<MainBarButton>(child < kInfoChild ? child : child - 1);
}

// The inverse of ButtonOfChild: Settings, button 2, is child 3. Both must change together.
int ChildOfButton(MainBarButton button) {
    const int index = static_cast<int>(button);
    return index < kInfoChild ? index : index + 1;
}

// A button or the information box; painted parts have no object of their own.
class CMainBarPart : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    CMainBarPart(CMainBar* bar, int child) : m_bar(bar), m_button(ButtonOfChild(child)) {}

    // A reader can still hold a part while the bar goes away. The QPointer is null from then on,
    // and the methods test it before use.
    bool isValid() const override { return !m_bar.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_bar ? m_bar->window()->windowHandle() : nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(m_bar.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    QString text(QAccessible::Text type) const override {
        if (!m_bar)
            return {};
        // The box offers its lines as its name and has no description; a button has its caption
        // and its hint.
        if (type == QAccessible::Name)
            return m_button ? m_bar->ButtonCaption(*m_button) : m_bar->InfoLines().join(u'\n');
        if (type == QAccessible::Description && m_button)
            return m_bar->ButtonHint(*m_button);
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override {
        if (!m_bar)
            return {};
        const QRect local = m_button ? m_bar->ButtonRect(*m_button) : m_bar->InfoBoxRect();
        // A null rectangle stays null; mapping it would yield a screen position, which no longer
        // counts as null.
        return local.isNull() ? QRect() : QRect(m_bar->mapToGlobal(local.topLeft()), local.size());
    }
    QAccessible::Role role() const override {
        return m_button ? QAccessible::Button : QAccessible::StaticText;
    }
    QAccessible::State state() const override {
        QAccessible::State state;
        // A box without text or room is reported as invisible and keeps its place, so the other
        // children's indexes do not shift.
        state.invisible = !m_bar || !m_bar->isVisible() || rect().isNull();
        state.disabled = m_bar && m_button && !m_bar->IsButtonActive(*m_button);
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        // The action interface is a second base class, so the cast has to adjust the pointer
        // before it turns into void*. The box offers no action.
        if (type == QAccessible::ActionInterface && m_button)
            return static_cast<QAccessibleActionInterface*>(this);
        return nullptr;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override {
        if (name == pressAction() && m_bar && m_button)
            m_bar->Press(*m_button);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QPointer<CMainBar> m_bar;
    std::optional<MainBarButton> m_button;
};

class CMainBarInterface : public QAccessibleWidget {
public:
    explicit CMainBarInterface(CMainBar* bar) : QAccessibleWidget(bar, QAccessible::ToolBar) {}
    // The parts have no QObject whose destruction would make Qt drop them, so they are deleted
    // here. An id of 0 marks a child nobody asked for.
    ~CMainBarInterface() override {
        for (const QAccessible::Id id : m_children)
            if (id)
                QAccessible::deleteAccessibleInterface(id);
    }
    // A copy would delete the same ids a second time.
    CMainBarInterface(const CMainBarInterface&) = delete;
    CMainBarInterface& operator=(const CMainBarInterface&) = delete;

    int childCount() const override { return kChildCount; }
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= kChildCount)
            return nullptr;
        // A reference, so the id assigned below is kept for later calls. Registering passes the
        // new part to Qt, which returns it by id from then on.
        QAccessible::Id& id = m_children[static_cast<size_t>(index)];
        if (!id)
            id = QAccessible::registerAccessibleInterface(
                new CMainBarPart(static_cast<CMainBar*>(widget()), index));
        return QAccessible::accessibleInterface(id);
    }
    int indexOfChild(const QAccessibleInterface* part) const override {
        // Looks only at ids already registered, so a search creates no parts.
        for (int i = 0; i < kChildCount; ++i)
            if (m_children[static_cast<size_t>(i)] &&
                QAccessible::accessibleInterface(m_children[static_cast<size_t>(i)]) == part)
                return i;
        return -1;
    }
    // The position is in screen coordinates, as is each part's rect(). An empty box contains no
    // point and is passed over.
    QAccessibleInterface* childAt(int x, int y) const override {
        for (int i = 0; i < kChildCount; ++i)
            if (QAccessibleInterface* part = child(i); part->rect().contains(x, y))
                return part;
        return nullptr;
    }

private:
    // Registered with Qt once, so a reader keeps meeting the same objects.
    mutable std::array<QAccessible::Id, kChildCount> m_children{};
};

QAccessibleInterface* MainBarFactory(const QString& className, QObject* object) {
    if (className == QLatin1StringView("CMainBar") && object->isWidgetType())
        return new CMainBarInterface(static_cast<CMainBar*>(object));
    return nullptr;
}

} // namespace

void InstallMainBarAccessible() {
    [[maybe_unused]] static const bool installed = [] {
        QAccessible::installFactory(MainBarFactory);
        return true;
    }();
}

void NotifyMainBarLinesChanged(CMainBar& bar) {
    // Returning here avoids building interfaces that no assistive tool would read.
    if (!QAccessible::isActive())
        return;
    // The lines appear twice in the tree, as the bar's description and as the box's name, so each
    // gets its own event.
    QAccessibleEvent described(&bar, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&described);
    QAccessibleEvent named(QAccessible::queryAccessibleInterface(&bar)->child(kInfoChild),
                           QAccessible::NameChanged);
    QAccessible::updateAccessibility(&named);
}

void NotifyMainBarButtonChanged(CMainBar& bar, MainBarButton button) {
    if (!QAccessible::isActive())
        return;
    QAccessible::State changed;
    // In this event a set flag means that the state changed, not that it is now on. The reader
    // gets the new value from state().
    changed.disabled = true;
    QAccessibleStateChangeEvent event(
        QAccessible::queryAccessibleInterface(&bar)->child(ChildOfButton(button)), changed);
    QAccessible::updateAccessibility(&event);
}
