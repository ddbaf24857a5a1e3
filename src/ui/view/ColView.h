#pragma once

#include "browse/CurrentView.h"
#include "browse/ListModel.h"
#include "core/ColDoc.h"
#include "core/Interfaces.h"
#include "ui/view/ListTableModel.h"
#include "ui/view/RowIcons.h"

#include <QWidget>

#include <array>

class CColListCtrl;
class CColTreeCtrl;
class CFlagsDb;
class CImageBar;
class QSplitter;

// The main view: the list above the image bar, and the collection tree that the
// frame docks beside them. It takes every refresh of the document, passes it to the
// tree, the list and the image bar, lays out its panes and then tells the frame.
class CColView : public QWidget, public IDocObserver {
    Q_OBJECT
public:
    CColView(CColDoc& doc, CFlagsDb& flags, QWidget* parent = nullptr);
    // Stores the image bar wishes per view.
    ~CColView() override;

    CColDoc& Doc() { return m_doc; }
    CColTreeCtrl& Tree() { return *m_tree; }
    CColListCtrl& ListCtrl() { return *m_listCtrl; }
    CListModel& List() { return m_list; }
    CListTableModel& ListAdapter() { return m_adapter; }
    CImageBar& ImageBar() { return *m_imageBar; }

    // After a document was created or opened.
    void InitialUpdate();
    void OnUpdate(UpdateHint hint) override;

    // The element of the selected row; in Gallery the collectible of the chosen picture.
    SRowElement SelectedElement();
    // The keys of the items of the selected rows, in list order; none outside the
    // collectible views.
    std::vector<std::uint32_t> SelectedItemKeys();
    // The image bar wish of the current view.
    bool ImageBarWanted() const;
    // Flips the wish of the current view and lays out the panes again.
    void ToggleImageBar();
    void HideImageBar();

signals:
    // After the view's own part of a refresh: the frame's part.
    void Updated(UpdateHint hint);

private:
    void RefreshList(UpdateHint hint);
    // The whole list again, with the items that were selected still selected.
    void RefreshKeepingSelection();
    void FillList();
    void LayOutPanes();
    void OnCurrentRowChanged(int row);

    CColDoc& m_doc;
    CRowIcons m_icons;
    CListModel m_list;
    CListTableModel m_adapter;
    CColListCtrl* m_listCtrl;
    CColTreeCtrl* m_tree;
    CImageBar* m_imageBar;
    QSplitter* m_splitter;
    // Whether the image bar is wanted, per view; Gallery always.
    std::array<bool, kViewKindCount> m_imageBarWanted{};
};
