#include "ui/sheets/ItemSheet.h"

#include "ui/frame/HelpTopics.h"
#include "ui/view/Pictures.h"

#include <QTabWidget>
#include <QTimer>

CItemSheet::CItemSheet(const QString& title, const QString& iconName, SoundPlayer sounds,
                       QWidget* parent)
    : CDialogShell(PageChooser::Tabs, {Settings::ItemSheetX, Settings::ItemSheetY}, parent),
      m_sounds(std::move(sounds)) {
    setWindowTitle(title);
    setWindowIcon(DataIcon(iconName));
    setAccessibleName(title);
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
    if (m_shown)
        return;
    m_shown = true;
    if (!m_startPage) {
        // The keys start in the first field, not on the tabs.
        if (CurrentPage())
            CurrentPage()->FocusFirstField();
        return;
    }
    ShowPage(m_startPage);
    // The page acts once the sheet is on the screen, so its dialogs have a parent to sit on.
    QTimer::singleShot(0, m_startPage, &CSheetPage::ShownInFront);
}
