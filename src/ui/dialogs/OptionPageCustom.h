#pragma once

#include "ui/sheets/SheetPage.h"

class CCollection;
class CCustomFieldNames;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

// The custom field names and switches of the five lists as a tree: a group node per
// list, checked when its custom fields page is shown, and under it the five fields
// with their names as editable labels, checked when the field is available.
class COptionPageCustom : public CSheetPage {
    Q_OBJECT
public:
    explicit COptionPageCustom(CCollection& collection);

    // Writes every check and label that differs from the lists into them.
    PageChanges WriteBack() override;

    QTreeWidget& Tree() { return *m_tree; }

private:
    void OnCurrentChanged(QTreeWidgetItem* current);
    void EditLabel();

    CCollection& m_collection;
    QTreeWidget* m_tree;
    QPushButton* m_edit;
};
