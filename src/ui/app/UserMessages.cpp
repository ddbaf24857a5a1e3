/*
 * Builds a message box from an SMessage and turns the button pressed into an Answer. The helpers
 * that inform, warn, fail or ask fill in an SMessage and pass it to Show, where an active script
 * takes over before a box is made. Scripts register themselves in one global pointer without
 * locking, so scripts and messages belong on the same thread.
 */
#include "ui/app/UserMessages.h"

#include <QMessageBox>

namespace {

// The innermost live script; while it is null, Show opens real boxes.
CScriptedMessages* g_script = nullptr;

QMessageBox::Icon BoxIcon(UserMessages::Icon icon) {
    switch (icon) {
    case UserMessages::Icon::Information:
        return QMessageBox::Information;
    case UserMessages::Icon::Warning:
        return QMessageBox::Warning;
    case UserMessages::Icon::Critical:
        return QMessageBox::Critical;
    case UserMessages::Icon::Question:
        break;
    }
    return QMessageBox::Question;
}

QMessageBox::StandardButtons BoxButtons(UserMessages::Buttons buttons) {
    switch (buttons) {
    case UserMessages::Buttons::Ok:
        return QMessageBox::Ok;
    case UserMessages::Buttons::YesNo:
        return QMessageBox::Yes | QMessageBox::No;
    case UserMessages::Buttons::YesNoCancel:
        break;
    }
    return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
}

UserMessages::Answer AnswerOf(int button) {
    switch (button) {
    case QMessageBox::Yes:
        return UserMessages::Answer::Yes;
    case QMessageBox::No:
        return UserMessages::Answer::No;
    case QMessageBox::Cancel:
        return UserMessages::Answer::Cancel;
    default:
        return UserMessages::Answer::Ok;
    }
}

} // namespace

namespace UserMessages {

Answer Show(QWidget* parent, const SMessage& message) {
    if (g_script)
        return g_script->Reply(message);
    QMessageBox box(BoxIcon(message.icon), QStringLiteral("Vellumark"), message.text,
                    BoxButtons(message.buttons), parent);
    // A box with just OK has no Yes button to make the default.
    if (message.buttons != Buttons::Ok)
        box.setDefaultButton(QMessageBox::Yes);
    box.setDetailedText(message.details);
    return AnswerOf(box.exec());
}

void Inform(QWidget* parent, const QString& text) {
    Show(parent, {Icon::Information, text});
}

void Warn(QWidget* parent, const QString& text, const QString& details) {
    Show(parent, {Icon::Warning, text, details});
}

void Fail(QWidget* parent, const QString& text) {
    Show(parent, {Icon::Critical, text});
}

bool AskYesNo(QWidget* parent, const QString& question) {
    return Show(parent, {Icon::Question, question, {}, Buttons::YesNo}) == Answer::Yes;
}

Answer AskYesNoCancel(QWidget* parent, const QString& question) {
    return Show(parent, {Icon::Question, question, {}, Buttons::YesNoCancel});
}

} // namespace UserMessages

// The script active before is remembered and put back by the destructor, so nested scripts must
// end in the reverse order of their creation.
CScriptedMessages::CScriptedMessages() : m_outer(g_script) {
    g_script = this;
}

CScriptedMessages::~CScriptedMessages() {
    g_script = m_outer;
}

QStringList CScriptedMessages::Texts() const {
    QStringList texts;
    for (const UserMessages::SMessage& message : shown)
        texts << message.text;
    return texts;
}

UserMessages::Answer CScriptedMessages::Reply(const UserMessages::SMessage& message) {
    shown << message;
    // Returns before the list is touched, so a plain message uses up no answer: with answers
    // holding one No, a warning gets Ok, the next question No and the question after that Yes.
    if (message.buttons == UserMessages::Buttons::Ok)
        return UserMessages::Answer::Ok;
    if (answers.empty())
        return UserMessages::Answer::Yes;
    const UserMessages::Answer answer = answers.front();
    answers.pop_front();
    return answer;
}
