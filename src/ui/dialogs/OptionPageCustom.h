#pragma once

#include <QWidget>

class CCollection;
class CCustomFieldNames;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

// The custom field names and switches of the five lists as a tree: a group node per
// list, checked when its custom fields page is shown, and under it the five fields
// with their names as editable labels, checked when the field is available.
class COptionPageCustom : public QWidget {
    Q_OBJECT
public:
    explicit COptionPageCustom(const CCollection& collection, QWidget* parent = nullptr);

    // Writes every check and label that differs from the lists into them; true when
    // anything was written.
    bool WriteTo(CCollection& collection) const;

    QTreeWidget& Tree() { return *m_tree; }

private:
    void OnCurrentChanged(QTreeWidgetItem* current);
    void EditLabel();

    QTreeWidget* m_tree;
    QPushButton* m_edit;
};
