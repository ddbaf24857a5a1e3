#pragma once

#include <QApplication>

// The window's application: memory that runs out in an event's handling stops that
// action with a message in words, instead of ending the program with "std::bad_alloc".
class CGuardedApplication : public QApplication {
public:
    CGuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {}

    bool notify(QObject* receiver, QEvent* event) override;
};
