#pragma once

#include "browse/CollectionTree.h"

#include <QTreeWidget>

#include <array>

class CRowIcons;

// The tree of the collection's views: one node per view the kind offers. Choosing a
// node asks for that view; selecting from code does not ask again.
class CColTreeCtrl : public QTreeWidget {
    Q_OBJECT
public:
    explicit CColTreeCtrl(CRowIcons& icons, QWidget* parent = nullptr);

    void Rebuild(CollectibleKind kind, const QString& title);
    void SelectView(ViewKind view);
    void SetTitle(const QString& title);

signals:
    void ViewChosen(ViewKind view);
    void MenuRequested(const QPoint& globalPos);

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void AddNodes(const std::vector<STreeNode>& nodes, QTreeWidgetItem* parent);

    CRowIcons& m_icons;
    CCollectionTree m_tree;
    std::array<QTreeWidgetItem*, kViewKindCount> m_nodes{};
    // Cleared while the tree is built or selected from code.
    bool m_notify = true;
};
