#include "ui/view/ColView.h"

#include "browse/CollectionTree.h"
#include "browse/Statistics.h"
#include "core/AppSettings.h"
#include "ui/view/ColListCtrl.h"
#include "ui/view/ColTreeCtrl.h"
#include "ui/view/FilterBox.h"
#include "ui/view/ImageBar.h"

#include <QApplication>
#include <QComboBox>
#include <QSet>
#include <QSplitter>
#include <QVBoxLayout>

namespace {

// The views whose image bar wish is stored, with its setting.
struct SStoredWish {
    ViewKind view;
    const SIntSetting& setting;
};

// The constructor reads and the destructor writes through this one table, so a view listed here is
// both restored and stored.
const std::array<SStoredWish, 9>& StoredWishes() {
    static const std::array<SStoredWish, 9> wishes{{
        {ViewKind::Collection, Settings::ViewImageCollection},
        {ViewKind::ByYear, Settings::ViewImageByYear},
        {ViewKind::ByCentury, Settings::ViewImageByCentury},
        {ViewKind::WithoutYear, Settings::ViewImageByEmptyYear},
        {ViewKind::ByIncomeYear, Settings::ViewImageByYearIncome},
        {ViewKind::WantList, Settings::ViewImageWantList},
        {ViewKind::Deleted, Settings::ViewImageDeleted},
        {ViewKind::Duplicates, Settings::ViewImageDuplicates},
        {ViewKind::Commemorative, Settings::ViewImageByCommemorative},
    }};
    return wishes;
}

constexpr int kMinimumPane = 80;
// The default share of the list in the height of the list and the image bar.
constexpr double kListShare = 0.8;

// Depends on the order of the UpdateHint values: everything from CollectibleAdded to ContactAdded
// and from CollectibleDeleted to ContactDeleted counts, both ends included. A new value placed
// inside either range becomes an item change too.
bool IsItemChange(UpdateHint hint) {
    const int value = static_cast<int>(hint);
    return (value >= static_cast<int>(UpdateHint::CollectibleAdded) &&
            value <= static_cast<int>(UpdateHint::ContactAdded)) ||
           (value >= static_cast<int>(UpdateHint::CollectibleDeleted) &&
            value <= static_cast<int>(UpdateHint::ContactDeleted));
}

bool IsDeletion(UpdateHint hint) {
    const int value = static_cast<int>(hint);
    return value >= static_cast<int>(UpdateHint::CollectibleDeleted) &&
           value <= static_cast<int>(UpdateHint::ContactDeleted);
}

} // namespace

CColView::CColView(CColDoc& doc, CFlagsDb& flags, QWidget* parent)
    : QWidget(parent), m_doc(doc), m_icons(flags), m_list(doc), m_adapter(m_list, m_icons),
      m_listCtrl(new CColListCtrl(m_adapter)), m_filterBox(new CFilterBox), m_listPane(new QWidget),
      m_filterRunner(m_adapter, *m_listCtrl), m_tree(new CColTreeCtrl(m_icons)),
      m_imageBar(new CImageBar(doc, [this] { return SelectedElement().item; })),
      m_splitter(new QSplitter(Qt::Vertical, this)) {
    setObjectName(QStringLiteral("mainView"));
    for (const SStoredWish& wish : StoredWishes())
        m_imageBarWanted[static_cast<size_t>(wish.view)] = CAppSettings::Read(wish.setting) != 0;
    m_imageBarWanted[static_cast<size_t>(ViewKind::Gallery)] = true;

    m_splitter->setObjectName(QStringLiteral("viewSplitter"));
    m_splitter->setChildrenCollapsible(false);
    m_splitter->setHandleWidth(5);
    m_listPane->setObjectName(QStringLiteral("listPane"));
    auto* paneLayout = new QVBoxLayout(m_listPane);
    paneLayout->setContentsMargins(0, 0, 0, 0);
    paneLayout->setSpacing(0);
    paneLayout->addWidget(m_filterBox);
    paneLayout->addWidget(m_listCtrl, 1);
    m_splitter->addWidget(m_listPane);
    m_splitter->addWidget(m_imageBar);
    m_listPane->setMinimumHeight(kMinimumPane);
    m_imageBar->setMinimumHeight(kMinimumPane);
    // The list's height is read, never written: dragging lasts for this run only. Until
    // one is stored the list takes most of the height once it is known (showEvent).
    m_splitStored = CAppSettings::HasValue(QString::fromLatin1(Settings::SplitterPosition.section),
                                           QString::fromLatin1(Settings::SplitterPosition.name));
    if (m_splitStored) {
        const int listHeight = CAppSettings::Read(Settings::SplitterPosition);
        m_splitter->setSizes({listHeight, std::max(kMinimumPane, 400 - listHeight)});
    }
    m_splitter->setStretchFactor(0, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_splitter);

    m_list.ReadLayouts();
    m_listCtrl->ApplyBackground();
    connect(m_tree, &CColTreeCtrl::ViewChosen, this,
            [this](ViewKind view) { m_doc.SetCurrentView(view, true); });
    connect(m_listCtrl, &CColListCtrl::CurrentRowChanged, this, &CColView::OnCurrentRowChanged);
    connect(m_imageBar, &CImageBar::CloseRequested, this, &CColView::HideImageBar);
    connect(m_filterBox, &CFilterBox::TextTyped, this, &CColView::OnFilterTyped);
    connect(m_filterBox, &CFilterBox::FocusGained, &m_filterRunner, &CListFilterRunner::Prepare);
    connect(m_filterBox, &CFilterBox::ListRequested, this, [this] {
        m_listCtrl->setFocus(Qt::OtherFocusReason);
        if (m_listCtrl->SelectedRow() < 0)
            m_listCtrl->SelectRow(0);
    });
    connect(&m_filterRunner, &CListFilterRunner::RowsChanged, this, [this] {
        m_filterBox->ShowNote(UnknownFieldsNote(m_list.UnknownFilterFields()));
        emit RowsFiltered();
    });
    m_doc.AddObserver(this);
}

CColView::~CColView() {
    // Leaves the document first, so that no hint reaches a view that is being destroyed.
    m_doc.RemoveObserver(this);
    for (const SStoredWish& wish : StoredWishes())
        CAppSettings::Write(wish.setting, m_imageBarWanted[static_cast<size_t>(wish.view)] ? 1 : 0);
}

void CColView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (m_splitStored)
        return;
    m_splitStored = true;
    const int total = m_splitter->height();
    const int list = std::max(kMinimumPane, static_cast<int>(total * kListShare));
    m_splitter->setSizes({list, std::max(kMinimumPane, total - list)});
}

void CColView::InitialUpdate() {
    m_replacing = false;
    m_imageBar->ResetGalleryRow();
    m_list.ForgetRows();
    m_filterTexts.fill({});
    OnUpdate(UpdateHint::Rebuild);
    OnUpdate(UpdateHint::ViewChanged);
}

void CColView::OnUpdate(UpdateHint hint) {
    // The rows and pictures point into the lists being replaced, and the progress of
    // the filling repaints the window: nothing of the document is shown until
    // InitialUpdate, whatever the filling tells on the way.
    if (hint == UpdateHint::ContentsReplacing) {
        m_replacing = true;
        m_adapter.Empty();
        m_imageBar->LetGo();
    }
    if (m_replacing && hint != UpdateHint::Closing) {
        emit Updated(hint);
        return;
    }
    const ViewKind view = m_doc.CurrentView();
    switch (hint) {
    case UpdateHint::Rebuild:
        m_tree->Rebuild(m_doc.Kind(), m_doc.Options().title);
        break;
    case UpdateHint::ViewChanged:
    // A search switches to its results without a view change of its own.
    case UpdateHint::SearchFinished:
        m_tree->SelectView(view);
        break;
    case UpdateHint::TitleChanged:
    case UpdateHint::HistoryMoved:
        m_tree->SetTitle(m_doc.Options().title);
        break;
    default:
        break;
    }
    RefreshList(hint);
    m_imageBar->OnUpdate(hint, view);
    LayOutPanes();
    emit Updated(hint);
}

void CColView::RefreshList(UpdateHint hint) {
    const ViewKind view = m_doc.CurrentView();
    if (hint == UpdateHint::KindSet) {
        m_adapter.headerDataChanged(Qt::Horizontal, 0, std::max(0, m_adapter.columnCount() - 1));
    } else if (IsItemChange(hint)) {
        const int selected = m_listCtrl->SelectedRow();
        m_adapter.Refresh();
        m_filterRunner.Resume();
        // The row after the deleted ones takes their place, so a second Delete goes on.
        if (IsDeletion(hint) && selected >= 0 && m_listCtrl->SelectedRow() < 0 &&
            m_list.RowCount() > 0)
            m_listCtrl->SelectRow(std::min(selected, m_list.RowCount() - 1));
        if (GroupOfView(view) == ViewGroup::Histogram)
            m_imageBar->SetHistogram(HistogramData(m_doc, view));
    } else if ((hint == UpdateHint::ViewChanged && view != ViewKind::Gallery) ||
               hint == UpdateHint::SearchFinished) {
        FillList();
    } else if (hint == UpdateHint::ItemsEdited) {
        RefreshKeepingSelection();
        if (GroupOfView(view) == ViewGroup::Histogram)
            m_imageBar->SetHistogram(HistogramData(m_doc, view));
    } else if (hint == UpdateHint::EntryEdited) {
        const int row = m_listCtrl->SelectedRow();
        const std::optional<int> source =
            row >= 0 ? std::optional(m_list.RowSource(row)) : std::nullopt;
        m_adapter.RefreshRow(row);
        m_filterRunner.Resume(source);
    } else if (hint == UpdateHint::Closing) {
        m_list.SaveLayouts();
    } else if (hint == UpdateHint::HistoryMoved) {
        ShowHistoryMove();
    }
}

void CColView::ShowHistoryMove() {
    const ViewKind view = m_doc.CurrentView();
    const SHistoryEffect& effect = m_doc.LastHistoryEffect();
    // Renamed custom fields retitle the columns: the view is filled again.
    if (effect.namesChanged && view != ViewKind::Gallery) {
        // Filling also selects the remembered row; the selection by key below then replaces it in
        // views whose rows carry item or entry keys.
        FillList();
    } else {
        m_adapter.Refresh();
        if (GroupOfView(view) == ViewGroup::Histogram)
            m_imageBar->SetHistogram(HistogramData(m_doc, view));
    }
    // What RowData means depends on the view, so the keys of the history step are taken from the
    // matching list. When none of them is shown, SelectRowsOf clears the selection.
    switch (RowNumberOfView(view)) {
    case RowNumber::ItemKey:
        m_listCtrl->SelectRowsOf(effect.items);
        break;
    case RowNumber::EntryKey:
        // Relies on EntriesOfView giving a value for each view whose rows carry entry keys.
        m_listCtrl->SelectRowsOf(effect.entries[static_cast<size_t>(*EntriesOfView(view))]);
        break;
    default:
        break;
    }
}

void CColView::FillList() {
    const ViewKind view = m_doc.CurrentView();
    // Cleared for every view first, so that one without a histogram does not keep the diagram of
    // the view before it.
    m_imageBar->ClearHistogram();
    m_adapter.Fill(view);
    if (GroupOfView(view) == ViewGroup::Histogram)
        m_imageBar->SetHistogram(HistogramData(m_doc, view));
    // The row is selected before the view's filter is applied again, since the filter can change
    // row numbers.
    if (const std::optional<int> row = m_list.RememberedRow())
        m_listCtrl->SelectRow(*row);
    else
        m_listCtrl->clearSelection();
    ApplyViewFilter();
}

void CColView::ApplyViewFilter() {
    const QString& text = m_filterTexts[static_cast<size_t>(m_doc.CurrentView())];
    m_filterBox->SetText(text);
    // An empty text clears the note left by the former view; any other text takes the same path as
    // typing.
    if (text.isEmpty())
        m_filterBox->ShowNote({});
    else
        OnFilterTyped(text);
}

void CColView::OnFilterTyped(const QString& text) {
    // Stored under the current view, an emptied text included, so returning to a view brings back
    // what was last left in its box.
    m_filterTexts[static_cast<size_t>(m_doc.CurrentView())] = text;
    m_filterRunner.Apply(CListFilter::Parse(text));
}

// Completes a filter run still under way, so the caller does not read a list that is only partly
// filtered.
const CListModel& CColView::ShownList() {
    m_filterRunner.Finish();
    return m_list;
}

void CColView::FocusFilter() {
    // In Gallery the pane with the box can be hidden, and the request is then ignored.
    if (m_listPane->isVisibleTo(this))
        m_filterBox->TakeFocus();
}

bool CColView::SelectRowOf(std::uint32_t rowData) {
    m_filterRunner.Finish();
    std::optional<int> row = m_list.RowOfData(rowData);
    // A row missing from a filtered list may only be hidden by the filter, so the view's filter
    // text is given up and the lookup repeated. An unfiltered list without the row gives false and
    // leaves the selection alone.
    if (!row && m_list.IsFiltered()) {
        m_filterBox->SetText({});
        OnFilterTyped({});
        row = m_list.RowOfData(rowData);
    }
    if (row)
        m_listCtrl->SelectRow(*row);
    return row.has_value();
}

void CColView::LayOutPanes() {
    const ViewKind view = m_doc.CurrentView();
    const ViewGroup group = GroupOfView(view);
    const bool withBar = (group == ViewGroup::Collectibles || group == ViewGroup::Histogram ||
                          group == ViewGroup::Gallery) &&
                         m_imageBarWanted[static_cast<size_t>(view)];
    // Gallery with its bar wanted shows the bar alone. Every other case shows the list, so the two
    // are never hidden together.
    const bool withList = !withBar || group != ViewGroup::Gallery;
    // Focus given to the view goes to what the arrows browse: the pictures in Gallery.
    QWidget* focusTarget = withList ? static_cast<QWidget*>(m_listCtrl) : &m_imageBar->ImageList();
    // Read before any pane is hidden, because Qt moves the focus away from a widget that
    // disappears.
    QWidget* focused = QApplication::focusWidget();
    // The filter box keeps the keys while the list is shown.
    const bool focusInside =
        isAncestorOf(focused) && !(withList && m_filterBox->isAncestorOf(focused));
    setFocusProxy(focusTarget);
    // isVisibleTo looks at the state within this view, so the comparison also holds while the
    // window itself is not shown.
    if (m_listPane->isVisibleTo(this) != withList)
        m_listPane->setVisible(withList);
    if (m_imageBar->isVisibleTo(this) != withBar)
        m_imageBar->setVisible(withBar);
    // Focus moves only if it was already inside this view; an update must not pull it from the
    // tree or another window.
    if (focusInside && !focusTarget->hasFocus())
        focusTarget->setFocus();
}

void CColView::OnCurrentRowChanged(int row) {
    // Having no current row is not remembered, so FillList can still return to the last real one.
    if (row < 0)
        return;
    m_list.RememberRow(row);
    m_imageBar->OnUpdate(UpdateHint::RowSelected, m_doc.CurrentView());
    emit Updated(UpdateHint::RowSelected);
}

// Edits can reorder rows, so the selection is held as keys during the refresh. If keys 11 and 15
// go from rows 2 and 5 to rows 1 and 4, rows 1 and 4 are selected afterwards.
void CColView::RefreshKeepingSelection() {
    const std::vector<int> selectedRows = m_listCtrl->SelectedRows();
    QSet<std::uint32_t> selected;
    for (const int row : selectedRows)
        selected.insert(m_list.RowData(row));
    const int current = m_listCtrl->SelectedRow();
    const std::optional<std::uint32_t> currentKey =
        current >= 0 ? std::optional(m_list.RowData(current)) : std::nullopt;
    m_adapter.Refresh();
    // The selection is found again among every row the filter lets through.
    m_filterRunner.Resume();
    m_filterRunner.Finish();
    std::vector<int> rows;
    // Walking down the list gives SelectRows the ascending rows it needs. With nothing selected
    // before, the loop ends at once and SelectRows clears the selection.
    for (int row = 0; row < m_list.RowCount() && !selected.isEmpty(); ++row)
        if (selected.contains(m_list.RowData(row)))
            rows.push_back(row);
    m_listCtrl->SelectRows(rows);
    if (!currentKey)
        return;
    // NoUpdate moves the current row and leaves the selected rows as they are; ClearAndSelect
    // would drop them. If several rows carry the key, the last becomes current.
    for (const int row : rows)
        if (m_list.RowData(row) == *currentKey)
            m_listCtrl->selectionModel()->setCurrentIndex(m_adapter.index(row, 0),
                                                          QItemSelectionModel::NoUpdate);
}

std::vector<std::uint32_t> CColView::SelectedItemKeys() {
    std::vector<std::uint32_t> keys;
    // In other views the row data is no item key, so the result is empty even with rows selected.
    if (RowNumberOfView(m_doc.CurrentView()) != RowNumber::ItemKey)
        return keys;
    for (const int row : m_listCtrl->SelectedRows())
        keys.push_back(m_list.RowData(row));
    return keys;
}

SRowElement CColView::SelectedElement() {
    // Gallery's choice lives in the image bar, so the list's selection is not asked and only the
    // item is filled in.
    if (m_doc.CurrentView() == ViewKind::Gallery) {
        SRowElement element;
        element.item = m_imageBar->GalleryItem();
        return element;
    }
    const int row = m_listCtrl->SelectedRow();
    if (row < 0 || row >= m_list.RowCount())
        return {};
    return ElementOfRow(m_doc, m_list.RowData(row));
}

bool CColView::ImageBarWanted() const {
    return m_imageBarWanted[static_cast<size_t>(m_doc.CurrentView())];
}

void CColView::ToggleImageBar() {
    bool& wanted = m_imageBarWanted[static_cast<size_t>(m_doc.CurrentView())];
    wanted = !wanted;
    // Sent to this view directly; LayOutPanes reads the changed wish and shows or hides the bar.
    OnUpdate(UpdateHint::ImageBarToggled);
}

void CColView::HideImageBar() {
    // Sets the wish instead of flipping it, so a repeated close request keeps the bar closed.
    m_imageBarWanted[static_cast<size_t>(m_doc.CurrentView())] = false;
    OnUpdate(UpdateHint::ImageBarToggled);
}
