#include "ui/sheets/ItemSheet.h"

#include "core/AppSettings.h"
#include "ui/frame/HelpTopics.h"
#include "ui/sheets/HyperLink.h"
#include "ui/sheets/SheetFields.h"
#include "ui/sheets/SheetPage.h"
#include "ui/view/Pictures.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QShortcut>
#include <QTabWidget>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

CItemSheet::CItemSheet(const QString& title, const QString& iconName, SoundPlayer sounds,
                       FieldMessage fieldMessage, QWidget* parent)
    : QDialog(parent), m_tabs(new QTabWidget), m_sounds(std::move(sounds)),
      m_fieldMessage(std::move(fieldMessage)) {
    setWindowTitle(title);
    setWindowIcon(DataIcon(iconName));
    setAccessibleName(title);
    m_tabs->setObjectName(QStringLiteral("pages"));
    m_tabs->setAccessibleName(QStringLiteral("Pages"));
    m_tabs->setIconSize(QSize(16, 16));
    // Every tab stays in sight: the sheet is as wide as its tabs.
    m_tabs->setUsesScrollButtons(false);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
    ok->setText(QStringLiteral("&OK"));
    ok->setIcon(DataIcon(QStringLiteral("ok")));
    QPushButton* cancel = buttons->button(QDialogButtonBox::Cancel);
    cancel->setText(QStringLiteral("&Cancel"));
    cancel->setIcon(DataIcon(QStringLiteral("cancel")));
    connect(buttons, &QDialogButtonBox::accepted, this, &CItemSheet::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CItemSheet::reject);

    const QUrl site(CAppSettings::Read(Settings::WebSiteUrl));
    auto* link = new CHyperLink(site.host());
    link->SetTarget(site.toString());
    link->setObjectName(QStringLiteral("productSite"));
    QFont caption(QStringLiteral("Times New Roman"));
    caption.setPixelSize(18);
    caption.setItalic(true);
    caption.setWeight(QFont::ExtraBold);
    link->setFont(caption);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(link);
    bottom->addStretch();
    bottom->addWidget(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs);
    layout->addLayout(bottom);
    // Made the default once it sits in the dialog, so Enter in any field means OK.
    ok->setDefault(true);
    auto* help = new QShortcut(QKeySequence::HelpContents, this);
    connect(help, &QShortcut::activated, this, [this] { OpenHelpTopic(this, HelpTopic::kItems); });
    m_sounds(QStringLiteral("ItemOpen"));
}

CItemSheet::~CItemSheet() {
    StorePosition();
    m_sounds(QStringLiteral("ItemClose"));
}

void CItemSheet::AddPage(CSheetPage* page) {
    m_pages.push_back(page);
    page->FollowLayoutTabOrder();
    m_tabs->addTab(page, page->Icon(), page->Title());
    connect(page, &CSheetPage::CancelRequested, this, &CItemSheet::reject);
}

void CItemSheet::SetFirstTabTitle(const QString& title) {
    m_tabs->setTabText(0, title);
    m_pages.front()->setAccessibleName(title);
}

bool CItemSheet::Run() {
    if (exec() != QDialog::Accepted)
        return false;
    bool changed = false;
    for (CSheetPage* page : m_pages)
        changed = page->WriteBack() || changed;
    return changed;
}

void CItemSheet::accept() {
    for (CSheetPage* page : m_pages) {
        if (QWidget* field = page->InvalidField()) {
            m_tabs->setCurrentWidget(page);
            field->setFocus();
            const auto* edit = qobject_cast<const CNumberEdit*>(field);
            m_fieldMessage(edit ? edit->InvalidMessage() : QString());
            return;
        }
    }
    QDialog::accept();
}

void CItemSheet::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (m_shown)
        return;
    m_shown = true;
    move(CAppSettings::Read(Settings::ItemSheetX), CAppSettings::Read(Settings::ItemSheetY));
    if (!m_startPage)
        return;
    m_tabs->setCurrentWidget(m_startPage);
    // The page acts once the sheet is on the screen, so its dialogs have a parent to sit on.
    QTimer::singleShot(0, m_startPage, &CSheetPage::ShownInFront);
}

void CItemSheet::StorePosition() const {
    if (!m_shown)
        return;
    CAppSettings::Write(Settings::ItemSheetX, pos().x());
    CAppSettings::Write(Settings::ItemSheetY, pos().y());
}
