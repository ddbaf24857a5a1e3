#include "ui/dialogs/settings/SettingsDialog.h"

#include "core/AppSettings.h"
#include "ui/app/SettingsNotifier.h"
#include "ui/dialogs/DialogBanner.h"
#include "ui/dialogs/settings/AssociationSettingsPage.h"
#include "ui/dialogs/settings/DatabaseSettingsPage.h"
#include "ui/dialogs/settings/DocumentSettingsPage.h"
#include "ui/dialogs/settings/HistogramSettingsPage.h"
#include "ui/dialogs/settings/ListViewSettingsPage.h"
#include "ui/dialogs/settings/PlainSettingsPages.h"
#include "ui/dialogs/settings/SettingsWriter.h"
#include "ui/dialogs/settings/SoundsSettingsPage.h"
#include "ui/dialogs/settings/TitleSettingsPage.h"
#include "ui/view/Pictures.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMessageBox>
#include <QPushButton>
#include <QShortcut>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// The page shown at the last OK of this run.
SettingsPageId g_rememberedPage = SettingsPageId::Misc;

constexpr int kTreeWidth = 180;
constexpr int kPageMinimumWidth = 480;

// Coloured pictures stay as they are on the selected row.
QIcon TreeIcon(const QString& name, QSize size) {
    const QPixmap picture = DataIcon(name).pixmap(size, qApp->devicePixelRatio());
    QIcon icon(picture);
    icon.addPixmap(picture, QIcon::Selected);
    return icon;
}

CSettingsPage* MakePage(SettingsPageId id, const SSettingsPorts& ports) {
    switch (id) {
    case SettingsPageId::Misc:
        return new CMiscSettingsPage;
    case SettingsPageId::Document:
        return new CDocumentSettingsPage;
    case SettingsPageId::Collectible:
        return new CCollectibleSettingsPage;
    case SettingsPageId::CollectibleTitle:
        return new CTitleSettingsPage;
    case SettingsPageId::ItemImages:
        return new CItemImagesSettingsPage;
    case SettingsPageId::ListView:
        return new CListViewSettingsPage;
    case SettingsPageId::FilenameFormats:
        return new CFilenameSettingsPage;
    case SettingsPageId::Histogram:
        return new CHistogramSettingsPage;
    case SettingsPageId::Database:
        return new CDatabaseSettingsPage;
    case SettingsPageId::Sounds:
        return new CSoundsSettingsPage(ports.soundNames(), ports.playSound);
    case SettingsPageId::FileAssociation:
        break;
    }
    return new CAssociationSettingsPage(ports.createAssociation, ports.removeAssociation);
}

} // namespace

CSettingsDialog::CSettingsDialog(SSettingsPorts ports, QWidget* parent)
    : QDialog(parent), m_ports(std::move(ports)),
      m_banner(new CDialogBanner(tr("Vellumark Settings"), QString())), m_tree(new QTreeWidget),
      m_stack(new QStackedWidget) {
    setObjectName(QStringLiteral("settingsDialog"));
    setWindowTitle(tr("Vellumark Settings"));

    m_tree->setObjectName(QStringLiteral("pageTree"));
    m_tree->setAccessibleName(tr("Settings pages"));
    m_tree->setHeaderHidden(true);
    m_tree->setRootIsDecorated(false);
    m_tree->setFixedWidth(kTreeWidth);
    m_tree->setIconSize(QSize(18, 18));
    m_stack->setObjectName(QStringLiteral("pageStack"));
    m_stack->setMinimumWidth(kPageMinimumWidth);
    for (int i = 0; i < kSettingsPageCount; ++i) {
        const SSettingsPageInfo& info = SettingsPageTable()[static_cast<size_t>(i)];
        CSettingsPage* page = MakePage(static_cast<SettingsPageId>(i), m_ports);
        page->setObjectName(QString::fromLatin1(info.helpTopic).section(u'.', 0, 0));
        page->setAccessibleName(tr(info.subtitle));
        page->Read();
        m_pages[static_cast<size_t>(i)] = page;
        m_stack->addWidget(page);
        auto* item = new QTreeWidgetItem(m_tree, {tr(info.title)});
        item->setIcon(0, TreeIcon(QLatin1String(info.icon), m_tree->iconSize()));
    }
    connect(m_tree, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        if (!item)
            return;
        const int index = m_tree->indexOfTopLevelItem(item);
        m_stack->setCurrentIndex(index);
        m_banner->SetText(tr(SettingsPageTable()[static_cast<size_t>(index)].subtitle));
    });

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel |
                                         QDialogButtonBox::Help);
    for (const auto& [button, text, icon] :
         {std::tuple{QDialogButtonBox::Ok, tr("&OK"), "ok"},
          std::tuple{QDialogButtonBox::Cancel, tr("&Cancel"), "cancel"},
          std::tuple{QDialogButtonBox::Help, tr("&Help"), "help"}}) {
        buttons->button(button)->setText(text);
        buttons->button(button)->setIcon(DataIcon(QLatin1String(icon)));
    }
    QPushButton* help = buttons->button(QDialogButtonBox::Help);
    help->setToolTip(tr("Open help window (F1)"));
    connect(buttons, &QDialogButtonBox::accepted, this, &CSettingsDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CSettingsDialog::reject);
    connect(buttons, &QDialogButtonBox::helpRequested, this, &CSettingsDialog::OpenHelp);
    connect(new QShortcut(QKeySequence::HelpContents, this), &QShortcut::activated, this,
            &CSettingsDialog::OpenHelp);

    auto* middle = new QHBoxLayout;
    middle->setContentsMargins(12, 12, 12, 0);
    middle->setSpacing(12);
    middle->addWidget(m_tree);
    middle->addWidget(m_stack, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 12);
    layout->addWidget(m_banner);
    layout->addLayout(middle, 1);
    auto* bottom = new QHBoxLayout;
    bottom->setContentsMargins(12, 0, 12, 0);
    bottom->addWidget(buttons);
    layout->addLayout(bottom);

    ShowPage(g_rememberedPage);
    move(CAppSettings::Read(Settings::SettingsDialogX),
         CAppSettings::Read(Settings::SettingsDialogY));
}

CSettingsDialog::~CSettingsDialog() {
    CAppSettings::Write(Settings::SettingsDialogX, pos().x());
    CAppSettings::Write(Settings::SettingsDialogY, pos().y());
}

CSettingsPage& CSettingsDialog::Page(SettingsPageId id) const {
    return *m_pages[static_cast<size_t>(id)];
}

SettingsPageId CSettingsDialog::CurrentPage() const {
    return static_cast<SettingsPageId>(m_stack->currentIndex());
}

void CSettingsDialog::ShowPage(SettingsPageId id) {
    m_tree->setCurrentItem(m_tree->topLevelItem(static_cast<int>(id)));
}

void CSettingsDialog::accept() {
    for (int i = 0; i < kSettingsPageCount; ++i) {
        const std::optional<SFieldProblem> problem = m_pages[static_cast<size_t>(i)]->Problem();
        if (!problem)
            continue;
        ShowPage(static_cast<SettingsPageId>(i));
        problem->field->setFocus();
        QMessageBox::warning(this, windowTitle(), problem->message);
        return;
    }
    g_rememberedPage = CurrentPage();
    CSettingsWriter writer;
    for (const CSettingsPage* page : m_pages)
        page->Write(writer);
    for (const CSettingsWriter::SName& changed : writer.Changed())
        CSettingsNotifier::Instance().Announce(changed.section, changed.name);
    QDialog::accept();
}

void CSettingsDialog::OpenHelp() {
    const QList<QTreeWidgetItem*> selected = m_tree->selectedItems();
    const QString topic =
        selected.isEmpty()
            ? kSettingsHelpTopic
            : QString::fromLatin1(
                  SettingsPageTable()[static_cast<size_t>(
                                          m_tree->indexOfTopLevelItem(selected.front()))]
                      .helpTopic);
    m_ports.openHelp(this, topic);
}
