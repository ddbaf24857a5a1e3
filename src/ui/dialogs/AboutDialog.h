#pragma once

#include <QDialog>

class CHyperLink;

// The program's name, version, licence and the links to its web pages.
class CAboutDialog : public QDialog {
    Q_OBJECT
public:
    explicit CAboutDialog(QWidget* parent = nullptr);

    // Nullptr where the address is not set.
    CHyperLink* WebSiteLink() { return m_webSite; }
    CHyperLink* ForumLink() { return m_forum; }

private:
    CHyperLink* m_webSite = nullptr;
    CHyperLink* m_forum = nullptr;
};
