#pragma once

#include "browse/CurrentView.h"
#include "browse/ListModel.h"
#include "core/ColDoc.h"
#include "core/Interfaces.h"
#include "ui/view/ListFilterRunner.h"
#include "ui/view/ListTableModel.h"
#include "ui/view/RowIcons.h"

#include <QWidget>

#include <array>

class CColListCtrl;
class CColTreeCtrl;
class CFilterBox;
class CFlagsDb;
class CImageBar;
class QSplitter;

// The main view: the filter box over the list above the image bar, and the
// collection tree that the frame docks beside them. It takes every refresh of the
// document, passes it to the tree, the list and the image bar, lays out its panes
// and then tells the frame. Each view keeps the filter typed for it.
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
    // The list once the filter's pass is over: what printing and saving read.
    const CListModel& ShownList();
    CListTableModel& ListAdapter() { return m_adapter; }
    CImageBar& ImageBar() { return *m_imageBar; }
    CFilterBox& FilterBox() { return *m_filterBox; }
    CListFilterRunner& FilterRunner() { return m_filterRunner; }

    // After a document was created or opened.
    // Shows the document anew, after its contents were replaced.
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
    // Ctrl+E: the filter box takes the keys.
    void FocusFilter();
    // Selects the row of an item or entry, once the filter's pass is over; a filter
    // that hides the row is emptied. False when the list has no such row.
    bool SelectRowOf(std::uint32_t rowData);

signals:
    // After the view's own part of a refresh: the frame's part.
    void Updated(UpdateHint hint);
    // The filter changed the rows shown: the frame's counters follow.
    void RowsFiltered();

protected:
    // The first show splits the height between the list and the image bar.
    void showEvent(QShowEvent* event) override;

private:
    void RefreshList(UpdateHint hint);
    // The whole list again, with the items that were selected still selected.
    void RefreshKeepingSelection();
    void FillList();
    void OnFilterTyped(const QString& text);
    // Shows the filter the current view keeps, in the box and in the list.
    void ApplyViewFilter();
    // After an undo or redo: the rows again, what came back or changed selected.
    void ShowHistoryMove();
    void LayOutPanes();
    void OnCurrentRowChanged(int row);

    CColDoc& m_doc;
    CRowIcons m_icons;
    CListModel m_list;
    CListTableModel m_adapter;
    CColListCtrl* m_listCtrl;
    CFilterBox* m_filterBox;
    // The filter box over the list.
    QWidget* m_listPane;
    CListFilterRunner m_filterRunner;
    std::array<QString, kViewKindCount> m_filterTexts;
    CColTreeCtrl* m_tree;
    CImageBar* m_imageBar;
    QSplitter* m_splitter;
    // Whether the image bar is wanted, per view; Gallery always.
    std::array<bool, kViewKindCount> m_imageBarWanted{};
    // The split is stored, or was made at the first show.
    bool m_splitStored = false;
    // From ContentsReplacing to InitialUpdate: the lists are being replaced.
    bool m_replacing = false;
};
