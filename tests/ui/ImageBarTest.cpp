#include "ui/view/ImageBar.h"
#include "PictureFixtures.h"
#include "UiTestSupport.h"
#include "core/Coin.h"
#include "core/ColDoc.h"
#include "core/DisplayFormats.h"
#include "ui/app/ColApp.h"
#include "ui/commands/CommandRegistry.h"
#include "ui/frame/ColMainFrame.h"
#include "ui/view/ColListCtrl.h"
#include "ui/view/ColView.h"
#include "ui/view/HistogramWidget.h"
#include "ui/view/ImageCtrl.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

namespace {

// What the control paints where no picture lies. The tests compare it exactly, so it has to change
// together with the colour the control uses.
const QColor kAreaColour(204, 221, 254);
const QColor kRed(220, 30, 30);
const QColor kBlue(30, 30, 220);
const QColor kGreen(30, 200, 30);
const QColor kYellow(240, 220, 20);

// A bar over a document of its own whose selected row the test decides, with
// scripted save dialogs.
class CBarFixture {
public:
    // The bar gets a callback and not a pointer, so it sees whatever the selected member holds at
    // the time it asks. The callback captures this, which ties the bar to this one fixture object.
    CBarFixture() : m_bar(m_doc, [this] { return selected; }) {
        m_bar.resize(400, 300);
        // The first function records the request and returns the path in answer, where an empty
        // string stands for a cancelled dialog. The second collects the error messages, so a test
        // can compare the whole list and notice an unexpected one.
        m_bar.SetSaveDialogs({[this](QWidget*, const SPictureSaveRequest& request) {
                                  requests << request;
                                  return answer;
                              },
                              [this](QWidget*, const QString& message) { errors << message; }});
    }

    CColDoc& Doc() { return m_doc; }
    CImageBar& Bar() { return m_bar; }
    QString FilePath(const QString& name) const { return m_settings.FilePath(name); }

    CCollectible* AddCoin(const QString& title, const QList<CItemImage>& pictures) {
        auto coin = std::make_unique<CCoin>();
        coin->SetTitle(title);
        for (const CItemImage& picture : pictures)
            coin->AppendImage(picture);
        // The raw pointer is taken before the move, which leaves coin empty. From then on the
        // document owns the coin, and the pointer is good only as long as the coin stays there.
        CCollectible* added = coin.get();
        m_doc.Items().Append(std::move(coin));
        return added;
    }

    void Select(CCollectible* item, ViewKind view = ViewKind::Collection) {
        // Set before the update, so that the bar finds the new row when it asks for the selection.
        selected = item;
        m_bar.OnUpdate(UpdateHint::RowSelected, view);
    }

    // The colour at the top of the picture as the control holds it.
    QColor ShownColour() {
        // Reads the control's image and not the painted widget, so scaling and centring play no
        // part. For a 40 by 20 picture the point is (20, 2), in the upper half, which is what
        // tells the two halves of a two-toned picture apart. Call it only while a picture is
        // shown, as a null image has no pixels.
        const QImage& shown = m_bar.ImageCtrl().ShownImage();
        return shown.pixelColor(shown.width() / 2, 2);
    }

    QStringList Entries() {
        QStringList texts;
        for (int i = 0; i < m_bar.ImageList().count(); ++i)
            texts << m_bar.ImageList().itemText(i);
        return texts;
    }

    CCollectible* selected = nullptr;
    QString answer;
    QList<SPictureSaveRequest> requests;
    QStringList errors;

private:
    // The order of these members matters: the bar comes last, so it is built after the document it
    // refers to and destroyed before it.
    CTestSettings m_settings;
    CColDoc m_doc;
    CImageBar m_bar;
};

// A collection of three coins: three pictures, one picture, none.
struct SThreeCoins {
    explicit SThreeCoins(CBarFixture& fixture)
        : alpha(fixture.AddCoin(
              QStringLiteral("Alpha"),
              {TwoTonedPicture(QStringLiteral("Obverse"), {40, 20}, kRed, kBlue),
               PlainPicture(QStringLiteral("Reverse"), {40, 20}, kGreen),
               PlainPicture(QStringLiteral("Edge"), {40, 20}, kBlue, ImageType::Jpg)})),
          beta(fixture.AddCoin(QStringLiteral("Beta"),
                               {PlainPicture(QStringLiteral("Front"), {30, 30}, kYellow)})),
          gamma(fixture.AddCoin(QStringLiteral("Gamma"), {})) {}

    // Members are initialised in the order of their declaration, so this order is also that of the
    // coins in the document. Gallery tests count on it: entries 0 to 2 are Alpha's pictures, entry
    // 3 is Beta's, and Gamma adds none. The document owns the coins; these are plain pointers.
    CCollectible* alpha;
    CCollectible* beta;
    CCollectible* gamma;
};

QStringList Captions(const CCollectible& item) {
    QStringList captions;
    for (int i = 0; i < item.ImageCount(); ++i)
        captions << item.ImageCaption(i);
    return captions;
}

} // namespace

class ImageBarTest : public QObject {
    Q_OBJECT
private slots:
    // Choosing another picture shows it without building the list again.
    void selectedCollectiblesPictures() {
        CBarFixture fixture;
        const SThreeCoins coins(fixture);
        fixture.Select(coins.alpha);
        QCOMPARE(fixture.Entries(), Captions(*coins.alpha));
        QCOMPARE(fixture.Bar().ImageList().currentIndex(), 0);
        QCOMPARE(fixture.ShownColour(), QColor(kRed));

        QAbstractItemModel* entries = fixture.Bar().ImageList().model();
        // The spies are attached after the first fill, so they see only what the key press causes.
        // Clearing and refilling the list would raise both signals, which is why the sum of the
        // counts has to stay zero.
        QSignalSpy removed(entries, &QAbstractItemModel::rowsRemoved);
        QSignalSpy inserted(entries, &QAbstractItemModel::rowsInserted);
        QTest::keyClick(&fixture.Bar().ImageList(), Qt::Key_Down);
        QCOMPARE(fixture.Bar().ImageList().currentIndex(), 1);
        QCOMPARE(fixture.ShownColour(), QColor(kGreen));
        QCOMPARE(removed.count() + inserted.count(), 0);

        fixture.Select(coins.beta);
        QCOMPARE(fixture.Entries(), Captions(*coins.beta));
        QCOMPARE(fixture.ShownColour(), QColor(kYellow));
    }

    // Gallery opens on the entry chosen last in any view; a new document starts it
    // at its first entry again.
    void galleryOpensOnTheEntryChosenLast() {
        CBarFixture fixture;
        const SThreeCoins coins(fixture);
        CImageBar& bar = fixture.Bar();
        fixture.Select(coins.alpha);
        QTest::keyClick(&bar.ImageList(), Qt::Key_Down);

        // With no row selected, index 1 can only come from the Down key pressed in the collection
        // view before, not from the list's selection.
        fixture.selected = nullptr;
        bar.OnUpdate(UpdateHint::ViewChanged, ViewKind::Gallery);
        QCOMPARE(fixture.Entries(), Captions(*coins.alpha) + Captions(*coins.beta));
        QCOMPARE(bar.ImageList().currentIndex(), 1);
        QCOMPARE(bar.GalleryItem(), coins.alpha);
        QCOMPARE(fixture.ShownColour(), QColor(kGreen));

        QTest::keyClick(&bar.ImageList(), Qt::Key_End);
        QCOMPARE(bar.GalleryItem(), coins.beta);
        QCOMPARE(fixture.ShownColour(), QColor(kYellow));

        // The remembered entry is gone: no choice, no picture.
        coins.beta->ClearImages();
        bar.OnUpdate(UpdateHint::EntryEdited, ViewKind::Gallery);
        // Beta's only picture is gone from the four entries, leaving Alpha's three. The bar must
        // not fall back to one of them.
        QCOMPARE(bar.ImageEntries(), 3);
        QCOMPARE(bar.ImageList().currentIndex(), -1);
        QCOMPARE(bar.GalleryItem(), nullptr);
        QVERIFY(!bar.ImageCtrl().HasImage());

        bar.ResetGalleryRow();
        bar.OnUpdate(UpdateHint::ViewChanged, ViewKind::Gallery);
        QCOMPARE(bar.ImageList().currentIndex(), 0);
        QCOMPARE(bar.GalleryItem(), coins.alpha);
    }

    // Qt Test pairs this with layoutPerView by the _data suffix and runs that test once for each
    // row. The rows describe two layouts, the list with the picture or the histogram alone;
    // Gallery differs from the first only in having no close button.
    void layoutPerView_data() {
        QTest::addColumn<int>("view");
        QTest::addColumn<bool>("list");
        QTest::addColumn<bool>("close");
        QTest::addColumn<bool>("picture");
        QTest::addColumn<bool>("histogram");
        QTest::newRow("collection") << int(ViewKind::Collection) << true << true << true << false;
        QTest::newRow("duplicates") << int(ViewKind::Duplicates) << true << true << true << false;
        QTest::newRow("gallery") << int(ViewKind::Gallery) << true << false << true << false;
        QTest::newRow("by year") << int(ViewKind::ByYear) << false << false << false << true;
        QTest::newRow("by income year")
            << int(ViewKind::ByIncomeYear) << false << false << false << true;
    }

    void layoutPerView() {
        QFETCH(int, view);
        QFETCH(bool, list);
        QFETCH(bool, close);
        QFETCH(bool, picture);
        QFETCH(bool, histogram);
        CBarFixture fixture;
        CImageBar& bar = fixture.Bar();
        bar.OnUpdate(UpdateHint::ViewChanged, static_cast<ViewKind>(view));
        auto* closeButton = bar.findChild<QToolButton*>(QStringLiteral("closeImageBar"));
        // The bar is never shown here, so isVisible would be false for every part. isVisibleTo
        // tells whether a part would appear if the bar did.
        QCOMPARE(bar.ImageList().isVisibleTo(&bar), list);
        QCOMPARE(closeButton->isVisibleTo(&bar), close);
        QCOMPARE(bar.ImageCtrl().isVisibleTo(&bar), picture);
        QCOMPARE(bar.Histogram().isVisibleTo(&bar), histogram);
        QCOMPARE(closeButton->toolTip(), QStringLiteral("Close image bar"));
        QSignalSpy closing(&bar, &CImageBar::CloseRequested);
        // A click made by code also works on a hidden button, so the signal is expected in every
        // row, even where the layout hides the button.
        closeButton->click();
        QCOMPARE(closing.count(), 1);
    }

    // Whatever was shown before goes; an undecodable picture is listed but not drawn.
    void withoutPictureToShow_data() {
        QTest::addColumn<int>("hint");
        QTest::addColumn<int>("view");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<int>("entries");
        QTest::addColumn<bool>("holdsPicture");
        const int rowSelected = int(UpdateHint::RowSelected);
        const int collection = int(ViewKind::Collection);
        QTest::newRow("no row") << rowSelected << collection << QString() << 0 << false;
        QTest::newRow("no pictures") << rowSelected << collection << "Gamma" << 0 << false;
        // The broken picture still counts as an entry, and the control does hold it, so HasImage
        // is true although there is no decoded image to show.
        QTest::newRow("undecodable") << rowSelected << collection << "Broken" << 1 << true;
        QTest::newRow("view without rows")
            << int(UpdateHint::ViewChanged) << int(ViewKind::Commemorative) << QString() << 0
            << false;
        QTest::newRow("selected one deleted")
            << int(UpdateHint::CollectibleDeleted) << collection << QString() << 0 << false;
        // Alpha has three pictures, yet none may be listed, because a histogram view takes no
        // pictures from the selected row.
        QTest::newRow("histogram view")
            << rowSelected << int(ViewKind::ByYear) << "Alpha" << 0 << false;
    }

    void withoutPictureToShow() {
        QFETCH(int, hint);
        QFETCH(int, view);
        QFETCH(QString, selected);
        QFETCH(int, entries);
        QFETCH(bool, holdsPicture);
        CBarFixture fixture;
        const SThreeCoins coins(fixture);
        CCollectible* broken = fixture.AddCoin(
            QStringLiteral("Broken"),
            {CItemImage(QStringLiteral("Torn"), ImageType::Png, QByteArray("not a picture"))});
        // Puts a picture on show first. On a bar that was empty from the start, the checks below
        // could pass without the update clearing anything.
        fixture.Select(coins.alpha);
        QVERIFY(!fixture.Bar().ImageCtrl().ShownImage().isNull());

        const QHash<QString, CCollectible*> byTitle{{QStringLiteral("Alpha"), coins.alpha},
                                                    {QStringLiteral("Gamma"), coins.gamma},
                                                    {QStringLiteral("Broken"), broken}};
        // An empty title is not in the table, so value gives a null pointer, which means that no
        // row is selected.
        fixture.selected = byTitle.value(selected);
        fixture.Bar().OnUpdate(static_cast<UpdateHint>(hint), static_cast<ViewKind>(view));
        CImageCtrl& picture = fixture.Bar().ImageCtrl();
        QCOMPARE(fixture.Bar().ImageEntries(), entries);
        QCOMPARE(picture.HasImage(), holdsPicture);
        QVERIFY(picture.ShownImage().isNull());
        // At this size (100, 50) is the middle, which a centred picture of any size would cover,
        // and (2, 2) lies near the corner. Both must have the background colour.
        picture.resize(200, 100);
        const QImage drawn = picture.grab().toImage();
        QCOMPARE(drawn.pixelColor(2, 2), kAreaColour);
        QCOMPARE(drawn.pixelColor(100, 50), kAreaColour);
    }

    // Turning changes the bar's copy only; another row and back shows it as stored.
    void rotateTurnsTheShownCopy() {
        CBarFixture fixture;
        const SThreeCoins coins(fixture);
        // A copy made before the first turn, to compare with the coin's picture afterwards.
        const CItemImage stored = coins.alpha->ImageAt(0);
        CImageBar& bar = fixture.Bar();
        // Relies on ShownImage returning a reference to the control's own image, so that shown
        // follows each selection and turn. A copy taken here would stay as it was before the first
        // selection.
        const QImage& shown = bar.ImageCtrl().ShownImage();
        fixture.Select(coins.alpha);

        bar.RotateLeft();
        QCOMPARE(shown.size(), QSize(20, 40));
        // A quarter turn counter-clockwise puts the top at the left.
        QCOMPARE(shown.pixelColor(2, 20), QColor(kRed));
        QCOMPARE(shown.pixelColor(17, 20), QColor(kBlue));
        // Two quarter turns make a half turn: the size is 40 by 20 again and the blue lower half
        // is now on top.
        bar.RotateLeft();
        QCOMPARE(shown.size(), QSize(40, 20));
        QCOMPARE(shown.pixelColor(20, 2), QColor(kBlue));
        QVERIFY(coins.alpha->ImageAt(0) == stored);

        fixture.Select(coins.beta);
        fixture.Select(coins.alpha);
        QCOMPARE(shown.pixelColor(20, 2), QColor(kRed));

        // Starting from the stored picture, a clockwise quarter turn moves the red top to the
        // right, so column 17 of 20 is red where the left turn made it blue.
        bar.RotateRight();
        QCOMPARE(shown.pixelColor(17, 20), QColor(kRed));
    }

    // The turns are clockwise quarter turns made before saving. An empty answer cancels the
    // dialog, an empty filter means that no dialog may open at all, and %1 in an error marks where
    // the path goes.
    void savePictureAs_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("turns");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QString>("error");
        const QString png = QStringLiteral("PNG files (*.png)");
        const QString unableInto =
            QStringLiteral("Unable to save image into the specified file:\n\n%1");
        const int pngType = int(ImageType::Png);
        QTest::newRow("png as kept") << pngType << 0 << "obverse.png" << png << "png" << QString();
        QTest::newRow("jpeg as kept") << int(ImageType::Jpg) << 0 << "obverse.jpg"
                                      << "JPG files (*.jpg *.jpeg)"
                                      << "jpg" << QString();
        QTest::newRow("turned") << pngType << 1 << "turned.png" << png << "png" << QString();
        QTest::newRow("cancelled") << pngType << 0 << QString() << png << "png" << QString();
        // The folder named in the answer is never created, so the file cannot be opened for
        // writing.
        QTest::newRow("unwritable")
            << pngType << 0 << "missing/obverse.png" << png << "png" << unableInto;
        QTest::newRow("no file type for metafiles")
            << int(ImageType::Wmf) << 0 << "obverse.wmf" << QString() << QString()
            << "Unable to save image into the specified file.";
    }

    void savePictureAs() {
        QFETCH(int, type);
        QFETCH(int, turns);
        QFETCH(QString, answer);
        QFETCH(QString, filter);
        QFETCH(QString, suffix);
        QFETCH(QString, error);
        CBarFixture fixture;
        CItemImage picture =
            TwoTonedPicture(QStringLiteral("Obverse"), {40, 20}, kRed, kBlue,
                            type == int(ImageType::Jpg) ? ImageType::Jpg : ImageType::Png);
        // No real metafile is needed: the PNG bytes are kept and only the type is changed, as the
        // test expects the type to rule out saving before any dialog opens.
        if (type == int(ImageType::Wmf))
            picture = CItemImage(picture.GetTitle(), ImageType::Wmf, picture.GetBytes());
        fixture.Select(fixture.AddCoin(QStringLiteral("Alpha"), {picture}));
        for (int i = 0; i < turns; ++i)
            fixture.Bar().RotateRight();
        // An empty answer must stay empty and not be joined to the test folder, or the cancelled
        // case would hand the bar a path.
        const QString path = answer.isEmpty() ? QString() : fixture.FilePath(answer);
        fixture.answer = path;
        fixture.Bar().SaveImageAs();

        if (filter.isEmpty()) {
            QVERIFY(fixture.requests.isEmpty());
        } else {
            QCOMPARE(fixture.requests.size(), 1);
            const SPictureSaveRequest& request = fixture.requests.constFirst();
            QCOMPARE(request.caption, QStringLiteral("Save Image as"));
            QCOMPARE(request.filter, filter);
            QCOMPARE(request.defaultSuffix, suffix);
            QCOMPARE(request.proposedName, QStringLiteral("Obverse"));
        }
        // The path is filled in only where the text has a place for it, because QString::arg warns
        // when there is no marker to replace.
        const QString message = error.contains(QStringLiteral("%1")) ? error.arg(path) : error;
        QCOMPARE(fixture.errors, error.isEmpty() ? QStringList() : QStringList{message});
        if (!error.isEmpty() || path.isEmpty())
            return;
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray written = file.readAll();
        // An unturned picture must be written byte for byte as stored, so saving a JPEG does not
        // encode it again and lose quality.
        if (turns == 0) {
            QCOMPARE(written, picture.GetBytes());
            return;
        }
        // A turned picture has no stored bytes to match, so the file is decoded instead. The 40 by
        // 20 original comes out as 20 by 40, with its red top at the right.
        const QImage turned = QImage::fromData(written, "PNG");
        QCOMPARE(turned.size(), QSize(20, 40));
        QCOMPARE(turned.pixelColor(17, 20), QColor(kRed));
    }

    // The histogram is saved as a BMP of the area's size under a name from the
    // pattern of its view.
    void saveHistogramAs_data() {
        // The pattern holds the date codes for month, day and year, so the proposed name depends
        // on the day of the test run. The views by year and by century share one pattern, while
        // income has its own.
        QTest::addColumn<int>("view");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("error");
        QTest::newRow("by year") << int(ViewKind::ByYear) << "Collection by Century, %B %d, %Y"
                                 << "years.bmp" << QString();
        QTest::newRow("by income year")
            << int(ViewKind::ByIncomeYear) << "Income into Collection, %B %d, %Y"
            << "income.bmp" << QString();
        QTest::newRow("unwritable")
            << int(ViewKind::ByCentury) << "Collection by Century, %B %d, %Y"
            << "missing/c.bmp"
            << "Unable to create image!";
    }

    void saveHistogramAs() {
        QFETCH(int, view);
        QFETCH(QString, pattern);
        QFETCH(QString, answer);
        QFETCH(QString, error);
        CBarFixture fixture;
        CImageBar& bar = fixture.Bar();
        bar.OnUpdate(UpdateHint::ViewChanged, static_cast<ViewKind>(view));
        SHistogramData data;
        data.bars = {{QStringLiteral("1985"), 2}, {QStringLiteral("1990"), 5}};
        data.income = view == int(ViewKind::ByIncomeYear);
        bar.SetHistogram(data);
        // Sets the size that the saved file is expected to have, so it has to come before the
        // saving.
        bar.resize(320, 180);
        fixture.answer = fixture.FilePath(answer);
        const std::int64_t before = QDateTime::currentSecsSinceEpoch();
        bar.SaveImageAs();

        QCOMPARE(fixture.requests.size(), 1);
        const SPictureSaveRequest& request = fixture.requests.constFirst();
        QCOMPARE(request.filter, QStringLiteral("Color Bitmap, BMP (*.bmp)"));
        QCOMPARE(request.defaultSuffix, QStringLiteral("bmp"));
        // The date may change between taking the time and saving. The name may therefore match
        // either the time before or the time now, which differ in the name only when midnight
        // falls in between.
        QVERIFY(request.proposedName == DisplayFormats::FormatTime(pattern, before) ||
                request.proposedName ==
                    DisplayFormats::FormatTime(pattern, QDateTime::currentSecsSinceEpoch()));
        QCOMPARE(fixture.errors, error.isEmpty() ? QStringList() : QStringList{error});
        if (!error.isEmpty())
            return;
        QFile file(fixture.answer);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // A BMP file starts with these two letters, so this checks the format itself and not just
        // the file's suffix.
        QCOMPARE(file.read(2), QByteArray("BM"));
        const QImage saved(fixture.answer, "BMP");
        // The histogram takes the whole bar.
        QCOMPARE(saved.size(), QSize(320, 180));
        QCOMPARE(bar.Histogram().size(), QSize(320, 180));
        const QImage shown = bar.Histogram().grab().toImage();
        // Compares the file with the chart as the widget paints it, at three points spread over
        // the 320 by 180 area.
        for (const QPoint at : {QPoint(5, 5), QPoint(250, 100), QPoint(100, 160)})
            QCOMPARE(saved.pixelColor(at), shown.pixelColor(at));
    }

    // A picture is drawn one to one when it fits, else reduced keeping its
    // proportions; centred either way.
    void drawnAtItsSizeOrReduced_data() {
        // The expected rectangles follow from the smaller of the two scales, at most 1. For 800 by
        // 600 in 400 by 400 the width gives 0.5, so the picture becomes 400 by 300 and starts at
        // (400 - 300) / 2 = 50 from the top. For 300 by 900 in 400 by 300 the height gives a
        // third, so it becomes 100 by 300 and starts 150 from the left.
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QSize>("area");
        QTest::addColumn<QRect>("drawn");
        QTest::newRow("reduced to the width")
            << QSize(800, 600) << QSize(400, 400) << QRect(0, 50, 400, 300);
        QTest::newRow("reduced to the height")
            << QSize(300, 900) << QSize(400, 300) << QRect(150, 0, 100, 300);
        QTest::newRow("never enlarged")
            << QSize(800, 600) << QSize(1600, 1200) << QRect(400, 300, 800, 600);
        // No scaling here, only centring: (200 - 30) / 2 = 85 and (100 - 10) / 2 = 45.
        QTest::newRow("small, centred")
            << QSize(30, 10) << QSize(200, 100) << QRect(85, 45, 30, 10);
        QTest::newRow("exactly the area")
            << QSize(200, 100) << QSize(200, 100) << QRect(0, 0, 200, 100);
    }

    void drawnAtItsSizeOrReduced() {
        QFETCH(QSize, picture);
        QFETCH(QSize, area);
        QFETCH(QRect, drawn);
        // Checks the calculation by itself first; the rest of the test checks that painting keeps
        // to the same rectangle.
        QCOMPARE(CImageCtrl::PictureRect(picture, area), drawn);

        CImageCtrl control;
        control.resize(area);
        control.SetImage(PlainPicture(QStringLiteral("Plain"), picture, kGreen));
        const QImage painted = control.grab().toImage();
        // QRect's bottomRight is the last pixel inside, (399, 349) for the first row, so both
        // corners still belong to the picture. The tolerance of 2 leaves room for small colour
        // changes from scaling.
        for (const QPoint inside : {drawn.center(), drawn.topLeft(), drawn.bottomRight()})
            QVERIFY(Near(painted.pixelColor(inside), kGreen, 2));
        const QPoint middle = drawn.center();
        const QRect whole(QPoint(0, 0), area);
        // One pixel beyond the middle of each edge. Points that fall off the control are skipped:
        // in the first row those above and below, at y 49 and 350, are checked, while x -1 and 400
        // are not. When the picture fills the area exactly, none is left.
        for (const QPoint outside :
             {QPoint(middle.x(), drawn.top() - 1), QPoint(middle.x(), drawn.bottom() + 1),
              QPoint(drawn.left() - 1, middle.y()), QPoint(drawn.right() + 1, middle.y())})
            if (whole.contains(outside))
                QCOMPARE(painted.pixelColor(outside), kAreaColour);
    }

    // A photo larger than the area is decoded smaller, yet no smaller than it is drawn
    // and in its proportions; a larger area decodes it again; the description and the
    // copy keep its full size.
    void largePhotoDecodedForTheArea() {
        CImageCtrl control;
        control.resize(200, 150);
        control.SetImage(
            TwoTonedPicture(QStringLiteral("Photo"), {1600, 1200}, kRed, kBlue, ImageType::Jpg));
        const QImage& shown = control.ShownImage();
        QVERIFY2(shown.width() >= 200 && shown.width() < 800,
                 qPrintable(QString::number(shown.width())));
        QCOMPARE(shown.width() * 3, shown.height() * 4);
        QVERIFY(Near(shown.pixelColor(shown.width() / 2, shown.height() / 4), kRed));
        QVERIFY(Near(shown.pixelColor(shown.width() / 2, shown.height() * 3 / 4), kBlue));
        QVERIFY(control.accessibleDescription().contains(QStringLiteral("1600 by 1200")));
        const QImage painted = control.grab().toImage();
        QVERIFY(Near(painted.pixelColor(100, 30), kRed));
        QVERIFY(Near(painted.pixelColor(100, 120), kBlue));

        control.RotateRight();
        QVERIFY(control.accessibleDescription().contains(QStringLiteral("1200 by 1600")));
        control.CopyToClipboard();
        QCOMPARE(QGuiApplication::clipboard()->image().size(), QSize(1200, 1600));
        // Turned, 1200 x 1600 is drawn 525 x 700 in 900 x 700.
        control.resize(900, 700);
        control.grab();
        QVERIFY2(shown.height() >= 700 && shown.height() < 1600,
                 qPrintable(QString::number(shown.height())));
        QCOMPARE(shown.width() * 4, shown.height() * 3);
        // Turned clockwise, the red top lies on the right.
        QVERIFY(Near(shown.pixelColor(shown.width() * 3 / 4, shown.height() / 2), kRed));
        QVERIFY(Near(shown.pixelColor(shown.width() / 4, shown.height() / 2), kBlue));
    }

    // In the window: the selected row's pictures, the commands on them, Gallery.
    void inTheWindow() {
        CTestSettings settings;
        SScriptedDialogs dialogs;
        CColApp app(dialogs.Dialogs());
        QVERIFY(app.Start({}));
        CColDoc& doc = app.Doc();
        // The two fronts differ in colour and the backs do not, so the colour of the front picture
        // tells which row the bar is showing.
        for (const QColor colour : {kRed, kGreen}) {
            std::unique_ptr<CCollectible> item = doc.Items().CreateElement();
            item->AppendImage(PlainPicture(QStringLiteral("Front"), {60, 40}, colour));
            item->AppendImage(PlainPicture(QStringLiteral("Back"), {60, 40}, kBlue));
            doc.Items().Append(std::move(item));
        }
        doc.UpdateAllViews(UpdateHint::CollectibleAdded);
        CColView& view = app.Frame().View();
        CImageBar& bar = view.ImageBar();
        QString savedTo = settings.FilePath(QStringLiteral("front.png"));
        // The path is captured by reference and handed back for each request. QFAIL marks the test
        // as failed but returns only from the lambda, so the test itself runs on.
        bar.SetSaveDialogs({[&savedTo](QWidget*, const SPictureSaveRequest&) { return savedTo; },
                            [](QWidget*, const QString& message) { QFAIL(qPrintable(message)); }});
        CCommandRegistry& commands = app.Frame().Commands();

        view.ListCtrl().SelectRow(1);
        app.Frame().UpdateCommands();
        QCOMPARE(bar.ImageEntries(), 2);
        QCOMPARE(bar.ImageCtrl().ShownImage().pixelColor(30, 20), QColor(kGreen));
        QVERIFY(commands.Trigger(CommandId::RotateLeft));
        QCOMPARE(bar.ImageCtrl().ShownImage().size(), QSize(40, 60));
        QVERIFY(commands.Trigger(CommandId::SaveImage));
        QVERIFY(QFileInfo::exists(savedTo));
        QVERIFY(commands.Trigger(CommandId::CopyImage));
        // The copy is compared with the turned picture on show, not with the one stored in the
        // collection.
        QCOMPARE(QGuiApplication::clipboard()->image(), bar.ImageCtrl().ShownImage());

        // Focus in the list follows to the pictures, where the arrows browse them.
        app.ShowFrame();
        // A widget has the keyboard focus only in an active window, so the focus checks below need
        // the frame to be shown and active.
        QVERIFY(QTest::qWaitForWindowActive(&app.Frame()));
        view.ListCtrl().setFocus();
        doc.SetCurrentView(ViewKind::Gallery, true);
        app.Frame().UpdateCommands();
        QVERIFY(bar.ImageList().hasFocus());
        // The key goes to whichever widget has the focus and not to the list by name, so a
        // misplaced focus would show up here.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QCOMPARE(bar.ImageList().currentIndex(), 1);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        // Takes the focus away first. Without this the picture list would still have it, and the
        // check would not show that the view passes its focus on.
        app.Frame().TreeDock().widget()->setFocus();
        view.setFocus();
        QVERIFY(bar.ImageList().hasFocus());
        QVERIFY(!view.ListCtrl().isVisibleTo(&view));
        QVERIFY(bar.isVisibleTo(&view));
        // Two items with two pictures each; entries 0 and 1 belong to the first item.
        QCOMPARE(bar.ImageEntries(), 4);
        QVERIFY(commands.Action(CommandId::Edit)->isEnabled());
        // Row 1 was the last one chosen in the list, so getting the first item shows that in
        // Gallery the selection comes from the chosen picture.
        QCOMPARE(view.SelectedElement().item, doc.Items().At(0));

        // In a histogram view the commands act on the chart.
        doc.SetCurrentView(ViewKind::ByYear, true);
        app.Frame().UpdateCommands();
        QVERIFY(bar.Histogram().isVisibleTo(&view));
        QVERIFY(commands.Trigger(CommandId::CopyImage));
        // The clipboard still held the turned 40 by 60 picture, so finding the chart's size shows
        // that the command copied the chart this time.
        QCOMPARE(QGuiApplication::clipboard()->image().size(), bar.Histogram().size());
    }
};

QTEST_MAIN(ImageBarTest)
#include "ImageBarTest.moc"
