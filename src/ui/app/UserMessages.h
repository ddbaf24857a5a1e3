#pragma once

#include <QList>
#include <QString>

#include <deque>

class QWidget;

// Every message box of the window goes through here: a message with its icon, or a
// question. While a script is in place it answers instead of a box and keeps what
// was said, so tests answer the window's questions in advance.
namespace UserMessages {

enum class Icon { Information, Warning, Critical, Question };
enum class Buttons { Ok, YesNo, YesNoCancel };
enum class Answer { Ok, Yes, No, Cancel };

struct SMessage {
    Icon icon = Icon::Information;
    QString text;
    // Shown behind a button of the box.
    QString details;
    Buttons buttons = Buttons::Ok;
};

Answer Show(QWidget* parent, const SMessage& message);

void Inform(QWidget* parent, const QString& text);
void Warn(QWidget* parent, const QString& text, const QString& details = {});
void Fail(QWidget* parent, const QString& text);
// True for Yes.
bool AskYesNo(QWidget* parent, const QString& question);
Answer AskYesNoCancel(QWidget* parent, const QString& question);

} // namespace UserMessages

// Stands in for the message boxes while it lives: each message is kept, each
// question answered from the list; with the list used up a question gets its
// first button (Yes) and a message OK.
class CScriptedMessages {
public:
    CScriptedMessages();
    ~CScriptedMessages();
    CScriptedMessages(const CScriptedMessages&) = delete;
    CScriptedMessages& operator=(const CScriptedMessages&) = delete;

    // The texts shown, in order.
    QStringList Texts() const;
    // Keeps a message and gives the script's answer.
    UserMessages::Answer Reply(const UserMessages::SMessage& message);

    QList<UserMessages::SMessage> shown;
    std::deque<UserMessages::Answer> answers;

private:
    CScriptedMessages* m_outer;
};
