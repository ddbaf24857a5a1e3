#include "ui/sheets/SheetFields.h"

#include "core/Collectible.h"
#include "core/DisplayFormats.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QDoubleValidator>
#include <QIntValidator>
#include <QMouseEvent>

#include <limits>

CNumberEdit::CNumberEdit(Kind kind, const QString& objectName, QWidget* parent)
    : QLineEdit(parent), m_kind(kind) {
    setObjectName(objectName);
    if (kind == Kind::Whole) {
        auto* validator = new QIntValidator(std::numeric_limits<int>::min(),
                                            std::numeric_limits<int>::max(), this);
        validator->setLocale(QLocale::c());
        setValidator(validator);
    } else {
        auto* validator = new QDoubleValidator(this);
        validator->setNotation(QDoubleValidator::StandardNotation);
        validator->setLocale(QLocale::c());
        setValidator(validator);
    }
}

void CNumberEdit::SetWhole(std::int64_t value) {
    setText(QString::number(value));
}

void CNumberEdit::SetDecimal(float value) {
    setText(DisplayFormats::Number(value));
}

bool CNumberEdit::IsValid() const {
    bool ok = false;
    if (m_kind == Kind::Whole)
        QLocale::c().toInt(text(), &ok);
    else
        QLocale::c().toFloat(text(), &ok);
    return ok;
}

std::int64_t CNumberEdit::Whole() const {
    return QLocale::c().toInt(text());
}

float CNumberEdit::Decimal() const {
    return QLocale::c().toFloat(text());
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
