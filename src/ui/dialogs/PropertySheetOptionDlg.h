#pragma once

#include "ui/dialogs/OptionPageGeneral.h"
#include "ui/sheets/DialogShell.h"

class CColDoc;
class COptionPageCustom;

// The collection options sheet: Summary, General and Custom Fields Names. It reads
// the document when built; its pages write into it only when the caller has them
// write back after OK. It opens where it was last closed.
class CPropertySheetOptionDlg : public CDialogShell {
    Q_OBJECT
public:
    // The tabs, in order.
    enum class Page { Summary, General, Custom };

    CPropertySheetOptionDlg(CColDoc& doc, PasswordAsker askPassword, QWidget* parent = nullptr);

    COptionPageGeneral& General() { return *m_general; }
    COptionPageCustom& Custom() { return *m_custom; }

private:
    COptionPageGeneral* m_general;
    COptionPageCustom* m_custom;
};
