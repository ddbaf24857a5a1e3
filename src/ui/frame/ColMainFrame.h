#pragma once

#include "core/Types.h"
#include "ui/commands/CommandState.h"
#include "ui/commands/MenuLayout.h"

#include "ui/frame/SizingBar.h"

#include <QMainWindow>

#include <memory>

class CColDoc;
class CColView;
class CHistoryWindow;
class CCommandRegistry;
class CFlagsDb;
class CInfoBar;
class CMainBar;
class CMenuBuilder;
class CProgressIndicator;
class CCalculatorLauncher;
class QLabel;
class QToolBar;

// The single top-level window: menus, toolbar, status bar with the progress
// indicator, the docked collection tree, the info bar above the view and the main
// bar below it. It keeps its placement in the settings and runs the commands that
// concern the window itself.
class CColMainFrame : public QMainWindow {
    Q_OBJECT
public:
    CColMainFrame(CColDoc& doc, CFlagsDb& flags, QWidget* parent = nullptr);
    ~CColMainFrame() override;

    CCommandRegistry& Commands() { return *m_commands; }
    CMenuBuilder& Menus() { return *m_menus; }
    CColView& View() { return *m_view; }
    CProgressIndicator& Progress() { return *m_progress; }
    CInfoBar& InfoBar() { return *m_infoBar; }
    CMainBar& MainBar() { return *m_mainBar; }
    CSizingBar& TreeDock() { return *m_treeDock; }
    CHistoryWindow& HistoryWindow() { return *m_history; }

    // The menu bar and the toolbar for the document's kind.
    void RebuildMenus();
    // Re-evaluates the commands' enabling and check marks.
    void UpdateCommands();
    SCommandState CollectState() const;
    // Shows a context menu of the window at a point, as every context menu opens.
    void ShowContextMenu(MenuId menu, const QPoint& globalPos);
    // The menu a right click on the rows or the tree shows in the current view.
    void ShowRowsMenu(const QPoint& globalPos);

    // Placement from the settings (before the window is shown) and back.
    void RestorePlacement();
    void StorePlacement() const;
    bool IsFullScreenMode() const { return m_fullScreen.active; }
    void ToggleFullScreen();
    // The list colours after the settings changed.
    void ApplyListColours();

    // Shows a text in the status bar's message pane.
    void ShowStatus(const QString& text);

signals:
    // The window is about to close; the application may refuse.
    void CloseRequested(bool& accept);
    // Collection files dropped on the window.
    void FilesDropped(const QStringList& files);

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void BuildToolBar();
    void BuildStatusBar();
    void BindFrameCommands();
    void OnViewUpdated(UpdateHint hint);
    // The status bar counter, the info bar and the commands after the rows changed.
    void UpdateCounters();
    void UpdateMainBarLines();
    // Undo and Redo name the steps they would play.
    void NameHistorySteps();
    // An empty address opens the local help.
    void OpenWebPage(const QString& address);
    // Tells the version and offers the page of new versions; no browser starts unasked.
    void CheckForNewVersion();
    void ShowMenu(MenuLayout layout, const QPoint& globalPos);

    CColDoc& m_doc;
    CCommandRegistry* m_commands;
    std::unique_ptr<CMenuBuilder> m_menus;
    CColView* m_view;
    CInfoBar* m_infoBar;
    CMainBar* m_mainBar;
    QToolBar* m_toolBar;
    CSizingBar* m_treeDock;
    CHistoryWindow* m_history;
    QLabel* m_counter;
    std::unique_ptr<CProgressIndicator> m_progress;
    std::unique_ptr<CCalculatorLauncher> m_calculator;
    // What full-screen mode hid, to show it again.
    struct SFullScreen {
        bool active = false;
        bool mainBar = false;
        bool infoBar = false;
        bool tree = false;
        bool toolBar = false;
        bool statusBar = false;
        bool menuBar = false;
        bool wasMaximized = false;
    } m_fullScreen;
};
