/*
 * Keeps the typed text as the only state and derives the number from it on demand, so Value, the
 * arrows and their enabling cannot disagree.
 */
#include "ui/dialogs/settings/WholeNumberField.h"

#include <QLineEdit>
#include <QStyleOptionSpinBox>

#include <algorithm>

CWholeNumberField::CWholeNumberField(QWidget* parent) : QAbstractSpinBox(parent) {
    connect(lineEdit(), &QLineEdit::textChanged, this, &CWholeNumberField::Edited);
}

std::optional<int> CWholeNumberField::Value() const {
    bool ok = false;
    // Empty text, letters, "1.5" and numbers beyond int all give none, while " 12 " gives 12.
    const int value = text().trimmed().toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

void CWholeNumberField::SetValue(int value) {
    lineEdit()->setText(QString::number(value));
}

void CWholeNumberField::stepBy(int steps) {
    // Added in 64 bits because a typed 2147483647 plus one would overflow int; here it is clamped
    // to 999. Without a number, stepping starts from 0, so one step up gives 1.
    const qint64 stepped = static_cast<qint64>(Value().value_or(kStepMinimum)) + steps;
    SetValue(static_cast<int>(std::clamp<qint64>(stepped, kStepMinimum, kStepMaximum)));
    selectAll();
}

QAbstractSpinBox::StepEnabled CWholeNumberField::stepEnabled() const {
    const std::optional<int> value = Value();
    // Both arrows stay usable so that either can replace invalid text with a number.
    if (!value)
        return StepUpEnabled | StepDownEnabled;
    StepEnabled enabled = StepNone;
    if (*value < kStepMaximum)
        enabled |= StepUpEnabled;
    if (*value > kStepMinimum)
        enabled |= StepDownEnabled;
    return enabled;
}

QSize CWholeNumberField::sizeHint() const {
    QStyleOptionSpinBox option;
    initStyleOption(&option);
    const QSize text(fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 8,
                     lineEdit()->sizeHint().height());
    return style()->sizeFromContents(QStyle::CT_SpinBox, &option, text, this);
}

QSize CWholeNumberField::minimumSizeHint() const {
    return sizeHint();
}
