#include "ui/frame/MainBar.h"

#include <QPainter>

CMainBar::CMainBar(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("mainBar"));
    setAccessibleName(tr("Main bar"));
    setFixedHeight(70);
}

void CMainBar::SetInfoLines(const QStringList& lines) {
    if (lines == m_lines)
        return;
    m_lines = lines;
    update();
}

void CMainBar::SetModified(bool modified) {
    if (modified == m_modified)
        return;
    m_modified = modified;
    update();
}

void CMainBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
}
