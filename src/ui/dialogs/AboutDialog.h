#pragma once

#include <QDialog>

// The program's name, version, licence and the links to its web pages.
class CAboutDialog : public QDialog {
    Q_OBJECT
public:
    explicit CAboutDialog(QWidget* parent = nullptr);
};
