/*
 * Turns the nodes of CCollectionTree into tree items and keeps one pointer per view in m_nodes, so
 * that a view's item is found without a search. A choice by the user leaves as ViewChosen with the
 * view stored in the item. Rebuild and SelectView lower m_notify while they change the current
 * item, which keeps changes from code silent.
 */
#include "ui/view/ColTreeCtrl.h"

#include "ui/view/RowIcons.h"

#include <QContextMenuEvent>
#include <QHeaderView>
#include <QScopedValueRollback>

CColTreeCtrl::CColTreeCtrl(CRowIcons& icons, QWidget* parent)
    : QTreeWidget(parent), m_icons(icons) {
    setObjectName(QStringLiteral("collectionTree"));
    setAccessibleName(tr("Collection Tree"));
    setHeaderHidden(true);
    setColumnCount(1);
    setRootIsDecorated(true);
    setUniformRowHeights(true);
    setIconSize(QSize(18, 18));
    setSelectionMode(SingleSelection);
    setDragDropMode(NoDragDrop);
    connect(this, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        if (!m_notify || !item)
            return;
        emit ViewChosen(static_cast<ViewKind>(item->data(0, Qt::UserRole).toInt()));
    });
}

void CColTreeCtrl::Rebuild(CollectibleKind kind, const QString& title) {
    QScopedValueRollback notify(m_notify, false);
    setUpdatesEnabled(false);
    clear();
    // clear() has deleted the items, so their pointers must go before anything reads them. Views
    // the new kind does not offer stay null, which SelectView and SetTitle test for.
    m_nodes.fill(nullptr);
    m_tree.Rebuild(kind, title);
    AddNodes(m_tree.Roots(), nullptr);
    // The initial view is only highlighted here; no ViewChosen goes out for it.
    if (QTreeWidgetItem* initial = m_nodes[static_cast<size_t>(CCollectionTree::kInitialView)])
        setCurrentItem(initial);
    setUpdatesEnabled(true);
}

void CColTreeCtrl::AddNodes(const std::vector<STreeNode>& nodes, QTreeWidgetItem* parent) {
    for (const STreeNode& node : nodes) {
        auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(this);
        item->setText(0, node.text);
        item->setIcon(0, m_icons.Icon(IconStrip::Tree, node.icon));
        item->setData(0, Qt::UserRole, static_cast<int>(node.view));
        m_nodes[static_cast<size_t>(node.view)] = item;
        AddNodes(node.children, item);
        item->setExpanded(node.expanded);
    }
}

void CColTreeCtrl::SelectView(ViewKind view) {
    QScopedValueRollback notify(m_notify, false);
    // For a view without a node the highlight is removed, while the current item stays.
    if (QTreeWidgetItem* node = m_nodes[static_cast<size_t>(view)])
        setCurrentItem(node);
    else
        clearSelection();
}

void CColTreeCtrl::SetTitle(const QString& title) {
    // The tree data takes the title even when no Collection node exists to show it.
    m_tree.SetTitle(title);
    if (QTreeWidgetItem* node = m_nodes[static_cast<size_t>(ViewKind::Collection)])
        node->setText(0, title);
}

void CColTreeCtrl::contextMenuEvent(QContextMenuEvent* event) {
    emit MenuRequested(event->globalPos());
}
