#pragma once

#include <QDialog>
#include <QUrl>

#include <functional>

class QWebEngineProfile;
class QWebEnginePage;
class QWebEngineView;

// The window that shows one item through a filled view template. It shows the page
// alone: links that leave it open in the desktop's web browser, and the page reads
// no local files but those of its own folder.
class CBrowserWindow : public QDialog {
    Q_OBJECT
public:
    // Where the window's placement is limited when it opens.
    static constexpr int kMaxLeft = 1000;
    static constexpr int kMaxTop = 700;
    static constexpr int kMargin = 5;

    using LinkOpener = std::function<void(const QUrl&)>;

    // Help runs for F1; links leaving the page go to openLink.
    CBrowserWindow(const QString& caption, const QString& pagePath, std::function<void()> help,
                   LinkOpener openLink, QWidget* parent = nullptr);
    ~CBrowserWindow() override;

    QWebEngineView& View() { return *m_view; }

    // Placement from section "Browser" of the settings, and back.
    void RestorePlacement();
    void StorePlacement() const;

protected:
    void done(int result) override;

private:
    QWebEngineProfile* m_profile;
    QWebEnginePage* m_page;
    QWebEngineView* m_view;
};
