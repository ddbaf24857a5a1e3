#pragma once

#include <QDialog>

class CHyperLink;

// The program's name, version, licence and the links to its web pages.
class CAboutDialog : public QDialog {
    Q_OBJECT
public:
    explicit CAboutDialog(QWidget* parent = nullptr);

    CHyperLink& WebSiteLink() { return *m_webSite; }
    CHyperLink& ForumLink() { return *m_forum; }

private:
    CHyperLink* m_webSite;
    CHyperLink* m_forum;
};
