#pragma once

#include "ui/dialogs/OptionPageGeneral.h"

#include <QDialog>

class CColDoc;
class COptionPageCustom;
class QTabWidget;

// The collection options sheet: Summary, General and Custom Fields Names. It reads
// the document when built and changes nothing in it; the caller applies the pages
// after OK. It opens where it was last closed.
class CPropertySheetOptionDlg : public QDialog {
    Q_OBJECT
public:
    // The tabs, in order.
    enum class Page { Summary, General, Custom };

    CPropertySheetOptionDlg(const CColDoc& doc, PasswordAsker askPassword,
                            QWidget* parent = nullptr);
    ~CPropertySheetOptionDlg() override;

    COptionPageGeneral& General() { return *m_general; }
    COptionPageCustom& Custom() { return *m_custom; }
    QTabWidget& Tabs() { return *m_tabs; }

protected:
    bool event(QEvent* event) override;

private:
    QTabWidget* m_tabs;
    COptionPageGeneral* m_general;
    COptionPageCustom* m_custom;
};
