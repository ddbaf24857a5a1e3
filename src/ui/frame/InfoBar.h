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
    // "12 of 300 coins" while a filter hides rows of the list, shown in place of the
    // collection's count; empty otherwise.
    void SetFilteredCount(const QString& text);

    // The caption shown for the view told last.
    QString Caption() const;
    // "300 coins", or the filtered count; empty until a document was told.
    QString CountText() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void UpdateAccessibleText();
    // "Collection on" or "Showing", above the count.
    QString CountLabel() const;

    bool m_told = false;
    ViewKind m_view = ViewKind::Collection;
    QString m_keyword;
    int m_items = 0;
    CollectibleKind m_kind = CollectibleKind::Coin;
    QString m_filteredCount;
};

// The data/icons picture the bar shows for a view.
QString InfoBarPicture(ViewKind view);
