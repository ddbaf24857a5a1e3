/*
 * Shows local help pages in a browser window that is reused for each owner. For finds or creates
 * the window, ShowPage loads a page and brings the window to the front, and the title and the Back
 * and Forward buttons follow the browser's signals.
 */
#include "ui/help/HelpWindow.h"

#include "browse/DataFolders.h"
#include "ui/frame/HelpTopics.h"
#include "ui/view/Pictures.h"

#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QPointer>
#include <QTextBrowser>
#include <QToolBar>

namespace {
constexpr QSize kInitialSize{760, 640};
} // namespace

CHelpWindow* CHelpWindow::For(QWidget* parent) {
    // An open modal dialog blocks input to other windows but not to its own children, so help has
    // to belong to the dialog to be usable.
    QWidget* owner = QApplication::activeModalWidget();
    if (!owner && parent)
        owner = parent->window();
    // The pointer clears itself when the window deletes itself on closing, so the next call
    // creates a new one.
    static QPointer<CHelpWindow> unowned;
    CHelpWindow* window =
        owner ? owner->findChild<CHelpWindow*>(QString(), Qt::FindDirectChildrenOnly)
              : unowned.data();
    if (!window) {
        window = new CHelpWindow(owner);
        // A window with an owner is only hidden by closing and is found again with its history; it
        // goes when the owner does. Without an owner, closing has to delete it.
        if (!owner) {
            window->setAttribute(Qt::WA_DeleteOnClose);
            unowned = window;
        }
    }
    return window;
}

CHelpWindow::CHelpWindow(QWidget* owner) : QMainWindow(owner), m_browser(new QTextBrowser) {
    setWindowFlag(Qt::Window);
    setObjectName(QStringLiteral("helpWindow"));
    setWindowIcon(DataIcon(QStringLiteral("help")));
    resize(kInitialSize);

    m_browser->setObjectName(QStringLiteral("helpBrowser"));
    m_browser->setAccessibleName(tr("Help page"));
    // Web links open in the system's browser instead of in this pane.
    m_browser->setOpenExternalLinks(true);
    setCentralWidget(m_browser);

    auto* bar = addToolBar(tr("Help Navigation"));
    bar->setObjectName(QStringLiteral("helpToolBar"));
    bar->setMovable(false);
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    QAction* back = bar->addAction(DataIcon(QStringLiteral("help-back")), tr("&Back"), m_browser,
                                   &QTextBrowser::backward);
    back->setObjectName(QStringLiteral("helpBack"));
    back->setShortcut(QKeySequence::Back);
    // Nothing has been visited yet; the browser's signals connected below switch this button and
    // Forward on and off.
    back->setEnabled(false);
    QAction* forward = bar->addAction(DataIcon(QStringLiteral("help-forward")), tr("&Forward"),
                                      m_browser, &QTextBrowser::forward);
    forward->setObjectName(QStringLiteral("helpForward"));
    forward->setShortcut(QKeySequence::Forward);
    forward->setEnabled(false);
    QAction* contents = bar->addAction(DataIcon(QStringLiteral("help-contents")), tr("&Contents"),
                                       this, &CHelpWindow::ShowContents);
    contents->setObjectName(QStringLiteral("helpContents"));
    contents->setShortcut(Qt::ALT | Qt::Key_Home);
    auto* close = new QAction(tr("Close"), this);
    close->setShortcuts({QKeySequence(Qt::Key_Escape), QKeySequence::Close});
    connect(close, &QAction::triggered, this, &QWidget::close);
    // The action is on no tool bar, so the window itself has to hold it for its shortcuts to work.
    addAction(close);

    connect(m_browser, &QTextBrowser::backwardAvailable, back, &QAction::setEnabled);
    connect(m_browser, &QTextBrowser::forwardAvailable, forward, &QAction::setEnabled);
    connect(m_browser, &QTextBrowser::sourceChanged, this, &CHelpWindow::UpdateTitle);
}

void CHelpWindow::ShowPage(const QString& path) {
    m_browser->setSource(QUrl::fromLocalFile(path));
    show();
    // show() does nothing for a window already visible, which may lie behind others.
    raise();
    activateWindow();
}

void CHelpWindow::ShowContents() {
    const QString contents = FindDataFile(QStringLiteral("help/") + HelpTopic::kContents);
    // If the contents page is not found, the current page stays.
    if (!contents.isEmpty())
        m_browser->setSource(QUrl::fromLocalFile(contents));
}

void CHelpWindow::UpdateTitle() {
    // The browser emits sourceChanged after loading, so this is the new page's title; a page
    // without one gets the general title.
    const QString page = m_browser->documentTitle();
    setWindowTitle(page.isEmpty() ? tr("Vellumark Help") : tr("%1 - Vellumark Help").arg(page));
}
