#pragma once

#include "browse/ListModel.h"
#include "core/ColDoc.h"
#include "ui/view/ListTableModel.h"
#include "ui/view/RowIcons.h"

#include <QDialog>

class CColListCtrl;
class QCheckBox;
class QPushButton;

// Step 2 of the import: the items read from the file, in the columns of the main
// list, for the user to confirm as a whole. Placement in section "DlgImport", the
// list's layout in "List.Import".
class CImportDialog : public QDialog {
    Q_OBJECT
public:
    explicit CImportDialog(const CCollection& imported, QWidget* parent = nullptr);

    // "Set zero year as N/A".
    bool ZeroYearAsUnknown() const;
    CColListCtrl& ListCtrl() { return *m_listCtrl; }

public slots:
    void accept() override;
    void done(int result) override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void RestorePlacement();
    void StorePlacement() const;

    SSearchResults m_noSearch;
    CListModel m_list;
    CRowIcons m_icons;
    CListTableModel m_adapter;
    CColListCtrl* m_listCtrl;
    QCheckBox* m_zeroYear;
    QPushButton* m_help;
    QPushButton* m_import;
    QPushButton* m_cancel;
};
