#include "ui/app/GuardedApplication.h"

#include <QMessageBox>

#include <new>

bool CGuardedApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::bad_alloc&) {
        // What the action held is freed by now, so the message box finds memory.
        QMessageBox::critical(activeWindow(), applicationName(),
                              translate("CGuardedApplication",
                                        "The last action needed more memory than is free and was "
                                        "stopped: what it worked on is too large. Save your work, "
                                        "close other programs, and try again with less."));
        return false;
    }
}
