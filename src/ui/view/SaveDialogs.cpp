/*
 * Supplies the two callables for real use: one runs a modal file dialog set up from the request,
 * the other passes the message on to UserMessages.
 */
#include "ui/view/SaveDialogs.h"

#include "ui/app/UserMessages.h"

#include <QFileDialog>

SSaveDialogs StandardSaveDialogs() {
    return {[](QWidget* parent, const SPictureSaveRequest& request) {
                QFileDialog dialog(parent, request.caption);
                dialog.setAcceptMode(QFileDialog::AcceptSave);
                dialog.setFileMode(QFileDialog::AnyFile);
                dialog.setNameFilter(request.filter);
                dialog.setDefaultSuffix(request.defaultSuffix);
                dialog.selectFile(request.proposedName);
                // Cancelling and accepting without a file give the same empty path, so callers
                // need only one check.
                if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
                    return QString();
                return dialog.selectedFiles().constFirst();
            },
            [](QWidget* parent, const QString& message) { UserMessages::Fail(parent, message); }};
}
