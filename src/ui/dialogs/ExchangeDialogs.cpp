#include "ui/dialogs/ExchangeDialogs.h"

#include "ui/dialogs/ImportDialog.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QRegularExpression>
#include <QUrl>

namespace {

QString Tr(const char* text) {
    return QCoreApplication::translate("ExchangeDialogs", text);
}

// "XML Table (*.xml)" gives "xml".
QString SuffixOf(const QString& filter) {
    static const QRegularExpression pattern(QStringLiteral("\\*\\.(\\w+)\\)$"));
    return pattern.match(filter).captured(1);
}

// A typed name without an extension gets the one of the chosen type, so that the
// file is written in that type.
void FollowChosenType(QFileDialog& dialog) {
    dialog.setDefaultSuffix(SuffixOf(dialog.selectedNameFilter()));
    QObject::connect(
        &dialog, &QFileDialog::filterSelected, &dialog,
        [&dialog](const QString& filter) { dialog.setDefaultSuffix(SuffixOf(filter)); });
}

// The box is part of the dialog, so the dialog is Qt's own rather than the desktop's.
QCheckBox* AddOpenCreatedBox(QFileDialog& dialog, bool checked) {
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    auto* box = new QCheckBox(Tr("Open &created file"));
    box->setObjectName(QStringLiteral("openCreatedFile"));
    box->setChecked(checked);
    if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout()))
        grid->addWidget(box, grid->rowCount(), 0, 1, grid->columnCount());
    return box;
}

std::optional<SSaveFileAnswer> AskSaveFile(QWidget* parent, const SSaveFileRequest& request) {
    QFileDialog dialog(parent, request.caption);
    dialog.setObjectName(QStringLiteral("saveFileDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    QCheckBox* openCreated =
        request.openCreated ? AddOpenCreatedBox(dialog, *request.openCreated) : nullptr;
    dialog.setNameFilters(request.filters);
    dialog.selectNameFilter(request.filters.value(request.filter));
    FollowChosenType(dialog);
    const QFileInfo proposed(request.proposed);
    dialog.setDirectory(proposed.absolutePath());
    dialog.selectFile(proposed.fileName());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return SSaveFileAnswer{dialog.selectedFiles().front(),
                           static_cast<int>(request.filters.indexOf(dialog.selectedNameFilter())),
                           openCreated && openCreated->isChecked()};
}

QString AskImportFile(QWidget* parent) {
    return QFileDialog::getOpenFileName(parent, Tr("Import into Collection, Step 1 of 2"), {},
                                        QStringLiteral("XML Table (*.xml)"));
}

} // namespace

SExchangeDialogs StandardExchangeDialogs() {
    return {AskSaveFile, AskImportFile, [](CImportDialog& dialog) { return dialog.exec(); },
            [](const QString& path) { QDesktopServices::openUrl(QUrl::fromLocalFile(path)); }};
}
