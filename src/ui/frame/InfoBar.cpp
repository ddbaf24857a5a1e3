#include "ui/frame/InfoBar.h"

#include <QPainter>

CInfoBar::CInfoBar(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("infoBar"));
    setAccessibleName(tr("Info Bar"));
    setFixedHeight(30);
}

void CInfoBar::SetView(ViewKind view, const QString& searchKeyword, int items,
                       CollectibleKind kind) {
    m_view = view;
    m_keyword = searchKeyword;
    m_items = items;
    m_kind = kind;
    update();
}

void CInfoBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
}
