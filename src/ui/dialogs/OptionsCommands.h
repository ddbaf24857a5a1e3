#pragma once

#include "ui/dialogs/OptionPageGeneral.h"

#include <functional>

class CColDoc;
class CColMainFrame;
class CPropertySheetOptionDlg;

// How the options command talks to the user; tests drive the sheet and answer the
// password dialogs themselves.
struct SOptionsDialogs {
    // Runs the sheet; true for OK.
    std::function<bool(CPropertySheetOptionDlg&)> runSheet;
    PasswordAsker askPassword;
};

SOptionsDialogs StandardOptionsDialogs();

// The collection options command: shows the sheet and, after OK, writes what changed
// into the document.
class COptionsCommands {
public:
    COptionsCommands(CColDoc& doc, CColMainFrame& frame,
                     SOptionsDialogs dialogs = StandardOptionsDialogs());

    void ShowOptions();

private:
    CColDoc& m_doc;
    CColMainFrame& m_frame;
    SOptionsDialogs m_dialogs;
};
