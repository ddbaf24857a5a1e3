#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;

// The box over the list whose words narrow the rows shown. What it cannot use (a
// word limited to a column the list does not show) is said in the box itself: a red
// frame, a note beside it and its tooltip.
class CFilterBox : public QWidget {
    Q_OBJECT
public:
    explicit CFilterBox(QWidget* parent = nullptr);

    QLineEdit& Edit() { return *m_edit; }
    QString Text() const;
    // Shows a text without announcing it as typed.
    void SetText(const QString& text);
    // An empty note clears the frame.
    void ShowNote(const QString& note);
    QString Note() const;
    // The box takes the focus with its text selected.
    void TakeFocus();

signals:
    void TextTyped(const QString& text);
    void FocusGained();
    // Enter or Down: the user goes on in the list.
    void ListRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* m_edit;
    QLabel* m_note;
};
