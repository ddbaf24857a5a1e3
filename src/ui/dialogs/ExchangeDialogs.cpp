/*
 * Supplies the standard dialogs behind the exchange commands, as a set of functions that
 * StandardExchangeDialogs bundles. The save dialog is set up step by step from a request and
 * returns its choices as an answer; the others return a path, a kind or a dialog result. A
 * cancelled question comes back as an empty optional or an empty path, which the caller has to
 * check.
 */
#include "ui/dialogs/ExchangeDialogs.h"

#include "core/KindNames.h"
#include "exchange/FileImport.h"
#include "ui/dialogs/ImportDialog.h"
#include "ui/dialogs/ImportMappingDialog.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QInputDialog>
#include <QRegularExpression>
#include <QUrl>

namespace {

// Free functions have no tr of their own, so the translation context is named here.
QString Tr(const char* text) {
    return QCoreApplication::translate("ExchangeDialogs", text);
}

// "XML Table (*.xml)" gives "xml".
QString SuffixOf(const QString& filter) {
    // Anchored at the end, so the last pattern in the brackets counts: "Pages (*.htm *.html)"
    // gives "html". A filter such as "All files (*)" does not match and gives an empty suffix.
    static const QRegularExpression pattern(QStringLiteral("\\*\\.(\\w+)\\)$"));
    return pattern.match(filter).captured(1);
}

// A typed name without an extension gets the one of the chosen type, so that the
// file is written in that type.
void FollowChosenType(QFileDialog& dialog) {
    // Covers the filter selected at the start; the connection below follows later changes. The
    // name filter must therefore be selected before this function is called.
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
    // The box gets a new row below the existing ones, across the full width.
    if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout()))
        grid->addWidget(box, grid->rowCount(), 0, 1, grid->columnCount());
    return box;
}

std::optional<SSaveFileAnswer> AskSaveFile(QWidget* parent, const SSaveFileRequest& request) {
    QFileDialog dialog(parent, request.caption);
    dialog.setObjectName(QStringLiteral("saveFileDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // The caller asks about replacing a file itself; without this option the user would be asked
    // twice.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    QCheckBox* openCreated =
        request.openCreated ? AddOpenCreatedBox(dialog, *request.openCreated) : nullptr;
    dialog.setNameFilters(request.filters);
    // value() returns an empty string for an index outside the list, so a stale choice does not
    // read past its end.
    dialog.selectNameFilter(request.filters.value(request.filter));
    FollowChosenType(dialog);
    const QFileInfo proposed(request.proposed);
    dialog.setDirectory(proposed.absolutePath());
    dialog.selectFile(proposed.fileName());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    // The filter goes back as an index into request.filters, the same numbering the request uses.
    // Without the box the last value is false.
    return SSaveFileAnswer{dialog.selectedFiles().front(),
                           static_cast<int>(request.filters.indexOf(dialog.selectedNameFilter())),
                           openCreated && openCreated->isChecked()};
}

QString AskImportFile(QWidget* parent, const QString& caption) {
    // Two semicolons are the separator Qt expects between filters; cancelling returns an empty
    // path.
    return QFileDialog::getOpenFileName(parent, caption, {},
                                        FileImport::FileFilters().join(QStringLiteral(";;")));
}

std::optional<CollectibleKind> AskKind(QWidget* parent) {
    QStringList kinds;
    // Names are added in the order of their codes, so a name's place in the list is its code. The
    // cast at the end depends on this and on the names being different.
    for (int code = 0; code < kCollectibleKindCount; ++code)
        kinds << KindName(code, true, true);
    bool chosen = false;
    // The list is not editable, so an accepted answer is one of its entries.
    const QString kind = QInputDialog::getItem(
        parent, Tr("New from File"),
        Tr("The file does not say what it holds. Make a collection of:"), kinds, 0, false, &chosen);
    if (!chosen)
        return std::nullopt;
    return static_cast<CollectibleKind>(kinds.indexOf(kind));
}

} // namespace

SExchangeDialogs StandardExchangeDialogs() {
    // The functions are matched by position, so their order must follow SExchangeDialogs.
    return {AskSaveFile,
            AskImportFile,
            [](CImportMappingDialog& dialog) { return dialog.exec(); },
            [](CImportDialog& dialog) { return dialog.exec(); },
            AskKind,
            [](const QString& path) { QDesktopServices::openUrl(QUrl::fromLocalFile(path)); }};
}
