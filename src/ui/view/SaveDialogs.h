#pragma once

#include <QString>

#include <functional>

class QWidget;

// What a save dialog is asked: its caption, the proposed file name, one filter
// ("BMP files (*.bmp)") and the extension added to a name typed without one.
struct SPictureSaveRequest {
    QString caption;
    QString proposedName;
    QString filter;
    QString defaultSuffix;
};

// The dialogs through which a picture or a chart is saved; the tests put scripted
// answers in their place.
struct SSaveDialogs {
    // The chosen path, empty when cancelled.
    std::function<QString(QWidget* parent, const SPictureSaveRequest& request)> chooseFile;
    std::function<void(QWidget* parent, const QString& message)> showError;
};

// The system's save dialog (asking before overwriting) and an error message box.
SSaveDialogs StandardSaveDialogs();
