#pragma once

#include "ui/commands/CommandId.h"
#include "ui/sheets/EntryCombo.h"
#include "ui/view/SaveDialogs.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

class CColDoc;
class CEntryBase;
class CRowIcons;
class QWidget;

// How the images page asks for a picture file; the tests put a scripted answer here.
struct SImageDialogs {
    // The chosen path, empty when cancelled.
    std::function<QString(QWidget* parent, const QString& caption, const QString& filters)>
        openImage;
    SSaveDialogs save;
};

// The file-open dialog with the picture filters, and the standard save dialogs.
SImageDialogs StandardImageDialogs();

// What the edit sheets reach beyond their record: the window's commands and the
// dialogs that tests replace.
struct SSheetServices {
    // Sends a command of the main window (the calculators).
    std::function<void(CommandId)> sendCommand;
    SImageDialogs imageDialogs = StandardImageDialogs();
};

// What every page is built with: the document for its lists, the list icons, the
// services, how the entry lists show a value that names no entry, and the records
// the sheet edits.
struct SSheetContext {
    CColDoc& doc;
    CRowIcons& icons;
    const SSheetServices& services;
    CEntryCombo::Unlisted unlisted;
    // One record, or the many edited at once.
    std::vector<CEntryBase*> records;
    // Their list: nothing for the document's items.
    std::optional<EntryType> list = std::nullopt;
};
