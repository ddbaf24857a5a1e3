#pragma once

#include "core/SettingKeys.h"
#include "ui/sheets/SheetPage.h"

#include <QDialog>

#include <functional>
#include <optional>
#include <vector>

class QDialogButtonBox;
class QHBoxLayout;
class QLabel;
class QStackedWidget;
class QTabWidget;
class QTreeWidget;
class QVBoxLayout;

// Where a dialog keeps its position: "x" and "y" of its section.
struct SDialogPosition {
    const SIntSetting& x;
    const SIntSetting& y;

    // Moves the dialog there, keeping its size.
    void Restore(QWidget& dialog) const;
    void Store(const QWidget& dialog) const;
};

// The frame every dialog of pages shares: the pages as tabs or as a list, OK and
// Cancel (and Help) with their icons, F1, a strip that names a refused field instead
// of a message box over the pages, and the position kept in the settings.
class CDialogShell : public QDialog {
    Q_OBJECT
public:
    enum class PageChooser { Tabs, List };

    CDialogShell(PageChooser chooser, SDialogPosition position, QWidget* parent = nullptr);
    // Keeps the position, whatever the outcome.
    ~CDialogShell() override;

    void AddPage(CSheetPage* page);
    const std::vector<CSheetPage*>& Pages() const { return m_pages; }
    CSheetPage* CurrentPage() const;
    // The page chosen in the list or the tabs; nothing while none is.
    CSheetPage* SelectedPage() const;
    void ShowPage(CSheetPage* page);
    // The tabs; only with PageChooser::Tabs.
    QTabWidget& Tabs() { return *m_tabs; }
    // Help and F1 open what the function opens; the Help button shows when asked.
    void SetHelp(std::function<void()> openHelp, bool withButton);
    // The message strip over the buttons; empty hides it.
    void ShowMessage(const QString& message);
    QString Message() const;
    // A widget at the left of the buttons.
    void AddBesideButtons(QWidget* widget);
    // A widget above the pages (a banner).
    void AddAbovePages(QWidget* widget);

    // Asks every page for a refused field; the first one is shown, focused and named
    // in the strip. True when every field holds what it can take.
    bool CheckPages();
    // Every page writes back, in order.
    PageChanges WriteBackPages();

    // OK: refused while a field holds nothing it can take.
    void accept() override;

signals:
    void PageShown(CSheetPage* page);

protected:
    // Alt with a letter picks the first tab whose title has that mnemonic.
    bool event(QEvent* event) override;

private:
    SDialogPosition m_position;
    std::vector<CSheetPage*> m_pages;
    QTabWidget* m_tabs = nullptr;
    QTreeWidget* m_list = nullptr;
    QStackedWidget* m_stack = nullptr;
    QVBoxLayout* m_layout;
    QHBoxLayout* m_buttonRow;
    QLabel* m_message;
    QDialogButtonBox* m_buttons;
    std::function<void()> m_openHelp;
};
