#pragma once

#include <QObject>

class CColDoc;
class CColMainFrame;

// The commands that act on the document's lists: a new item or entry, the built-in
// countries and currencies added, the unused ones removed.
class CListCommands : public QObject {
    Q_OBJECT
public:
    CListCommands(CColDoc& doc, CColMainFrame& frame);
};
