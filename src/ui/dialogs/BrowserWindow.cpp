/*
 * Shows one local page in a web view whose profile, page and window each enforce a part of the
 * isolation. The profile's interceptor blocks local files outside the page's folder, while the
 * page object refuses to navigate away and passes other addresses to the link opener. The
 * constructor installs both before it loads anything, so the first request is already checked. The
 * window's placement is read from the settings at the start and written back in done().
 */
#include "ui/dialogs/BrowserWindow.h"

#include "core/AppSettings.h"
#include "ui/view/Pictures.h"

#include <QDir>
#include <QFileInfo>
#include <QShortcut>
#include <QVBoxLayout>
#include <QWebEngineNewWindowRequest>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineView>

#include <algorithm>

namespace {

// Refuses every local file outside one folder, whoever asks for it.
class CFolderInterceptor : public QWebEngineUrlRequestInterceptor {
public:
    // The closing slash makes the prefix test stop at a folder boundary: with "/tmp/a/" the file
    // "/tmp/ab/x.png" does not match. The path is canonical because the requested paths are made
    // canonical too.
    CFolderInterceptor(const QString& folder, QObject* parent)
        : QWebEngineUrlRequestInterceptor(parent),
          m_folder(QFileInfo(folder).canonicalFilePath() + u'/') {}

    // Addresses that are not local files pass through here untouched; this class decides about
    // files alone.
    void interceptRequest(QWebEngineUrlRequestInfo& info) override {
        const QUrl url = info.requestUrl();
        if (!url.isLocalFile())
            return;
        // Links inside the folder that lead out of it count as outside.
        const QString path = QFileInfo(url.toLocalFile()).canonicalFilePath();
        // The canonical path is empty when the file does not exist, and such a request is blocked
        // as well.
        if (path.isEmpty() || !path.startsWith(m_folder))
            info.block(true);
    }

private:
    QString m_folder;
};

// The template's page: it stays on itself and hands every other address to the desktop.
class CTemplatePage : public QWebEnginePage {
public:
    // A request for a new window is answered by handing over its address; as the request is never
    // given a page, no second window opens.
    CTemplatePage(QWebEngineProfile* profile, const QUrl& page, CBrowserWindow::LinkOpener openLink,
                  QObject* parent)
        : QWebEnginePage(profile, parent), m_page(page), m_openLink(std::move(openLink)) {
        connect(this, &QWebEnginePage::newWindowRequested, this,
                [this](QWebEngineNewWindowRequest& request) { Leave(request.requestedUrl()); });
    }

protected:
    // Decides in order: the page itself, including jumps to a fragment such as "#notes", is
    // accepted; then frame loads that are not link clicks; the rest goes to Leave and is refused
    // here. m_page must therefore carry no fragment.
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override {
        if (url.adjusted(QUrl::RemoveFragment) == m_page)
            return true;
        // Frames inside the page load what they show; the interceptor guards the files.
        if (!isMainFrame && type != NavigationTypeLinkClicked)
            return true;
        Leave(url);
        return false;
    }

private:
    void Leave(const QUrl& url) {
        // With an empty opener the link simply does nothing.
        if (m_openLink && url.isValid())
            m_openLink(url);
    }

    QUrl m_page;
    CBrowserWindow::LinkOpener m_openLink;
};

} // namespace

CBrowserWindow::CBrowserWindow(const QString& caption, const QString& pagePath,
                               std::function<void()> help, LinkOpener openLink, QWidget* parent)
    : QDialog(parent), m_profile(new QWebEngineProfile(this)) {
    setObjectName(QStringLiteral("browserWindow"));
    setWindowTitle(caption);
    setWindowIcon(DataIcon(QStringLiteral("vellumark")));
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    setSizeGripEnabled(true);

    const QUrl page = QUrl::fromLocalFile(pagePath);
    // The profile does not take ownership of an interceptor, so the profile is also passed as its
    // parent to have it deleted.
    m_profile->setUrlRequestInterceptor(
        new CFolderInterceptor(QFileInfo(pagePath).absolutePath(), m_profile));
    m_page = new CTemplatePage(m_profile, page, std::move(openLink), this);
    QWebEngineSettings* settings = m_page->settings();
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    settings->setAttribute(QWebEngineSettings::PluginsEnabled, false);

    m_view = new QWebEngineView;
    m_view->setObjectName(QStringLiteral("browserView"));
    m_view->setAccessibleName(caption);
    m_view->setPage(m_page);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    layout->addWidget(m_view);

    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(f1, &QShortcut::activated, this, [help = std::move(help)] {
        if (help)
            help();
    });
    // The page keeps the keys it is given, Escape too; the window still closes with it.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QDialog::reject);

    RestorePlacement();
    if (m_view->url() != page)
        m_view->load(page);
}

CBrowserWindow::~CBrowserWindow() {
    // The page goes before its profile.
    delete m_view;
    // The profile is a child of the window created before the page. Left to the base class, it
    // would be deleted first, while the page still used it.
    delete m_page;
}

void CBrowserWindow::RestorePlacement() {
    // Limits the right and bottom side alone: a stored left of 1500 becomes 1000, while a negative
    // one is kept.
    move(std::min(CAppSettings::Read(Settings::BrowserPositionX), kMaxLeft),
         std::min(CAppSettings::Read(Settings::BrowserPositionY), kMaxTop));
    resize(CAppSettings::Read(Settings::BrowserWidth), CAppSettings::Read(Settings::BrowserHeight));
}

// Position and size pair up with move() and resize() in RestorePlacement: pos() includes the
// window frame, width() and height() do not.
void CBrowserWindow::StorePlacement() const {
    CAppSettings::Write(Settings::BrowserPositionX, pos().x());
    CAppSettings::Write(Settings::BrowserPositionY, pos().y());
    CAppSettings::Write(Settings::BrowserWidth, width());
    CAppSettings::Write(Settings::BrowserHeight, height());
}

// Accepting, rejecting and closing the visible dialog all end here, so the placement is stored
// whichever way the window goes.
void CBrowserWindow::done(int result) {
    StorePlacement();
    QDialog::done(result);
}
