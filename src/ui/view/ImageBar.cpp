#include "ui/view/ImageBar.h"

#include "browse/CollectionTree.h"
#include "browse/Statistics.h"
#include "core/ColDoc.h"
#include "ui/view/HistogramWidget.h"
#include "ui/view/ImageCtrl.h"
#include "ui/view/Pictures.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QListView>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Captions are long; the list is as wide as the bar, whatever its entries.
constexpr int kMinimumListCharacters = 20;
constexpr int kVisibleEntries = 20;

// The view groups for which the bar has something to show; OnUpdate ignores the others.
bool IsServed(ViewGroup group) {
    return group == ViewGroup::Collectibles || group == ViewGroup::Gallery ||
           group == ViewGroup::Histogram;
}

} // namespace

// The strip comes before the list and the button in the class, because members are initialised in
// declaration order and both take it as parent.
CImageBar::CImageBar(CColDoc& doc, std::function<CCollectible*()> selectedItem, QWidget* parent)
    : QWidget(parent), m_doc(doc), m_selectedItem(std::move(selectedItem)),
      m_strip(new QWidget(this)), m_imageList(new QComboBox(m_strip)),
      m_close(new QToolButton(m_strip)), m_imageCtrl(new CImageCtrl(this)),
      m_histogram(new CHistogramWidget(this)) {
    setObjectName(QStringLiteral("imageBar"));
    setAccessibleName(tr("Image bar"));

    m_imageList->setObjectName(QStringLiteral("imageList"));
    m_imageList->setAccessibleName(tr("Pictures"));
    m_imageList->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_imageList->setMinimumContentsLength(kMinimumListCharacters);
    m_imageList->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_imageList->setMaxVisibleItems(kVisibleEntries);
    // A gallery of many pictures opens its list without measuring every entry.
    if (auto* popup = qobject_cast<QListView*>(m_imageList->view()))
        popup->setUniformItemSizes(true);

    // Read after the list's size settings above; it gives the strip its height and the close
    // button its square shape.
    const int stripHeight = m_imageList->sizeHint().height();
    m_close->setObjectName(QStringLiteral("closeImageBar"));
    m_close->setToolTip(tr("Close image bar"));
    m_close->setAccessibleName(tr("Close image bar"));
    m_close->setIcon(DataIcon(QStringLiteral("cancel")));
    m_close->setAutoRaise(true);
    m_close->setFixedSize(stripHeight, stripHeight);

    auto* stripLayout = new QHBoxLayout(m_strip);
    stripLayout->setContentsMargins(0, 0, 0, 0);
    stripLayout->setSpacing(0);
    stripLayout->addWidget(m_imageList);
    stripLayout->addWidget(m_close);
    m_strip->setFixedHeight(stripHeight);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_strip);
    layout->addWidget(m_imageCtrl, 1);
    layout->addWidget(m_histogram, 1);

    // activated comes only from the user's choice, so the setCurrentIndex calls made while filling
    // neither change m_galleryRow nor start another refresh.
    connect(m_imageList, &QComboBox::activated, this, &CImageBar::OnImageChosen);
    connect(m_close, &QToolButton::clicked, this, &CImageBar::CloseRequested);
    connect(m_imageCtrl, &CImageCtrl::DoubleClicked, this, &CImageBar::EditRequested);
    connect(m_imageCtrl, &CImageCtrl::MenuRequested, this, &CImageBar::ImageMenuRequested);
    connect(m_histogram, &CHistogramWidget::MenuRequested, this,
            &CImageBar::HistogramMenuRequested);
    // Gives the parts a consistent visibility before the first OnUpdate arrives.
    LayOut(m_view);
}

CImageBar::~CImageBar() = default;

void CImageBar::OnUpdate(UpdateHint hint, ViewKind view) {
    const ViewGroup group = GroupOfView(view);
    // The return comes before m_view is set: in a view the bar does not serve, it keeps the last
    // served view with its content.
    if (!IsServed(group))
        return;
    m_view = view;
    switch (hint) {
    case UpdateHint::ViewChanged:
        LayOut(view);
        // A view without rows selects no row: the pictures of the view left go too.
        [[fallthrough]];
    // These hints can change which pictures exist or whose they are, so the image list is rebuilt
    // from scratch.
    case UpdateHint::CollectibleAdded:
    case UpdateHint::CollectibleDeleted:
    case UpdateHint::HistoryMoved:
    case UpdateHint::EntryEdited:
    case UpdateHint::SearchItemEdited:
    case UpdateHint::RowSelected:
        if (group == ViewGroup::Gallery)
            FillGallery();
        else if (group == ViewGroup::Collectibles)
            FillItemImages();
        else
            Empty();
        break;
    // The list itself is unchanged here; a rebuild would throw away the entry just chosen.
    case UpdateHint::ImageChosen:
        if (group == ViewGroup::Gallery)
            ShowGalleryEntry();
        else if (group == ViewGroup::Collectibles)
            ShowChosenItemImage();
        else
            Empty();
        break;
    default:
        break;
    }
}

void CImageBar::LayOut(ViewKind view) {
    const ViewGroup group = GroupOfView(view);
    const bool pictures = group == ViewGroup::Collectibles || group == ViewGroup::Gallery;
    m_strip->setVisible(pictures);
    // Only the collectible views offer the close button; in Gallery the strip shows the list
    // alone.
    m_close->setVisible(group == ViewGroup::Collectibles);
    m_imageCtrl->setVisible(pictures);
    m_histogram->setVisible(group == ViewGroup::Histogram);
}

// Starts again at the first picture on each refill, whatever entry was chosen before. Without a
// selected item, or with one that has no pictures, both the list and the picture end up empty.
void CImageBar::FillItemImages() {
    m_imageList->clear();
    const CCollectible* item = m_selectedItem();
    if (!item || item->ImageCount() == 0) {
        m_imageCtrl->Clear();
        return;
    }
    QStringList captions;
    for (int i = 0; i < item->ImageCount(); ++i)
        captions << item->ImageCaption(i);
    m_imageList->addItems(captions);
    m_imageList->setCurrentIndex(0);
    m_imageCtrl->SetImage(item->ImageAt(0));
}

void CImageBar::ShowChosenItemImage() {
    const CCollectible* item = m_selectedItem();
    // The current index is -1 when nothing is chosen, and it is also checked against the item as
    // it is now.
    const int entry = m_imageList->currentIndex();
    if (item && entry >= 0 && entry < item->ImageCount())
        m_imageCtrl->SetImage(item->ImageAt(entry));
}

// Lists the pictures item by item, so an entry's index is its running number over the collection.
// With items of 2, 0 and 3 pictures, entry 3 is the second picture of the third item. The same
// number is passed to the document's ImageAt, so the two orders must agree.
void CImageBar::FillGallery() {
    m_imageList->clear();
    QStringList captions;
    const CItemList& items = m_doc.Items();
    for (int i = 0; i < items.Count(); ++i) {
        const CCollectible* item = items.At(i);
        for (int k = 0; k < item->ImageCount(); ++k)
            captions << item->ImageCaption(k);
    }
    m_imageList->addItems(captions);
    ShowGalleryEntry();
}

void CImageBar::ShowGalleryEntry() {
    // A remembered row beyond the end, such as row 4 in a list of three, yields an empty image.
    // m_galleryRow itself is kept, so the row counts again once the list is long enough.
    const SCollectionImage image =
        m_galleryRow < m_imageList->count() ? m_doc.ImageAt(m_galleryRow) : SCollectionImage();
    if (!image.item) {
        // Adding entries to an empty combo box selects its first one, so the selection is taken
        // away explicitly.
        m_imageList->setCurrentIndex(-1);
        m_imageCtrl->Clear();
        return;
    }
    m_imageList->setCurrentIndex(m_galleryRow);
    m_imageCtrl->SetImage(image.item->ImageAt(image.imageIndex));
}

// Leaves the histogram alone: its data have their own calls.
void CImageBar::Empty() {
    m_imageList->clear();
    m_imageCtrl->Clear();
}

void CImageBar::OnImageChosen(int entry) {
    // Stored before OnUpdate runs, since ShowGalleryEntry reads the row from here and not from the
    // list.
    m_galleryRow = entry;
    OnUpdate(UpdateHint::ImageChosen, m_view);
}

void CImageBar::SetHistogram(const SHistogramData& data) {
    m_histogram->SetData(data);
}

void CImageBar::ClearHistogram() {
    m_histogram->Clear();
}

int CImageBar::ImageEntries() const {
    return m_imageList->count();
}

CCollectible* CImageBar::GalleryItem() const {
    const int entry = m_imageList->currentIndex();
    // The list also serves the collectible views, where its index counts within one item, so it
    // means a collection picture only in Gallery.
    if (m_view != ViewKind::Gallery || entry < 0)
        return nullptr;
    // The document is not const: its items are ours to hand on for editing.
    return const_cast<CCollectible*>(m_doc.ImageAt(entry).item);
}

void CImageBar::LetGo() {
    Empty();
    ClearHistogram();
}

void CImageBar::ResetGalleryRow() {
    // Changes only the remembered row; what is shown follows at the next Gallery refresh.
    m_galleryRow = 0;
}

void CImageBar::RotateLeft() {
    m_imageCtrl->RotateLeft();
}

void CImageBar::RotateRight() {
    m_imageCtrl->RotateRight();
}

void CImageBar::SaveImageAs() {
    if (GroupOfView(m_view) == ViewGroup::Histogram)
        m_histogram->SaveAs();
    else
        m_imageCtrl->SaveAs();
}

void CImageBar::CopyImage() {
    if (GroupOfView(m_view) == ViewGroup::Histogram)
        m_histogram->CopyToClipboard();
    else
        m_imageCtrl->CopyToClipboard();
}

// Both parts get the same dialogs, because SaveImageAs may end in either.
void CImageBar::SetSaveDialogs(const SSaveDialogs& dialogs) {
    m_imageCtrl->SetSaveDialogs(dialogs);
    m_histogram->SetSaveDialogs(dialogs);
}
