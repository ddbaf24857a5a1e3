/*
 * Builds the dialog from the page table and carries out OK. Pages are added in table order, so one
 * index serves the page list, the table and the remembered page. OK runs in a fixed order: check,
 * remember the page, write, announce the changes, close.
 */
#include "ui/dialogs/settings/SettingsDialog.h"

#include "ui/app/SettingsNotifier.h"
#include "ui/dialogs/DialogBanner.h"
#include "ui/dialogs/settings/SettingsPageTable.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

// The page shown at the last OK of this run.
int g_rememberedPage = 0;

} // namespace

CSettingsDialog::CSettingsDialog(SSettingsPorts ports, QWidget* parent)
    : CDialogShell(PageChooser::List, {Settings::SettingsDialogX, Settings::SettingsDialogY},
                   parent),
      m_ports(std::move(ports)), m_banner(new CDialogBanner(tr("Vellumark Settings"), QString())) {
    setObjectName(QStringLiteral("settingsDialog"));
    setWindowTitle(tr("Vellumark Settings"));
    AddAbovePages(m_banner);
    // Pages receive references to the members m_ports and m_writer, not to the constructor's
    // parameter, which has been moved from and ends with the call.
    for (const SSettingsPageInfo& info : SettingsPageTable()) {
        CSheetPage* page =
            info.make({tr(info.title), QString::fromLatin1(info.icon), m_ports, m_writer});
        // The object name is the topic up to its first dot: "settings_misc.htm" gives
        // "settings_misc".
        page->setObjectName(QString::fromLatin1(info.helpTopic).section(u'.', 0, 0));
        page->setAccessibleName(tr(info.subtitle));
        AddPage(page);
    }
    // Connected before ShowPage below, so that the first page shown also fills the banner, which
    // starts empty.
    connect(this, &CDialogShell::PageShown, this, [this] {
        m_banner->SetText(
            tr(SettingsPageTable()[static_cast<size_t>(CurrentPageIndex())].subtitle));
    });
    SetHelp([this] { OpenHelp(); }, true);
    ShowPage(g_rememberedPage);
}

int CSettingsDialog::CurrentPageIndex() const {
    const auto position = std::find(Pages().begin(), Pages().end(), CurrentPage());
    return static_cast<int>(position - Pages().begin());
}

void CSettingsDialog::accept() {
    if (!CheckPages())
        return;
    g_rememberedPage = CurrentPageIndex();
    WriteBackPages();
    // Announced only after all pages have written, so a listener that reads several settings finds
    // their new values together.
    for (const CSettingsWriter::SName& changed : m_writer.Changed())
        CSettingsNotifier::Instance().Announce(changed.section, changed.name);
    QDialog::accept();
}

void CSettingsDialog::OpenHelp() {
    const QString topic =
        SelectedPage() ? QString::fromLatin1(
                             SettingsPageTable()[static_cast<size_t>(CurrentPageIndex())].helpTopic)
                       : kSettingsHelpTopic;
    m_ports.openHelp(this, topic);
}
