#pragma once

#include <QColor>
#include <QWidget>

// A field of one colour with its caption over it; crossed out while disabled.
class CColourSwatch : public QWidget {
    Q_OBJECT
public:
    explicit CColourSwatch(const QString& caption, QWidget* parent = nullptr);

    QColor Colour() const { return m_colour; }
    void SetColour(const QColor& colour);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QString m_caption;
    QColor m_colour;
};
