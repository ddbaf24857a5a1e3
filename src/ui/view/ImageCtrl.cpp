#include "ui/view/ImageCtrl.h"

#include "ui/view/AccessibleRole.h"
#include "ui/view/PictureCodec.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QSaveFile>
#include <QTransform>

namespace {

const QColor kAreaColour(204, 221, 254);
const QColor kTextColour(Qt::black);
// The empty area's text sits in a band this much above the middle.
constexpr int kTextRaise = 20;
constexpr int kRightAngle = 90;
constexpr int kFullTurn = 4;

const char* const kNoImage = QT_TRANSLATE_NOOP("CImageCtrl", "No image or photo to view.");
const char* const kCannotDisplay =
    QT_TRANSLATE_NOOP("CImageCtrl", "This picture cannot be displayed.");
const char* const kUnableToSave =
    QT_TRANSLATE_NOOP("CImageCtrl", "Unable to save image into the specified file.");
const char* const kUnableToSaveInto =
    QT_TRANSLATE_NOOP("CImageCtrl", "Unable to save image into the specified file:\n\n%1");

// "JPG files (*.jpg *.jpeg)" and "jpg" from a row of the format table.
QString FilterOf(const SImageTypeRow& row) {
    // Qt separates the patterns of a file filter with spaces, the table with semicolons.
    return QStringLiteral("%1 (%2)").arg(QLatin1String(row.description),
                                         QString::fromLatin1(row.pattern).replace(u';', u' '));
}

QString SuffixOf(const SImageTypeRow& row) {
    // The first pattern without its "*.": "*.jpg;*.jpeg" gives "*.jpg" and then "jpg".
    return QString::fromLatin1(row.pattern).section(u';', 0, 0).mid(2);
}

// Empty bytes count as failure before the file is touched. QSaveFile replaces the target only on
// commit, so a failed write leaves an existing file as it was.
bool WriteFile(const QString& path, const QByteArray& bytes) {
    if (bytes.isEmpty())
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

} // namespace

CImageCtrl::CImageCtrl(QWidget* parent) : QWidget(parent), m_dialogs(StandardSaveDialogs()) {
    setObjectName(QStringLiteral("imageCtrl"));
    SetAccessibleRole(*this, QAccessible::Graphic);
    setAccessibleName(tr("Picture"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(40, 40);
    DescribePicture();
}

void CImageCtrl::SetImage(const CItemImage& picture) {
    // The same bytes (still shared with the copy held) need no second decode.
    const bool sameBytes = m_picture && m_picture->GetType() == picture.GetType() &&
                           m_picture->SharesBytesWith(picture);
    m_picture = picture;
    m_turns = 0;
    if (!sameBytes)
        DecodeFor(AreaSize());
    ShowTurned();
}

QSize CImageCtrl::AreaSize() const {
    return (QSizeF(size()) * devicePixelRatioF()).toSize();
}

void CImageCtrl::DecodeFor(QSize area) {
    // The pixels lie unturned: a quarter turn fits them into the area the other way.
    SDecodedPicture decoded =
        DecodePicture(*m_picture, nullptr, m_turns % 2 == 0 ? area : area.transposed());
    m_decoded = std::move(decoded.pixels);
    m_fullSize = decoded.fullSize;
}

QImage CImageCtrl::Turned(const QImage& image) const {
    return m_turns == 0 ? image : image.transformed(QTransform().rotate(kRightAngle * m_turns));
}

QSize CImageCtrl::TurnedFullSize() const {
    return m_turns % 2 == 0 ? m_fullSize : m_fullSize.transposed();
}

void CImageCtrl::Clear() {
    m_picture.reset();
    m_decoded = QImage();
    m_fullSize = QSize();
    m_turns = 0;
    ShowTurned();
}

void CImageCtrl::RotateLeft() {
    Turn(-1);
}

void CImageCtrl::RotateRight() {
    Turn(1);
}

void CImageCtrl::Turn(int quarterTurns) {
    if (m_decoded.isNull())
        return;
    // Keeps the count in 0 to 3, also for left turns, as % keeps the sign: from 0, -1 gives -1 % 4
    // = -1, then 3, which is 270 degrees to the right.
    m_turns = ((m_turns + quarterTurns) % kFullTurn + kFullTurn) % kFullTurn;
    ShowTurned();
}

void CImageCtrl::ShowTurned() {
    m_shown = Turned(m_decoded);
    m_reduced = QImage();
    DescribePicture();
    update();
}

void CImageCtrl::DescribePicture() {
    if (!m_picture)
        setAccessibleDescription(tr(kNoImage));
    else if (m_shown.isNull())
        setAccessibleDescription(m_picture->GetTitle() + QStringLiteral(": ") + tr(kCannotDisplay));
    else
        setAccessibleDescription(tr("%1, %2 by %3 pixels")
                                     .arg(m_picture->GetTitle())
                                     .arg(TurnedFullSize().width())
                                     .arg(TurnedFullSize().height()));
}

// Reduces but never enlarges: 800 by 600 in an area of 400 by 400 becomes 400 by 300 at (0, 50),
// while 100 by 100 keeps its size at (150, 150).
QRect CImageCtrl::PictureRect(QSize picture, QSize area) {
    QSize size = picture;
    if (size.width() > area.width() || size.height() > area.height())
        size = picture.scaled(area, Qt::KeepAspectRatio);
    return {QPoint((area.width() - size.width()) / 2, (area.height() - size.height()) / 2), size};
}

void CImageCtrl::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), kAreaColour);
    if (m_shown.isNull()) {
        painter.setPen(kTextColour);
        painter.drawText(rect().translated(0, -kTextRaise), Qt::AlignCenter,
                         tr(m_picture ? kCannotDisplay : kNoImage));
        return;
    }
    // Work in device pixels, so that a picture is drawn one to one on any screen.
    const qreal ratio = devicePixelRatioF();
    const QSize area = AreaSize();
    const QRect target = PictureRect(TurnedFullSize(), area);
    // The area grew beyond a picture decoded smaller: decoded again for it.
    if ((target.width() > m_shown.width() || target.height() > m_shown.height()) &&
        m_decoded.size() != m_fullSize) {
        DecodeFor(area);
        m_shown = Turned(m_decoded);
        m_reduced = QImage();
    }
    const QImage* drawn = &m_shown;
    if (target.size() != m_shown.size()) {
        if (m_reduced.size() != target.size())
            m_reduced =
                m_shown.scaled(target.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        drawn = &m_reduced;
    }
    painter.save();
    painter.scale(1 / ratio, 1 / ratio);
    painter.drawImage(target.topLeft(), *drawn);
    painter.restore();
}

void CImageCtrl::contextMenuEvent(QContextMenuEvent* event) {
    emit MenuRequested(event->globalPos());
}

void CImageCtrl::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        emit DoubleClicked();
}

void CImageCtrl::SaveAs() {
    if (!m_picture)
        return;
    const SImageTypeRow* row = FindImageTypeRow(m_picture->GetType());
    // Checked before a file is asked for, so the user does not choose a name in vain.
    if (!row || !row->canSave) {
        m_dialogs.showError(this, tr(kUnableToSave));
        return;
    }
    // The title proposes the name; a slash in it would name a folder.
    const QString proposed = QString(m_picture->GetTitle()).replace(u'/', u'-');
    const QString path =
        m_dialogs.chooseFile(this, {tr("Save Image as"), proposed, FilterOf(*row), SuffixOf(*row)});
    if (path.isEmpty())
        return;
    // Unturned, the bytes are written as kept: no JPEG loses quality by saving.
    const bool saved = m_turns == 0 ? m_picture->SaveToFile(path)
                                    : WriteFile(path, EncodeTurnedPicture(*m_picture, m_turns));
    if (!saved)
        m_dialogs.showError(this, tr(kUnableToSaveInto).arg(path));
}

void CImageCtrl::CopyToClipboard() const {
    if (m_shown.isNull())
        return;
    // The picture at its full size, not as decoded for the area.
    const QImage full =
        m_decoded.size() == m_fullSize ? m_shown : Turned(DecodePicture(*m_picture).pixels);
    QGuiApplication::clipboard()->setImage(full);
}
