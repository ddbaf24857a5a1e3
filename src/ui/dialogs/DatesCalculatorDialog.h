#pragma once

#include <QDialog>

class QDateEdit;
class QLabel;
class QSpinBox;

// The days between two dates, and a date moved by a number of days.
class CDatesCalculatorDialog : public QDialog {
    Q_OBJECT
public:
    explicit CDatesCalculatorDialog(QWidget* parent = nullptr);

    // One calculator per window: a second call brings it to the front.
    static void ShowFor(QWidget* window);

private:
    void UpdateSpan();
    void UpdateShifted();

    QDateEdit* m_from;
    QDateEdit* m_to;
    QLabel* m_span;
    QDateEdit* m_start;
    QSpinBox* m_offset;
    QLabel* m_shifted;
};
