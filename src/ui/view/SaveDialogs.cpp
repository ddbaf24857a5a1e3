#include "ui/view/SaveDialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>

SSaveDialogs StandardSaveDialogs() {
    return {[](QWidget* parent, const SPictureSaveRequest& request) {
                QFileDialog dialog(parent, request.caption);
                dialog.setAcceptMode(QFileDialog::AcceptSave);
                dialog.setFileMode(QFileDialog::AnyFile);
                dialog.setNameFilter(request.filter);
                dialog.setDefaultSuffix(request.defaultSuffix);
                dialog.selectFile(request.proposedName);
                if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
                    return QString();
                return dialog.selectedFiles().constFirst();
            },
            [](QWidget* parent, const QString& message) {
                QMessageBox::critical(parent, QApplication::applicationDisplayName(), message);
            }};
}
