#pragma once

#include <QPoint>

// Context menus open a little left of and above the pointer, so that the pointer
// rests inside the menu's first item.
inline QPoint ContextMenuPosition(QPoint pointer) {
    if (pointer.x() > 20)
        pointer.rx() -= 20;
    if (pointer.y() > 5)
        pointer.ry() -= 5;
    return pointer;
}
