#pragma once

#include "ui/dialogs/settings/SettingsPorts.h"
#include "ui/dialogs/settings/SettingsWriter.h"
#include "ui/sheets/DialogShell.h"

class CDialogBanner;

// "Vellumark Settings": a tree of pages beside the page shown. OK writes every
// page in order; whatever the outcome the dialog's position is kept.
class CSettingsDialog : public CDialogShell {
    Q_OBJECT
public:
    explicit CSettingsDialog(SSettingsPorts ports, QWidget* parent = nullptr);

    // Pages by their place in the page table.
    CSheetPage& Page(int index) const { return *Pages()[static_cast<size_t>(index)]; }
    int CurrentPageIndex() const;
    void ShowPage(int index) { CDialogShell::ShowPage(&Page(index)); }

    // Checks every page, then writes them all and tells the window what changed; a
    // refused field is named and the dialog stays open.
    void accept() override;

private:
    void OpenHelp();

    SSettingsPorts m_ports;
    CSettingsWriter m_writer;
    CDialogBanner* m_banner;
};
