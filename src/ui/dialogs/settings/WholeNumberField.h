#pragma once

#include <QAbstractSpinBox>

#include <optional>

// A text field for a whole number with up and down arrows. Unlike QSpinBox it keeps
// whatever the user typed, so that a field that holds no number can be pointed out
// instead of silently going back to its previous value.
class CWholeNumberField : public QAbstractSpinBox {
    Q_OBJECT
public:
    // The arrows step within these bounds; typing is not limited.
    static constexpr int kStepMinimum = 0;
    static constexpr int kStepMaximum = 999;

    explicit CWholeNumberField(QWidget* parent = nullptr);

    // None while the text is no whole number.
    std::optional<int> Value() const;
    void SetValue(int value);

    void stepBy(int steps) override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void Edited();

protected:
    StepEnabled stepEnabled() const override;
};
