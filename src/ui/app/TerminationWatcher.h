#pragma once

#include <QObject>

class QSocketNotifier;

// Turns SIGTERM and SIGINT (a session ending, a service stopping the program) into
// a normal close of the window, so that settings and layouts are written as on Exit.
class CTerminationWatcher : public QObject {
    Q_OBJECT
public:
    explicit CTerminationWatcher(QObject* parent = nullptr);
    ~CTerminationWatcher() override;

signals:
    void TerminationRequested();

private:
    QSocketNotifier* m_notifier = nullptr;
};
