#include "ui/view/FilterBox.h"

#include "ui/view/Pictures.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

namespace {

// The keys the box answers itself, before the window's shortcuts (Enter edits).
bool IsBoxKey(int key) {
    return key == Qt::Key_Escape || key == Qt::Key_Return || key == Qt::Key_Enter ||
           key == Qt::Key_Down;
}

const char* const kNoteStyle = "QLineEdit { border: 1px solid #d64545; border-radius: 2px; }";

} // namespace

CFilterBox::CFilterBox(QWidget* parent)
    : QWidget(parent), m_edit(new QLineEdit), m_note(new QLabel) {
    setObjectName(QStringLiteral("filterBar"));
    auto* label = new QLabel(tr("Fi&lter:"));
    label->setBuddy(m_edit);
    m_edit->setObjectName(QStringLiteral("filterBox"));
    m_edit->setPlaceholderText(
        tr("words to find, country:austria, year:1930-1939, price:>100, -silver, \"two words\""));
    m_edit->setClearButtonEnabled(true);
    m_edit->addAction(DataIcon(QStringLiteral("filter")), QLineEdit::LeadingPosition);
    m_edit->installEventFilter(this);
    m_note->setObjectName(QStringLiteral("filterNote"));
    m_note->setStyleSheet(QStringLiteral("color: #d64545;"));
    m_note->hide();
    m_note->setWordWrap(true);
    // The note is said under the box, where it does not narrow it.
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(4, 3, 4, 3);
    layout->setVerticalSpacing(2);
    layout->addWidget(label, 0, 0);
    layout->addWidget(m_edit, 0, 1);
    layout->addWidget(m_note, 1, 1);
    layout->setColumnStretch(1, 1);
    connect(m_edit, &QLineEdit::textEdited, this, &CFilterBox::TextTyped);
}

QString CFilterBox::Text() const {
    return m_edit->text();
}

void CFilterBox::SetText(const QString& text) {
    // Setting an equal text would still move the cursor to the end and drop the undo history, so
    // it is skipped.
    if (m_edit->text() != text)
        m_edit->setText(text);
}

void CFilterBox::ShowNote(const QString& note) {
    // The label starts empty and hidden, so an empty note at the start changes nothing either.
    if (note == m_note->text())
        return;
    m_note->setText(note);
    m_note->setVisible(!note.isEmpty());
    m_edit->setToolTip(note);
    m_edit->setAccessibleDescription(note);
    m_edit->setStyleSheet(note.isEmpty() ? QString() : QString::fromLatin1(kNoteStyle));
}

QString CFilterBox::Note() const {
    return m_note->text();
}

void CFilterBox::TakeFocus() {
    m_edit->setFocus(Qt::ShortcutFocusReason);
    m_edit->selectAll();
}

bool CFilterBox::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_edit)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::FocusIn:
        emit FocusGained();
        break;
    case QEvent::ShortcutOverride:
        // An accepted override makes Qt deliver the key as a plain KeyPress instead of firing a
        // shortcut bound to it.
        if (IsBoxKey(static_cast<QKeyEvent*>(event)->key()))
            event->accept();
        break;
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (!IsBoxKey(key))
            break;
        // Escape empties the box first, then leaves it.
        if (key == Qt::Key_Escape && !m_edit->text().isEmpty()) {
            // clear() does not raise textEdited, so the empty text is announced by hand.
            m_edit->clear();
            emit TextTyped({});
        } else {
            // Reached by Enter, Down, and Escape in an empty box: with "1985" typed, the first
            // Escape empties it and the second gets here.
            emit ListRequested();
        }
        return true;
    }
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}
