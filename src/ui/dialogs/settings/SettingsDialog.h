#pragma once

#include "ui/dialogs/settings/SettingsPageTable.h"
#include "ui/dialogs/settings/SettingsPorts.h"

#include <QDialog>

#include <array>

class CDialogBanner;
class CSettingsPage;
class QStackedWidget;
class QTreeWidget;

// "Vellumark Settings": a tree of pages beside the page shown. OK writes every
// page in order; whatever the outcome the dialog's position is kept.
class CSettingsDialog : public QDialog {
    Q_OBJECT
public:
    explicit CSettingsDialog(SSettingsPorts ports, QWidget* parent = nullptr);
    ~CSettingsDialog() override;

    CSettingsPage& Page(SettingsPageId id) const;
    SettingsPageId CurrentPage() const;
    void ShowPage(SettingsPageId id);

    // Checks every page, then writes them all; a field that holds nothing the store
    // can take is pointed out and the dialog stays open.
    void accept() override;

private:
    void OpenHelp();

    SSettingsPorts m_ports;
    CDialogBanner* m_banner;
    QTreeWidget* m_tree;
    QStackedWidget* m_stack;
    std::array<CSettingsPage*, kSettingsPageCount> m_pages{};
};
