#pragma once

#include "core/Types.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class CImportDialog;
class CImportMappingDialog;
class QWidget;

// What the save dialog of Save View or Export offers.
struct SSaveFileRequest {
    QString caption;
    QStringList filters;
    // The type preselected.
    int filter = 0;
    // The proposed file, with its folder.
    QString proposed;
    // The state of the "Open &created file" box, for the dialog that carries it.
    std::optional<bool> openCreated;
};

// What the user confirmed in it.
struct SSaveFileAnswer {
    QString path;
    int filter = 0;
    bool openCreated = false;
};

// The dialogs and the desktop services of Save View, Export and Import; the tests
// put scripted answers in their place.
struct SExchangeDialogs {
    // Nothing when cancelled. The question before overwriting is the command's.
    std::function<std::optional<SSaveFileAnswer>(QWidget*, const SSaveFileRequest&)> saveFile;
    // Step 1 of the import: the file, under a caption; empty when cancelled.
    std::function<QString(QWidget*, const QString& caption)> importFile;
    // The field mapping of a table: runs the dialog modally; QDialog::Accepted goes on.
    std::function<int(CImportMappingDialog&)> mapping;
    // Step 2: runs the preview modally; QDialog::Accepted imports.
    std::function<int(CImportDialog&)> preview;
    // The kind of the collection New from File makes of a table; nothing when cancelled.
    std::function<std::optional<CollectibleKind>(QWidget*)> chooseKind;
    // Shows a created file in the desktop's program for its type.
    std::function<void(const QString& path)> openFile;
};

// The real dialogs.
SExchangeDialogs StandardExchangeDialogs();
