#pragma once

#include <QWidget>

// The band at the top of a dialog: the program's picture, a title and a line of text.
class CDialogBanner : public QWidget {
    Q_OBJECT
public:
    CDialogBanner(const QString& title, const QString& text, QWidget* parent = nullptr);

    QString Text() const { return m_text; }
    void SetText(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_title;
    QString m_text;
};
