#include "ui/sheets/SheetFields.h"

#include "core/Collectible.h"
#include "core/DisplayFormats.h"
#include "core/ExportField.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QLocale>
#include <QMouseEvent>
#include <QValidator>

#include <limits>

using namespace Qt::StringLiterals;

namespace {

// Lets through what may become a number in any script and with any separator; what
// it means is read when the sheet is confirmed, so that a refusal can say why.
class CNumberCharacters : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& input, int&) const override {
        const QLocale locale;
        for (const QChar c : input)
            if (!c.isDigit() && !c.isSurrogate() && !c.isSpace() && !u".,'+-\u2212"_s.contains(c) &&
                !locale.groupSeparator().contains(c) && !locale.decimalPoint().contains(c) &&
                !locale.negativeSign().contains(c))
                return Invalid;
        return Intermediate;
    }
};

} // namespace

CNumberEdit::CNumberEdit(Kind kind, const QString& objectName, QWidget* parent)
    : QLineEdit(parent), m_kind(kind) {
    setObjectName(objectName);
    setValidator(new CNumberCharacters(this));
}

void CNumberEdit::SetWhole(std::int64_t value) {
    setText(QString::number(value));
}

void CNumberEdit::SetDecimal(float value) {
    QString text = DisplayFormats::Number(value);
    if (const QString sign = TypedNumber::OtherDecimalSign(QLocale()); !sign.isEmpty())
        text.replace(u'.', sign);
    setText(text);
}

TypedNumber::SReading CNumberEdit::Reading() const {
    return TypedNumber::Read(text(), QLocale(), m_kind == Kind::Whole);
}

TypedNumber::Problem CNumberEdit::Problem() const {
    return Reading().problem;
}

std::int64_t CNumberEdit::Whole() const {
    const std::optional<QString> number = Reading().number;
    return number ? number->toLongLong() : 0;
}

float CNumberEdit::Decimal() const {
    const std::optional<QString> number = Reading().number;
    return number ? ImportText::Number(*number) : 0.0f;
}

namespace {

// While a pop-up is open the window system hands it every click, and the one that
// closes it would be lost: typing would go on in the field before. The click is
// passed on to what is under it.
class CClickThrough : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::MouseButtonPress)
            return false;
        auto* popup = static_cast<QWidget*>(watched);
        const auto* click = static_cast<QMouseEvent*>(event);
        const QPointF global = click->globalPosition();
        if (popup->rect().contains(popup->mapFromGlobal(global.toPoint())))
            return false;
        popup->hide();
        QWidget* target = QApplication::widgetAt(global.toPoint());
        if (!target)
            return true;
        // The focus moves as the click would have moved it.
        for (QWidget* taker = target; taker; taker = taker->parentWidget()) {
            if (taker->isEnabled() && (taker->focusPolicy() & Qt::ClickFocus)) {
                taker->setFocus(Qt::MouseFocusReason);
                break;
            }
            if (taker->isWindow())
                break;
        }
        const QPointF local = target->mapFromGlobal(global);
        QMouseEvent press(QEvent::MouseButtonPress, local, global, click->button(),
                          click->buttons(), click->modifiers());
        QApplication::sendEvent(target, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, local, global, click->button(),
                            Qt::NoButton, click->modifiers());
        QApplication::sendEvent(target, &release);
        return true;
    }
};

} // namespace

CValueCombo::CValueCombo(const QString& objectName, QWidget* parent) : QComboBox(parent) {
    setObjectName(objectName);
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    // Typing never completes into another value on its own.
    completer()->setCompletionMode(QCompleter::PopupCompletion);
    completer()->setCaseSensitivity(Qt::CaseSensitive);
    // Before the completer's own filter, which would swallow the click.
    completer()->popup()->installEventFilter(new CClickThrough(this));
}

void CValueCombo::Fill(const QStringList& values, const QString& current) {
    clear();
    addItems(values);
    const int index = findText(current, Qt::MatchExactly | Qt::MatchCaseSensitive);
    setCurrentIndex(index);
    setEditText(current);
}

void CDistinctValues::Add(const QString& value) {
    if (m_skipEmpty && value.isEmpty())
        return;
    // One lookup: the set grows only for a value not seen before.
    const qsizetype seen = m_seen.size();
    m_seen.insert(value);
    if (m_seen.size() != seen)
        m_values.append(value);
}

const SFieldEdit kYearKnown{[](const CEntryBase& record) {
                                return QVariant(
                                    static_cast<const CCollectible&>(record).Year().IsKnown());
                            },
                            [](CEntryBase& record, const QVariant& value) {
                                static_cast<CCollectible&>(record).Year().SetKnown(value.toBool());
                            }};
