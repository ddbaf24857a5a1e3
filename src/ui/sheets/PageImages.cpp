#include "ui/sheets/PageImages.h"

#include "core/PictureIntake.h"

#include "core/EntryBase.h"
#include "core/Interfaces.h"
#include "ui/commands/MenuBuilder.h"
#include "ui/frame/ContextMenuPosition.h"
#include "ui/frame/HelpTopics.h"
#include "ui/view/ImageCtrl.h"
#include "ui/view/Pictures.h"

#include <QComboBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// The two states of the page, in the stack's order.
enum State { Browse, NewImage };

// Every row that can be opened, "All Supported files" first.
QString OpenFilters() {
    QStringList filters;
    for (const SImageTypeRow& row : ImageTypeTable())
        if (row.canOpen)
            filters << QStringLiteral("%1 (%2)").arg(
                QLatin1String(row.description),
                QString::fromLatin1(row.pattern).replace(u';', u' '));
    return filters.join(QStringLiteral(";;"));
}

QPushButton* Button(const QString& text, const QString& objectName) {
    auto* button = new QPushButton(text);
    button->setObjectName(objectName);
    return button;
}

} // namespace

SImageDialogs StandardImageDialogs() {
    return {[](QWidget* parent, const QString& caption, const QString& filters) {
                QString selected = filters.section(QStringLiteral(";;"), 0, 0);
                return QFileDialog::getOpenFileName(parent, caption, QString(), filters, &selected);
            },
            StandardSaveDialogs()};
}

CPageImages::CPageImages(CEntryBase& record, const SImageDialogs& dialogs, IUserPrompts* prompts,
                         bool addAtOnce)
    : CSheetPage(tr("Images"), QStringLiteral("tab-images")), m_entry(record),
      m_record(dynamic_cast<CItemImageList&>(record)),
      m_field(record.Fields().OfColumn(ColumnId::Images)->access.edit), m_pictures(m_record),
      m_dialogs(dialogs), m_prompts(prompts), m_addAtOnce(addAtOnce), m_states(new QStackedWidget) {
    m_states->insertWidget(Browse, BuildBrowse());
    m_states->insertWidget(NewImage, BuildNewImage());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_states);
    FillList(0);
}

QWidget* CPageImages::BuildBrowse() {
    auto* page = new QWidget;
    m_list = new QListWidget;
    m_list->setObjectName(QStringLiteral("imageTitles"));
    m_list->setAccessibleName(tr("Images"));
    m_list->setMaximumWidth(200);
    m_picture = new CImageCtrl;
    m_picture->setObjectName(QStringLiteral("picture"));
    m_picture->SetSaveDialogs(m_dialogs.save);
    QPushButton* add = Button(tr("&Add..."), QStringLiteral("addImage"));
    m_delete = Button(tr("&Delete..."), QStringLiteral("deleteImage"));
    connect(add, &QPushButton::clicked, this, &CPageImages::AddFromFile);
    connect(m_delete, &QPushButton::clicked, this, &CPageImages::DeleteSelected);
    connect(m_list, &QListWidget::currentRowChanged, this, &CPageImages::ShowSelected);
    connect(m_picture, &CImageCtrl::MenuRequested, this, &CPageImages::ShowMenu);

    auto* left = new QVBoxLayout;
    left->addWidget(m_list, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(add);
    buttons->addWidget(m_delete);
    left->addLayout(buttons);
    auto* layout = new QHBoxLayout(page);
    layout->addLayout(left);
    layout->addWidget(m_picture, 1);
    return page;
}

QWidget* CPageImages::BuildNewImage() {
    auto* group = new QGroupBox(tr("New Image:"));
    m_newPicture = new CImageCtrl;
    m_newPicture->setObjectName(QStringLiteral("newPicture"));
    m_caption = new QComboBox;
    m_caption->setObjectName(QStringLiteral("caption"));
    m_caption->setEditable(true);
    m_caption->setInsertPolicy(QComboBox::NoInsert);
    QPushButton* keep = Button(tr("&Add"), QStringLiteral("keepImage"));
    QPushButton* drop = Button(tr("&Cancel"), QStringLiteral("dropImage"));
    connect(keep, &QPushButton::clicked, this, &CPageImages::KeepNew);
    connect(drop, &QPushButton::clicked, this, &CPageImages::DropNew);

    auto* form = new QFormLayout;
    auto* captionLabel = new QLabel(tr("Ca&ption:"));
    captionLabel->setBuddy(m_caption);
    form->addRow(captionLabel, m_caption);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(keep);
    buttons->addWidget(drop);
    auto* layout = new QVBoxLayout(group);
    layout->addWidget(m_newPicture, 1);
    layout->addLayout(form);
    layout->addLayout(buttons);
    return group;
}

void CPageImages::FillList(int selected) {
    m_list->clear();
    for (const CItemImage& picture : m_pictures.Images())
        m_list->addItem(picture.GetTitle());
    m_list->setCurrentRow(std::min(selected, m_list->count() - 1));
    ShowSelected();
}

void CPageImages::ShowSelected() {
    const int row = m_list->currentRow();
    if (row >= 0 && row < m_pictures.ImageCount())
        m_picture->SetImage(m_pictures.ImageAt(row));
    else
        m_picture->Clear();
    m_delete->setEnabled(row >= 0);
}

bool CPageImages::IsNewImageShown() const {
    return m_states->currentIndex() == NewImage;
}

bool CPageImages::AddFromFile() {
    const QString path =
        m_dialogs.openImage(this, tr("Open Image for %1").arg(m_record.OwnerName()), OpenFilters());
    if (path.isEmpty())
        return false;
    CItemImage picture;
    QString error;
    const SIntakeRules rules = SIntakeRules::FromSettings();
    if (!picture.LoadFromFile(path, &error, &rules)) {
        if (m_prompts)
            m_prompts->ShowError(
                tr("Unable to load image from the specified file:\n\n%1").arg(path));
        return true;
    }
    m_pictures.AppendImage(picture);
    m_newPicture->SetImage(picture);
    m_caption->clear();
    for (const CItemImage& other : m_pictures.Images())
        m_caption->addItem(other.GetTitle());
    m_caption->setCurrentIndex(m_pictures.ImageCount() - 1);
    m_states->setCurrentIndex(NewImage);
    m_caption->setFocus();
    return true;
}

void CPageImages::KeepNew() {
    const int last = m_pictures.ImageCount() - 1;
    m_pictures.SetImageTitle(last, m_caption->currentText());
    m_states->setCurrentIndex(Browse);
    FillList(last);
}

void CPageImages::DropNew() {
    m_pictures.RemoveImage(m_pictures.ImageCount() - 1);
    m_states->setCurrentIndex(Browse);
    FillList(m_list->currentRow());
}

void CPageImages::DeleteSelected() {
    const int row = m_list->currentRow();
    if (row < 0 || row >= m_pictures.ImageCount())
        return;
    const QString question =
        tr("Are you shure to remove '%1' image?").arg(m_pictures.ImageAt(row).GetTitle());
    if (m_prompts && !m_prompts->AskYesNo(question))
        return;
    m_pictures.RemoveImage(row);
    FillList(row);
}

void CPageImages::ShowMenu(const QPoint& globalPos) {
    const bool selected = m_picture->HasImage();
    using enum CommandId;
    const SLocalCommand commands[] = {
        {SheetAddImage, [this] { AddFromFile(); }},
        {SheetDeleteImage, [this] { DeleteSelected(); }, selected},
        {SaveImage, [this] { m_picture->SaveAs(); }, selected},
        {CopyImage, [this] { m_picture->CopyToClipboard(); }, selected},
        {RotateLeft, [this] { m_picture->RotateLeft(); }, selected},
        {RotateRight, [this] { m_picture->RotateRight(); }, selected},
        {Help, [this] { OpenHelpTopic(this, HelpTopic::kItems); }},
    };
    QMenu menu(this);
    FillLocalMenu(menu, MenuLayoutOf(MenuId::SheetImage), commands);
    menu.exec(ContextMenuPosition(globalPos));
}

void CPageImages::ShownInFront() {
    if (m_addAtOnce && !AddFromFile())
        emit CancelRequested();
}

PageChanges CPageImages::WriteBack() {
    if (!m_pictures.ImagesDiffer(m_record))
        return {};
    SPageChange change{QStringLiteral("images"), &m_field, 0, m_field.get(m_entry),
                       QVariant::fromValue(m_pictures.Images())};
    m_field.set(m_entry, change.after);
    return {change};
}
