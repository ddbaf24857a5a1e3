/*
 * Frames the pages of an edit sheet as a modal dialog and hands back what they changed. The
 * opening sound belongs to the constructor and the closing one to the destructor, so they mark the
 * object's lifetime, not its time on the screen. Run() collects the changes only after the dialog
 * was accepted.
 */
#include "ui/sheets/ItemSheet.h"

#include "core/AppSettings.h"
#include "ui/frame/HelpTopics.h"
#include "ui/sheets/HyperLink.h"
#include "ui/view/Pictures.h"

#include <QTabWidget>
#include <QTimer>
#include <QUrl>

CItemSheet::CItemSheet(const QString& title, const QString& iconName, SoundPlayer sounds,
                       QWidget* parent)
    : CDialogShell(PageChooser::Tabs, {Settings::ItemSheetX, Settings::ItemSheetY}, parent),
      m_sounds(std::move(sounds)) {
    setWindowTitle(title);
    setWindowIcon(DataIcon(iconName));
    setAccessibleName(title);

    const QUrl site(CAppSettings::Read(Settings::WebSiteUrl));
    // The text is just the host, while the target and its tooltip keep the whole address.
    auto* link = new CHyperLink(site.host());
    link->SetTarget(site.toString());
    link->setObjectName(QStringLiteral("productSite"));
    QFont caption(QStringLiteral("Times New Roman"));
    caption.setPixelSize(18);
    caption.setItalic(true);
    caption.setWeight(QFont::ExtraBold);
    link->setFont(caption);
    AddBesideButtons(link);
    SetHelp([this] { OpenHelpTopic(this, HelpTopic::kItems); }, false);
    m_sounds(QStringLiteral("ItemOpen"));
}

CItemSheet::~CItemSheet() {
    m_sounds(QStringLiteral("ItemClose"));
}

// Needs at least one page in the sheet, as front() of an empty list is undefined.
void CItemSheet::SetFirstTabTitle(const QString& title) {
    Tabs().setTabText(0, title);
    Pages().front()->setAccessibleName(title);
}

std::optional<PageChanges> CItemSheet::Run() {
    // An empty optional means cancelled, which differs from an accepted sheet whose pages report
    // no changes.
    if (exec() != QDialog::Accepted)
        return std::nullopt;
    return WriteBackPages();
}

void CItemSheet::showEvent(QShowEvent* event) {
    CDialogShell::showEvent(event);
    // A dialog gets a show event each time it reappears; the start page is brought forward on the
    // first one only.
    if (m_shown)
        return;
    m_shown = true;
    if (!m_startPage)
        return;
    ShowPage(m_startPage);
    // The page acts once the sheet is on the screen, so its dialogs have a parent to sit on.
    QTimer::singleShot(0, m_startPage, &CSheetPage::ShownInFront);
}
