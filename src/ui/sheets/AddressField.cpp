/*
 * Builds the open button that goes with an address box and ties the two together through the box's
 * signals. The button reads the box when clicked, so it opens the text as it is then. For web
 * addresses a small event filter also rewrites the text when the box loses the focus.
 */
#include "ui/sheets/AddressField.h"

#include "ui/frame/AddressOpener.h"
#include "ui/sheets/UrlNormalisation.h"
#include "ui/view/Pictures.h"

#include <QEvent>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Normalises a web address box's text when the box loses the focus.
class CUrlNormaliser : public QObject {
public:
    // The box is the parent, so the filter is deleted with it and m_edit stays valid for the
    // filter's life.
    explicit CUrlNormaliser(QLineEdit& edit) : QObject(&edit), m_edit(edit) {
        edit.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &m_edit && event->type() == QEvent::FocusOut)
            m_edit.setText(NormaliseUrl(m_edit.text()));
        // The box must still see the event to finish its own focus handling.
        return false;
    }

private:
    QLineEdit& m_edit;
};

} // namespace

QPushButton* AddressButton(QLineEdit& edit, AddressKind kind, const QString& toolTip) {
    auto* button =
        new QPushButton(DataIcon(kind == AddressKind::Mail ? QStringLiteral("comments")
                                                           : QStringLiteral("open-link")),
                        QString());
    // Takes the box's name as it is now, so name the box first: "site" gives "siteOpen".
    button->setObjectName(edit.objectName() + QStringLiteral("Open"));
    button->setToolTip(toolTip);
    button->setAccessibleName(toolTip);
    // The signal reports later changes only, so the first state is set by hand.
    button->setEnabled(!edit.text().isEmpty());
    QObject::connect(&edit, &QLineEdit::textChanged, button,
                     [button](const QString& text) { button->setEnabled(!text.isEmpty()); });
    const QString prefix = kind == AddressKind::Mail ? QStringLiteral("mailto:") : QString();
    // The box is captured by reference and must outlive the button's last click.
    QObject::connect(button, &QPushButton::clicked, button, [&edit, button, prefix] {
        OpenUrlEx(button->window(), prefix + edit.text());
    });
    if (kind == AddressKind::Web)
        new CUrlNormaliser(edit);
    return button;
}
