#pragma once

#include <QMainWindow>

class QTextBrowser;

// The in-program help: the pages of data/help in a browser with back, forward and
// the contents page.
class CHelpWindow : public QMainWindow {
    Q_OBJECT
public:
    // The help window of the window that asks, made on first use. A modal dialog
    // blocks every other window, so help asked for under one belongs to it.
    static CHelpWindow* For(QWidget* parent);

    // Shows a page file, adding it to the history, and brings the window forward.
    void ShowPage(const QString& path);
    QTextBrowser& Browser() { return *m_browser; }

private:
    explicit CHelpWindow(QWidget* owner);
    void ShowContents();
    void UpdateTitle();

    QTextBrowser* m_browser;
};
