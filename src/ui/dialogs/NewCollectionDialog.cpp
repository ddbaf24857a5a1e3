#include "ui/dialogs/NewCollectionDialog.h"

#include "core/KindNames.h"
#include "ui/app/UserMessages.h"
#include "ui/dialogs/DialogBanner.h"
#include "ui/dialogs/SampleCollection.h"
#include "ui/frame/HelpTopics.h"
#include "ui/view/Pictures.h"

#include <QButtonGroup>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <array>

namespace {

constexpr int kPictureSize = 150;

// The table of these is sized by the number of kinds, so a surplus row does not compile, but a
// forgotten one would go unnoticed and leave a null text.
struct SKindButton {
    CollectibleKind kind;
    const char* text;
};

// In the order the dialog lists them.
constexpr std::array<SKindButton, kCollectibleKindCount> kButtons{{
    {CollectibleKind::Banknote, "&Banknotes"},
    {CollectibleKind::Book, "Boo&ks"},
    {CollectibleKind::Coin, "Coi&ns"},
    {CollectibleKind::Poster, "Post&ers"},
    {CollectibleKind::Stamp, "&Stamps"},
}};

// A double click on a kind's button creates the collection at once.
class CDoubleClickFilter : public QObject {
public:
    // The dialog is also the parent, so the one filter that serves all the buttons lives as long
    // as they do.
    CDoubleClickFilter(QDialog& dialog) : QObject(&dialog), m_dialog(dialog) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonDblClick) {
            // The cast relies on the filter being installed on radio buttons only. click() makes
            // the group report the id, so the kind is set before accept() closes the dialog.
            static_cast<QRadioButton*>(watched)->click();
            m_dialog.accept();
            return true;
        }
        return false;
    }

private:
    QDialog& m_dialog;
};

} // namespace

CNewCollectionDialog::CNewCollectionDialog(FileChooser chooseFile, QWidget* parent)
    : QDialog(parent), m_chooseFile(std::move(chooseFile)), m_kinds(new QButtonGroup(this)),
      m_picture(new QLabel) {
    setObjectName(QStringLiteral("newCollectionDialog"));
    setWindowTitle(QStringLiteral("Vellumark"));

    auto* group = new QGroupBox(tr("New Document:"));
    auto* radios = new QVBoxLayout(group);
    auto* filter = new CDoubleClickFilter(*this);
    for (const SKindButton& button : kButtons) {
        auto* radio = new QRadioButton(QString::fromLatin1(button.text));
        radio->setObjectName(KindKey(static_cast<int>(button.kind)));
        radio->installEventFilter(filter);
        m_kinds->addButton(radio, static_cast<int>(button.kind));
        radios->addWidget(radio);
    }
    connect(m_kinds, &QButtonGroup::idClicked, this,
            [this](int id) { ChooseKind(static_cast<CollectibleKind>(id)); });

    m_picture->setObjectName(QStringLiteral("kindPicture"));
    m_picture->setFixedSize(kPictureSize, kPictureSize);
    m_picture->setAlignment(Qt::AlignCenter);

    auto* create = new QPushButton(tr("&OK, create it!"));
    create->setObjectName(QStringLiteral("create"));
    create->setDefault(true);
    auto* open = new QPushButton(tr("O&pen existing ..."));
    open->setObjectName(QStringLiteral("openExisting"));
    auto* sample = new QPushButton(tr("Open the s&ample collection"));
    sample->setObjectName(QStringLiteral("openSample"));
    sample->setToolTip(tr("300 coins with pictures to try the program on"));
    auto* cancel = new QPushButton(tr("&Cancel"));
    cancel->setObjectName(QStringLiteral("cancel"));
    connect(create, &QPushButton::clicked, this, &QDialog::accept);
    connect(open, &QPushButton::clicked, this, &CNewCollectionDialog::OpenExisting);
    connect(sample, &QPushButton::clicked, this, &CNewCollectionDialog::OpenSample);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* middle = new QHBoxLayout;
    middle->addWidget(m_picture);
    middle->addWidget(group, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(open);
    buttons->addWidget(sample);
    buttons->addStretch(1);
    buttons->addWidget(create);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(
        new CDialogBanner(tr("New Collection"),
                          tr("Select collectible for your new collection or open existing one")));
    layout->addLayout(middle);
    layout->addLayout(buttons);

    m_kinds->button(static_cast<int>(CollectibleKind::Coin))->setChecked(true);
    ChooseKind(CollectibleKind::Coin);
    BindHelpKey(*this, HelpTopic::kMain);
}

void CNewCollectionDialog::ChooseKind(CollectibleKind kind) {
    m_kind = kind;
    const QString name = QStringLiteral("kind-") + KindKey(static_cast<int>(kind));
    m_picture->setPixmap(DataIcon(name).pixmap(kPictureSize, kPictureSize));
    m_picture->setAccessibleName(KindName(static_cast<int>(kind), true, true));
}

void CNewCollectionDialog::OpenSample() {
    m_fileName = SampleCollectionPath();
    if (m_fileName.isEmpty()) {
        UserMessages::Warn(this, tr("The sample collection could not be written to your data "
                                    "folder."));
        return;
    }
    accept();
}

// Hiding a modal dialog would end it; the file dialog opens over it instead.
void CNewCollectionDialog::OpenExisting() {
    // A missing chooser counts as a cancelled one: the dialog stays open and nothing changes.
    const QString file = m_chooseFile ? m_chooseFile(this) : QString();
    if (file.isEmpty())
        return;
    // Set before accept(), so the name is in place when the caller's modal call returns.
    m_fileName = file;
    accept();
}
