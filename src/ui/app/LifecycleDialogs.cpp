#include "ui/app/LifecycleDialogs.h"

#include "ui/dialogs/NewCollectionDialog.h"
#include "ui/dialogs/RestoreBackupDialog.h"

#include <QFileDialog>
#include <QMessageBox>

namespace {

const QString kFilter = QStringLiteral("Vellumark Document (*.col)");

QString ChooseExistingFile(QWidget* parent) {
    return QFileDialog::getOpenFileName(parent, QStringLiteral("Open"), {}, kFilter);
}

QString ChooseTargetFile(QWidget* parent, const QString& proposed) {
    QFileDialog dialog(parent, QStringLiteral("Save As"), proposed, kFilter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("col"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().front();
}

std::optional<SNewCollectionChoice> AskNewCollection(QWidget* parent) {
    CNewCollectionDialog dialog(ChooseExistingFile, parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return SNewCollectionChoice{dialog.Kind(), dialog.FileName()};
}

SaveAnswer AskToSave(QWidget* parent, const QString& name) {
    switch (QMessageBox::question(
        parent, QStringLiteral("Vellumark"), QStringLiteral("Save changes to %1?").arg(name),
        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes)) {
    case QMessageBox::Yes:
        return SaveAnswer::Save;
    case QMessageBox::No:
        return SaveAnswer::Discard;
    default:
        return SaveAnswer::Cancel;
    }
}

QString ChooseBackup(QWidget* parent, const QString& collectionName) {
    CRestoreBackupDialog dialog(collectionName, parent);
    return dialog.exec() == QDialog::Accepted ? dialog.ChosenFile() : QString();
}

} // namespace

SLifecycleDialogs StandardLifecycleDialogs() {
    return {ChooseExistingFile, ChooseTargetFile, AskNewCollection, AskToSave, ChooseBackup};
}
