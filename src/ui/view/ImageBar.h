#pragma once

#include "core/Types.h"
#include "ui/view/SaveDialogs.h"

#include <QWidget>

#include <functional>

class CColDoc;
class CCollectible;
class CHistogramWidget;
class CImageCtrl;
class QComboBox;
class QToolButton;
struct SHistogramData;

// The lower pane of the main view: the pictures of the selected collectible, the
// whole collection's pictures in Gallery, or the histogram of the By Year, By
// Century and By Income Year views.
class CImageBar : public QWidget {
    Q_OBJECT
public:
    // selectedItem gives the collectible of the list's selected row, or null.
    CImageBar(CColDoc& doc, std::function<CCollectible*()> selectedItem, QWidget* parent = nullptr);
    ~CImageBar() override;

    // The refresh for a hint in the current view.
    void OnUpdate(UpdateHint hint, ViewKind view);
    // The histogram data of the view shown; cleared at every refresh.
    void SetHistogram(const SHistogramData& data);
    void ClearHistogram();

    // Entries of the image list.
    int ImageEntries() const;
    // The collectible that owns the chosen Gallery entry; null without one.
    CCollectible* GalleryItem() const;
    // A new document: Gallery opens on its first entry again.
    void ResetGalleryRow();
    // The document's contents are being replaced: no picture, entry or chart of them stays.
    void LetGo();

    // The picture commands; in the histogram views they act on the chart.
    void RotateLeft();
    void RotateRight();
    void SaveImageAs();
    void CopyImage();
    // The save dialogs of the picture and of the chart.
    void SetSaveDialogs(const SSaveDialogs& dialogs);

    QComboBox& ImageList() { return *m_imageList; }
    CImageCtrl& ImageCtrl() { return *m_imageCtrl; }
    CHistogramWidget& Histogram() { return *m_histogram; }

signals:
    // The close button: hide the bar in the current view.
    void CloseRequested();
    // A double click on the picture.
    void EditRequested();
    // A right click on the picture or the chart (global position).
    void ImageMenuRequested(const QPoint& globalPos);
    void HistogramMenuRequested(const QPoint& globalPos);

private:
    void LayOut(ViewKind view);
    void FillItemImages();
    void ShowChosenItemImage();
    void FillGallery();
    void ShowGalleryEntry();
    void Empty();
    void OnImageChosen(int entry);

    CColDoc& m_doc;
    std::function<CCollectible*()> m_selectedItem;
    QWidget* m_strip;
    QComboBox* m_imageList;
    QToolButton* m_close;
    CImageCtrl* m_imageCtrl;
    CHistogramWidget* m_histogram;
    ViewKind m_view = ViewKind::Collection;
    // The Gallery entry chosen last in the image list, in whatever view.
    int m_galleryRow = 0;
};
