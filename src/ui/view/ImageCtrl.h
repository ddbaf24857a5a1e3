#pragma once

#include "core/ItemImage.h"
#include "ui/view/SaveDialogs.h"

#include <QImage>
#include <QWidget>

#include <optional>

// The picture area of the image bar and of the edit sheets' images page: one
// picture of its own, drawn at its size or reduced to fit, never enlarged. Turning
// it changes only this copy, never the collectible's picture.
class CImageCtrl : public QWidget {
    Q_OBJECT
public:
    explicit CImageCtrl(QWidget* parent = nullptr);

    // Takes a copy of the picture, unturned, and repaints.
    void SetImage(const CItemImage& picture);
    void Clear();
    bool HasImage() const { return m_picture.has_value(); }
    // The picture as decoded for the area, turned: at its own size, or a JPEG
    // reduced no smaller than the area; null without a picture or when its bytes
    // cannot be decoded.
    const QImage& ShownImage() const { return m_shown; }

    // A quarter turn counter-clockwise or clockwise.
    void RotateLeft();
    void RotateRight();
    // Through the save dialog of the picture's own format: the bytes as kept, or the
    // turned picture encoded again in that format.
    void SaveAs();
    void CopyToClipboard() const;
    void SetSaveDialogs(SSaveDialogs dialogs) { m_dialogs = std::move(dialogs); }

    // Where a picture of a size is drawn in an area: at its own size, or reduced
    // keeping its proportions; centred.
    static QRect PictureRect(QSize picture, QSize area);

signals:
    // A right click (global position); the owner shows its menu.
    void MenuRequested(const QPoint& globalPos);
    void DoubleClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void Turn(int quarterTurns);
    void ShowTurned();
    void DescribePicture();
    // The area in device pixels.
    QSize AreaSize() const;
    void DecodeFor(QSize area);
    QImage Turned(const QImage& image) const;
    QSize TurnedFullSize() const;

    SSaveDialogs m_dialogs;
    std::optional<CItemImage> m_picture;
    QImage m_decoded;
    // The picture's own size, unturned; the decoded one may be smaller.
    QSize m_fullSize;
    // Quarter turns clockwise, 0 to 3.
    int m_turns = 0;
    QImage m_shown;
    // The shown picture reduced for the last area painted.
    QImage m_reduced;
};
