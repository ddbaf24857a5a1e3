#pragma once

#include "core/Types.h"

#include <QWidget>

// The band along the top of the main window: the current view's picture and
// caption, and the number of collectibles of the document.
class CInfoBar : public QWidget {
    Q_OBJECT
public:
    explicit CInfoBar(QWidget* parent = nullptr);

    // What the bar shows; it repaints only when something changed.
    void SetView(ViewKind view, const QString& searchKeyword, int items, CollectibleKind kind);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ViewKind m_view = ViewKind::Collection;
    QString m_keyword;
    int m_items = -1;
    CollectibleKind m_kind = CollectibleKind::Coin;
};
