/*
 * Supplies the dialogs behind the document's lifecycle as free functions, which
 * StandardLifecycleDialogs bundles for CColApp. Each one runs its dialog modally and turns the
 * result into a plain value, with a cancel becoming an empty string, nullopt or
 * SaveAnswer::Cancel.
 */
#include "ui/app/LifecycleDialogs.h"

#include "ui/app/UserMessages.h"
#include "ui/dialogs/NewCollectionDialog.h"
#include "ui/dialogs/RestoreBackupDialog.h"

#include <QCoreApplication>
#include <QFileDialog>

namespace {

// Free functions have no tr() of their own, so the context is given by hand. QT_TRANSLATE_NOOP at
// the callers marks the texts for extraction and must name the same context.
QString Tr(const char* text) {
    return QCoreApplication::translate("CColApp", text);
}

QString Filter() {
    return Tr(QT_TRANSLATE_NOOP("CColApp", "Vellumark Document (*.col)"));
}

QString ChooseExistingFile(QWidget* parent) {
    return QFileDialog::getOpenFileName(parent, Tr(QT_TRANSLATE_NOOP("CColApp", "Open")), {},
                                        Filter());
}

QString ChooseTargetFile(QWidget* parent, const QString& proposed) {
    // Built by hand instead of with getSaveFileName so that a default suffix can be set: a typed
    // "coins" comes back as "coins.col".
    QFileDialog dialog(parent, Tr(QT_TRANSLATE_NOOP("CColApp", "Save As")), proposed, Filter());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("col"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().front();
}

std::optional<SNewCollectionChoice> AskNewCollection(QWidget* parent) {
    // The dialog receives ChooseExistingFile as its way to pick a file. Kind and file name are
    // both returned, and NewDocument lets a non-empty file name win.
    CNewCollectionDialog dialog(ChooseExistingFile, parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return SNewCollectionChoice{dialog.Kind(), dialog.FileName()};
}

SaveAnswer AskToSave(QWidget* parent, const QString& name) {
    switch (UserMessages::AskYesNoCancel(
        parent, Tr(QT_TRANSLATE_NOOP("CColApp", "Save changes to %1?")).arg(name))) {
    case UserMessages::Answer::Yes:
        return SaveAnswer::Save;
    case UserMessages::Answer::No:
        return SaveAnswer::Discard;
    // An answer other than Yes or No counts as a cancel, which keeps the document.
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
    // The order must follow the members of SLifecycleDialogs. ChooseTargetFile and ChooseBackup
    // have the same signature, so swapping them would still compile.
    return {ChooseExistingFile, ChooseTargetFile, AskNewCollection, AskToSave, ChooseBackup};
}
