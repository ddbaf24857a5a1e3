#include "ui/view/ImageBar.h"

#include "browse/Statistics.h"

CImageBar::CImageBar(CColDoc& doc, std::function<CCollectible*()> selectedItem, QWidget* parent)
    : QWidget(parent), m_doc(doc), m_selectedItem(std::move(selectedItem)) {
    setObjectName(QStringLiteral("imageBar"));
    setAccessibleName(tr("Image bar"));
}

CImageBar::~CImageBar() = default;

void CImageBar::OnUpdate(UpdateHint, ViewKind) {}
void CImageBar::SetHistogram(const SHistogramData&) {}
void CImageBar::ClearHistogram() {}
int CImageBar::ImageEntries() const {
    return 0;
}
CCollectible* CImageBar::GalleryItem() const {
    return nullptr;
}
void CImageBar::ResetGalleryRow() {}
void CImageBar::RotateLeft() {}
void CImageBar::RotateRight() {}
void CImageBar::SaveImageAs() {}
void CImageBar::CopyImage() {}
