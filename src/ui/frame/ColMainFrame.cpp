#include "ui/frame/ColMainFrame.h"

#include "browse/CollectionTree.h"
#include "browse/CurrentView.h"
#include "browse/ListModel.h"
#include "core/AppSettings.h"
#include "core/ColDoc.h"
#include "ui/app/SettingsNotifier.h"
#include "ui/app/UserMessages.h"
#include "ui/commands/CommandRegistry.h"
#include "ui/commands/MenuBuilder.h"
#include "ui/dialogs/DatesCalculatorDialog.h"
#include "ui/frame/CalculatorLauncher.h"
#include "ui/frame/ContextMenuPosition.h"
#include "ui/frame/HelpTopics.h"
#include "ui/frame/HistoryWindow.h"
#include "ui/frame/InfoBar.h"
#include "ui/frame/MainBar.h"
#include "ui/frame/ProgressIndicator.h"
#include "ui/frame/SizingBar.h"
#include "ui/view/ColListCtrl.h"
#include "ui/view/ColTreeCtrl.h"
#include "ui/view/ColView.h"
#include "ui/view/ImageBar.h"
#include "ui/view/Pictures.h"
#include "ui/view/WaitCursor.h"

#include <QCloseEvent>
#include <QDesktopServices>
#include <QDockWidget>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QUrl>
#include <QVBoxLayout>

namespace {

constexpr QSize kMinimumSize(600, 500);
constexpr double kFirstShare = 0.8;
// A bar's stored visibility is the window's visible-style bit.
constexpr int kShownBit = 0x10000000;

// The local files of a drag, when it carries any.
QStringList DroppedFiles(const QMimeData* data) {
    QStringList files;
    if (!data || !data->hasUrls())
        return files;
    // Web links in a mixed drag are skipped, so the result can be shorter than the list of URLs,
    // or empty when none of them is local.
    for (const QUrl& url : data->urls())
        if (url.isLocalFile())
            files << url.toLocalFile();
    return files;
}

bool IsStored(const SIntSetting& setting) {
    // Reading a setting gives a number whether or not one was ever saved; only this tells a first
    // run from a stored value.
    return CAppSettings::HasValue(QString::fromLatin1(setting.section),
                                  QString::fromLatin1(setting.name));
}

bool StoredShown(const SIntSetting& setting) {
    // Any nonzero value counts as shown, although this window itself writes only kShownBit or 0.
    return CAppSettings::Read(setting) != 0;
}

bool IsListColour(const QString& section, const QString& name) {
    for (const SIntSetting* key :
         {&Settings::UseListBkColor, &Settings::ListBkColor, &Settings::UseListRowColors,
          &Settings::ListItemBkColor1, &Settings::ListItemBkColor2})
        if (CSettingsNotifier::IsKey(*key, section, name))
            return true;
    return false;
}

} // namespace

CColMainFrame::CColMainFrame(CColDoc& doc, CFlagsDb& flags, QWidget* parent)
    : QMainWindow(parent), m_doc(doc), m_commands(new CCommandRegistry(this)),
      m_menus(std::make_unique<CMenuBuilder>(*m_commands)), m_view(new CColView(doc, flags)),
      m_infoBar(new CInfoBar), m_mainBar(new CMainBar),
      m_toolBar(new QToolBar(tr("File/Edit Toolbar"))),
      m_treeDock(new CSizingBar(tr("Collection Tree"), *this)),
      m_history(new CHistoryWindow(doc, this)), m_counter(new QLabel),
      m_calculator(std::make_unique<CCalculatorLauncher>()) {
    setObjectName(QStringLiteral("mainFrame"));
    setWindowIcon(DataIcon(QStringLiteral("vellumark")));
    setMinimumSize(kMinimumSize);
    setAcceptDrops(true);

    auto* central = new QWidget;
    central->setObjectName(QStringLiteral("clientArea"));
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_infoBar);
    layout->addWidget(m_view, 1);
    layout->addWidget(m_mainBar);
    setCentralWidget(central);

    BuildToolBar();
    BuildStatusBar();
    // The indicator is built on the status bar, so it comes after BuildStatusBar.
    m_progress = std::make_unique<CProgressIndicator>(*statusBar());

    m_treeDock->setObjectName(QStringLiteral("collectionTreeBar"));
    m_treeDock->setAccessibleName(tr("Collection Tree"));
    // The tree is created by the view, but setWidget makes the dock its parent; the view still
    // reaches it through Tree().
    m_treeDock->setWidget(&m_view->Tree());
    m_treeDock->setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable |
                            QDockWidget::DockWidgetFloatable);
    m_treeDock->DockAt(Qt::LeftDockWidgetArea);

    addDockWidget(Qt::RightDockWidgetArea, m_history);
    m_history->hide();

    // The stored visibility is applied before the visibilityChanged connections below exist, so
    // these first changes do not run UpdateCommands on a frame that is still being set up.
    m_treeDock->setVisible(StoredShown(Settings::CollectionTree));
    m_infoBar->setVisible(StoredShown(Settings::InfoBar));
    m_mainBar->setVisible(StoredShown(Settings::MainBar));

    connect(m_view, &CColView::Updated, this, &CColMainFrame::OnViewUpdated);
    connect(m_view, &CColView::RowsFiltered, this, [this] {
        UpdateCounters();
        UpdateMainBarLines();
    });
    connect(&m_view->ListCtrl(), &CColListCtrl::RowsMenuRequested, this,
            &CColMainFrame::ShowRowsMenu);
    connect(&m_view->Tree(), &CColTreeCtrl::MenuRequested, this, &CColMainFrame::ShowRowsMenu);
    connect(&m_view->ImageBar(), &CImageBar::ImageMenuRequested, this,
            [this](const QPoint& pos) { ShowContextMenu(MenuId::Image, pos); });
    connect(&m_view->ImageBar(), &CImageBar::HistogramMenuRequested, this,
            [this](const QPoint& pos) { ShowContextMenu(MenuId::Histogram, pos); });
    connect(m_mainBar, &CMainBar::CommandRequested, this,
            [this](CommandId id) { m_commands->Trigger(id); });
    connect(m_mainBar, &CMainBar::HintChanged, this, &CColMainFrame::ShowStatus);
    connect(m_mainBar, &CMainBar::MenuRequested, this,
            [this](const QPoint& pos) { ShowContextMenu(MenuId::Bars, pos); });
    connect(m_treeDock, &QDockWidget::visibilityChanged, this, [this] { UpdateCommands(); });
    connect(m_history, &QDockWidget::visibilityChanged, this, [this] { UpdateCommands(); });
    connect(&CSettingsNotifier::Instance(), &CSettingsNotifier::Changed, this,
            [this](const QString& section, const QString& name) {
                // The notifier reports changes of other settings too; only the five list colour
                // keys are worth a repaint.
                if (IsListColour(section, name))
                    ApplyListColours();
            });
    BindFrameCommands();
}

CColMainFrame::~CColMainFrame() {
    // Hiding the docks while the window goes must not ask the half-destroyed frame.
    disconnect(m_treeDock, nullptr, this, nullptr);
    disconnect(m_history, nullptr, this, nullptr);
}

void CColMainFrame::BuildToolBar() {
    using enum CommandId;
    m_toolBar->setObjectName(QStringLiteral("fileEditToolbar"));
    m_toolBar->setAccessibleName(m_toolBar->windowTitle());
    m_toolBar->setIconSize(QSize(20, 20));
    m_toolBar->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_toolBar, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        // The signal gives a position within the toolbar, while ShowContextMenu expects a point on
        // the screen.
        ShowContextMenu(MenuId::Bars, m_toolBar->mapToGlobal(pos));
    });
    addToolBar(Qt::TopToolBarArea, m_toolBar);
}

void CColMainFrame::BuildStatusBar() {
    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("statusBar"));
    bar->setAccessibleName(tr("Status Bar"));
    m_counter->setObjectName(QStringLiteral("itemCounter"));
    m_counter->setAccessibleName(tr("Item counter"));
    // Reserves room for a four-character count plus 12 pixels, so the pane keeps its width while
    // short counts change. It is a minimum only: longer texts still widen it.
    m_counter->setMinimumWidth(m_counter->fontMetrics().horizontalAdvance(tr("Items: xxxx")) + 12);
    // Qt tells no lock-key states on X11 or Wayland, so there are no CAP, NUM and SCRL panes.
    bar->addPermanentWidget(m_counter);
    bar->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(bar, &QWidget::customContextMenuRequested, this, [this, bar](const QPoint& pos) {
        ShowContextMenu(MenuId::Bars, bar->mapToGlobal(pos));
    });
}

// Fills the menu bar and the toolbar from layouts adapted to the document's kind. The layouts are
// local copies, so AdaptToKind can drop or change entries without touching the next build.
// UpdateCommands comes last, so that the refilled menus show the current enabling and check marks.
void CColMainFrame::RebuildMenus() {
    const CollectibleKind kind = m_doc.Kind();
    m_commands->SetKind(kind);
    MenuLayout layout = MenuLayoutOf(MenuId::Main);
    AdaptToKind(layout, kind);
    m_menus->Fill(*menuBar(), layout);

    MenuLayout buttons = MenuLayoutOf(MenuId::Toolbar);
    AdaptToKind(buttons, kind);
    m_menus->Fill(*m_toolBar, buttons);
    UpdateCommands();
}

// Takes a snapshot of everything the commands' enabling and check marks depend on. It changes
// nothing, so it can be called at any time after construction.
SCommandState CColMainFrame::CollectState() const {
    SCommandState state;
    state.kind = m_doc.Kind();
    state.view = m_doc.CurrentView();
    state.modified = m_doc.IsModified();
    state.canUndo = m_doc.History().CanUndo();
    state.canRedo = m_doc.History().CanRedo();
    state.rows = m_view->List().RowCount();
    state.items = m_doc.Items().Count();
    state.currencies = m_doc.Currencies().Count();
    state.countries = m_doc.Countries().Count();
    state.qualityLevels = m_doc.QualityLevels().Count();
    state.contacts = m_doc.Contacts().Count();
    state.selectedHasLink = !LinkOf(m_view->SelectedElement()).isEmpty();
    state.imageEntries = m_view->ImageBar().ImageEntries();
    state.imageBarWanted = m_view->ImageBarWanted();
    // Full screen hides bars only for a while, so their check marks follow the remembered
    // visibility. isVisibleTo asks whether a bar would show if the frame did, which keeps the
    // answer right while the window is hidden or not yet shown.
    state.toolbarShown = m_fullScreen.active ? m_fullScreen.toolBar : m_toolBar->isVisibleTo(this);
    state.statusBarShown = statusBar()->isVisibleTo(this);
    state.infoBarShown = m_fullScreen.active ? m_fullScreen.infoBar : m_infoBar->isVisibleTo(this);
    state.mainBarShown = m_fullScreen.active ? m_fullScreen.mainBar : m_mainBar->isVisibleTo(this);
    state.treeShown = m_fullScreen.active ? m_fullScreen.tree : m_treeDock->isVisibleTo(this);
    state.historyShown = m_history->isVisibleTo(this);
    state.fullScreen = m_fullScreen.active;
    // This points into the list and is no copy, so a state should be used at once and not kept. It
    // is null while no column set is current.
    state.columns = m_view->List().CurrentSetIndex() >= 0 ? &m_view->List().Columns() : nullptr;
    return state;
}

// Puts the text of the next step behind the verb. A step "Edit A & B" gives "&Undo Edit A && B",
// which the menu shows as "Undo Edit A & B" with U as the mnemonic. With no step to undo or redo
// the plain verb comes back.
void CColMainFrame::NameHistorySteps() {
    const CUndoStack& history = m_doc.History();
    const auto name = [](QAction* action, const QString& verb, const QString& step) {
        // An "&" in an item's title is no mnemonic.
        action->setText(step.isEmpty()
                            ? verb
                            : verb + u' ' + QString(step).replace(u'&', QStringLiteral("&&")));
    };
    // The verb is looked up in the context "CommandTable", not in this class's own, so the
    // translation has to exist there.
    name(m_commands->Action(CommandId::Undo), QCoreApplication::translate("CommandTable", "&Undo"),
         history.UndoText());
    name(m_commands->Action(CommandId::Redo), QCoreApplication::translate("CommandTable", "&Redo"),
         history.RedoText());
}

void CColMainFrame::UpdateCommands() {
    m_commands->Update(CollectState());
}

void CColMainFrame::ShowContextMenu(MenuId menuId, const QPoint& globalPos) {
    ShowMenu(MenuLayoutOf(menuId), globalPos);
}

void CColMainFrame::ShowMenu(MenuLayout layout, const QPoint& globalPos) {
    // The commands are brought up to date before the menu opens, because exec blocks until it
    // closes. The layout is taken by value since AdaptToKind edits it, and the menu itself lives
    // only for this call.
    UpdateCommands();
    AdaptToKind(layout, m_doc.Kind());
    QMenu menu(this);
    m_menus->Fill(menu, layout);
    menu.exec(ContextMenuPosition(globalPos));
}

void CColMainFrame::ShowRowsMenu(const QPoint& globalPos) {
    const ViewKind view = m_doc.CurrentView();
    const EditTarget target = EditTargetOfView(view);
    if (target == EditTarget::Items || target == EditTarget::SearchHits) {
        ShowContextMenu(MenuId::Collection, globalPos);
        return;
    }
    MenuLayout layout = MenuLayoutOf(MenuId::Entries);
    // The entries menu is shared by several views; where the entries carry no link, the command is
    // taken out instead of being shown disabled.
    if (!LinkedEntriesOfView(view))
        RemoveCommand(layout, CommandId::OpenLink);
    ShowMenu(std::move(layout), globalPos);
}

// Sorts the view's hints by what they can change. UpdateCounters follows for every hint, also for
// those not listed, so the commands are re-evaluated each time and no case needs to do it itself.
void CColMainFrame::OnViewUpdated(UpdateHint hint) {
    switch (hint) {
    case UpdateHint::ViewChanged:
        if (m_view->List().RowCount() == 0)
            m_mainBar->SetInfoLines({});
        UpdateMainBarLines();
        break;
    case UpdateHint::EntryEdited:
    case UpdateHint::RowSelected:
    case UpdateHint::HistoryMoved:
        UpdateMainBarLines();
        break;
    case UpdateHint::HistoryChanged:
        // Only the titles are set here; whether undo and redo are enabled follows from
        // UpdateCommands at the end.
        NameHistorySteps();
        break;
    case UpdateHint::ModifiedChanged:
        m_mainBar->SetModified(m_doc.IsModified());
        // Qt shows the modified mark only where the window title holds the placeholder "[*]".
        setWindowModified(m_doc.IsModified());
        break;
    default:
        break;
    }
    UpdateCounters();
}

void CColMainFrame::UpdateCounters() {
    m_infoBar->SetView(m_doc.CurrentView(), m_doc.SearchResults().keyword, m_doc.Items().Count(),
                       m_doc.Kind());
    // Gallery keeps the list of the view before; its counter counts the pictures.
    if (m_doc.CurrentView() == ViewKind::Gallery)
        m_doc.SetListRowCount(static_cast<std::uint32_t>(m_view->ImageBar().ImageEntries()));
    const CListModel& list = m_view->List();
    const QString counter = CounterText(m_doc, list);
    m_counter->setText(counter);
    // The info bar gets a count only when FilteredTotal is nonzero; an empty string stands for no
    // filter to report.
    m_infoBar->SetFilteredCount(FilteredTotal(m_doc, list) ? counter.trimmed() : QString());
    UpdateCommands();
}

void CColMainFrame::UpdateMainBarLines() {
    const SRowElement element = m_view->SelectedElement();
    QStringList lines;
    // An item takes precedence over an entry. With neither selected the list stays empty, and
    // passing it on clears the lines of the row before.
    if (element.item)
        element.item->GetInfoLines(lines, 3, &m_doc);
    else if (element.entry)
        element.entry->GetInfoLines(lines, 3, &m_doc);
    m_mainBar->SetInfoLines(lines);
}

void CColMainFrame::ShowStatus(const QString& text) {
    // The main bar can report the same hint repeatedly; an unchanged text is not shown again. The
    // message has no timeout and stays until another replaces or clears it.
    if (statusBar()->currentMessage() != text)
        statusBar()->showMessage(text);
}

void CColMainFrame::BindFrameCommands() {
    using enum CommandId;
    CCommandRegistry& commands = *m_commands;
    const auto toggle = [this](QWidget* bar, const SIntSetting* setting) {
        const bool shown = !bar->isVisibleTo(this);
        bar->setVisible(shown);
        if (setting)
            CAppSettings::Write(*setting, shown ? kShownBit : 0);
        UpdateCommands();
    };
    commands.SetHandler(ToggleInfoBar, [=, this] { toggle(m_infoBar, &Settings::InfoBar); });
    commands.SetHandler(ToggleMainBar, [=, this] { toggle(m_mainBar, &Settings::MainBar); });
    commands.SetHandler(ToggleCollectionTree, [=, this] { toggle(m_treeDock, nullptr); });
    commands.SetHandler(ToggleToolbar, [=, this] { toggle(m_toolBar, nullptr); });
    commands.SetHandler(ToggleStatusBar, [=, this] { toggle(statusBar(), nullptr); });
    commands.SetHandler(ToggleImageBar, [this] { m_view->ToggleImageBar(); });
    commands.SetHandler(ToggleHistory, [=, this] { toggle(m_history, nullptr); });
    commands.SetHandler(Undo, [this] { m_doc.Undo(); });
    commands.SetHandler(Redo, [this] { m_doc.Redo(); });
    commands.SetHandler(FullScreen, [this] { ToggleFullScreen(); });
    commands.SetHandler(Calculator, [this] {
        if (!m_calculator->Launch())
            UserMessages::Warn(this, tr("No desktop calculator was found. Install one (for "
                                        "example gnome-calculator or galculator) or name it in "
                                        "the settings."));
    });
    commands.SetHandler(DatesCalculator, [this] { CDatesCalculatorDialog::ShowFor(this); });
    for (const SHelpCommand& help : HelpCommands())
        commands.SetHandler(help.id, [this, &topic = help.topic] { OpenHelpTopic(this, topic); });
    commands.SetHandler(WebSite, [this] { OpenWebPage(CAppSettings::Read(Settings::WebSiteUrl)); });
    commands.SetHandler(Forum, [this] { OpenWebPage(CAppSettings::Read(Settings::ForumUrl)); });
    commands.SetHandler(CheckVersion, [this] { CheckForNewVersion(); });
}

void CColMainFrame::OpenWebPage(const QString& address) {
    // Until the project has an address of its own, its pages are the local help.
    if (address.isEmpty()) {
        OpenHelpTopic(this, HelpTopic::kMain);
        return;
    }
    CWaitCursor wait;
    QDesktopServices::openUrl(QUrl(address));
}

void CColMainFrame::CheckForNewVersion() {
    const QString page = CAppSettings::Read(Settings::NewVersionUrl);
    const QString version = tr("This is Vellumark %1.").arg(QStringLiteral(VELLUMARK_VERSION));
    if (page.isEmpty()) {
        UserMessages::Inform(this, version + u'\n' +
                                       tr("New versions come with the packages of your "
                                          "system; the program looks for none itself."));
        return;
    }
    // The browser starts only when the user says so.
    if (UserMessages::AskYesNo(this, version + u'\n' +
                                         tr("Open %1 in your web browser to look for a newer "
                                            "version?")
                                             .arg(page)))
        OpenWebPage(page);
}

// Enters or leaves full screen. What is visible has to be read before anything is hidden, and the
// maximized state before showFullScreen, which replaces it.
void CColMainFrame::ToggleFullScreen() {
    SFullScreen& saved = m_fullScreen;
    if (!saved.active) {
        saved.mainBar = m_mainBar->isVisibleTo(this);
        saved.infoBar = m_infoBar->isVisibleTo(this);
        saved.tree = m_treeDock->isVisibleTo(this);
        saved.toolBar = m_toolBar->isVisibleTo(this);
        saved.wasMaximized = isMaximized();
        // Set before the hiding starts: hiding the tree dock fires visibilityChanged, which runs
        // UpdateCommands, and CollectState must already answer from the saved values.
        saved.active = true;
        m_mainBar->hide();
        m_infoBar->hide();
        m_treeDock->hide();
        menuBar()->hide();
        showFullScreen();
    } else {
        // Cleared first for the same reason, so that the updates fired while the bars return read
        // the widgets again. The last UpdateCommands settles the marks once all are back.
        saved.active = false;
        menuBar()->show();
        m_mainBar->setVisible(saved.mainBar);
        m_infoBar->setVisible(saved.infoBar);
        m_treeDock->setVisible(saved.tree);
        if (saved.wasMaximized)
            showMaximized();
        else
            showNormal();
        // The list has another height now, so the selected row may lie outside it; a negative row
        // means there is no selection.
        const int row = m_view->ListCtrl().SelectedRow();
        if (row >= 0)
            m_view->ListCtrl().scrollTo(m_view->ListAdapter().index(row, 0));
    }
    UpdateCommands();
}

void CColMainFrame::ApplyListColours() {
    m_view->ListCtrl().ApplyBackground();
    m_view->ListAdapter().ReadRowColours();
    // An item view paints on its viewport, so the repaint has to be asked for there, after the new
    // colours are read.
    m_view->ListCtrl().viewport()->update();
}

void CColMainFrame::RestorePlacement() {
    // Until a placement is stored the window takes most of the screen it opens on:
    // a fixed small default leaves a large screen empty and the list a few rows high.
    const QRect available = screen()->availableGeometry();
    const QSize stored(CAppSettings::Read(Settings::Width), CAppSettings::Read(Settings::Height));
    // On an available area of 1920 x 1080 the first size is 1536 x 864. On 700 x 600 it would be
    // 560 x 480, which is raised to the minimum of 600 x 500. A stored size is raised in the same
    // way.
    const QSize size = (IsStored(Settings::Width) ? stored : available.size() * kFirstShare)
                           .expandedTo(kMinimumSize);
    resize(size);
    // PosX alone decides for both coordinates, because StorePlacement writes them as a pair.
    // Centring needs the final frame size and so follows the resize.
    if (IsStored(Settings::PosX))
        move(CAppSettings::Read(Settings::PosX), CAppSettings::Read(Settings::PosY));
    else
        move(QStyle::alignedRect(layoutDirection(), Qt::AlignCenter, frameSize(), available)
                 .topLeft());
}

void CColMainFrame::StorePlacement() const {
    const bool savePos = CAppSettings::Read(Settings::SavePos) != 0;
    const bool saveSize = CAppSettings::Read(Settings::SaveSize) != 0;
    // A minimized window has no placement worth keeping, so the stored one stays as it was.
    if ((!savePos && !saveSize) || isMinimized())
        return;
    const bool maximized = m_fullScreen.active ? m_fullScreen.wasMaximized : isMaximized();
    CAppSettings::Write(Settings::Maximized, maximized ? 1 : 0);
    // A maximized or full-screen window reports the geometry of that state. Storing it would lose
    // the normal size and position, so only the maximized flag is written.
    if (maximized || m_fullScreen.active)
        return;
    if (savePos) {
        // pos() includes the window frame and width() and height() exclude it, which matches
        // move() and resize() in RestorePlacement.
        CAppSettings::Write(Settings::PosX, pos().x());
        CAppSettings::Write(Settings::PosY, pos().y());
    }
    if (saveSize) {
        CAppSettings::Write(Settings::Width, width());
        CAppSettings::Write(Settings::Height, height());
    }
}

// Stores the tree's visibility and the placement, then lets the application decide. The settings
// are written even if the close is refused; the next close simply writes them again.
void CColMainFrame::closeEvent(QCloseEvent* event) {
    const bool treeShown = m_fullScreen.active ? m_fullScreen.tree : m_treeDock->isVisibleTo(this);
    CAppSettings::Write(Settings::CollectionTree, treeShown ? kShownBit : 0);
    m_doc.UpdateAllViews(UpdateHint::Closing);
    StorePlacement();
    bool accept = true;
    // The answer comes back through the reference, so receivers must be connected directly. With
    // no receiver the value stays true and the window closes.
    emit CloseRequested(accept);
    if (accept)
        event->accept();
    else
        event->ignore();
}

void CColMainFrame::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // The window manager can change the state without any command of this window, so the commands
    // are refreshed here as well.
    if (event->type() == QEvent::WindowStateChange)
        UpdateCommands();
}

void CColMainFrame::dragEnterEvent(QDragEnterEvent* event) {
    // Without this acceptance Qt delivers no drop, so drags without a local file are turned away
    // at the border.
    if (!DroppedFiles(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void CColMainFrame::dropEvent(QDropEvent* event) {
    const QStringList files = DroppedFiles(event->mimeData());
    if (files.isEmpty())
        return;
    event->acceptProposedAction();
    emit FilesDropped(files);
}
